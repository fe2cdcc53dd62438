#pragma once

#include "engine/canvas/sprite.h"
#include "engine/scene/template.h"
#include "framework/data/base_data_asset.h"

namespace ys {

class MagazineObject;

/// The magazine that stands on the track at one magazine level.
class MagazineSO : public BaseDataAsset {
public:
    void fields(Fields& f) override;

    int id = 0;                                // the magazine level
    Template<MagazineObject> magazineTemplate; // "template" in content
    Sprite image;
    Sprite band;
    int holeCount = 0;
    bool changeScaleInShield = false;
    Vec3 inShieldScale{1};
};

} // namespace ys
