#pragma once

#include "engine/canvas/sprite.h"
#include "engine/core/curve.h"
#include "engine/scene/template.h"
#include "framework/data/base_data_asset.h"

namespace ys {

class BaseLevelStage;
class Material;

/// The value boxes of the bullet doors; readers cycle through them.
class SpriteAtlasSO : public BaseDataAsset {
public:
    void fields(Fields& f) override;

    std::vector<Sprite> bulletDoorValueBoxSprites;
};

/// Marks the popup and the condition that raise the bullet doors' values.
class BulletDoorValuesSO : public BaseDataAsset {};

/// The colours of a portal.
class PortalThemeSO : public DataAsset {
public:
    void fields(Fields& f) override;

    Color meshColor;
    Color backdropColor;
    Gradient portalColor; // of its particles
};

/// The look of a rope box's ropes.
class RopeBoxThemeSO : public DataAsset {
public:
    void fields(Fields& f) override;

    std::shared_ptr<Material> ropeMaterial;
};

/// A stage that a gate builds behind the track.
class LevelStageSO : public DataAsset {
public:
    void fields(Fields& f) override;
    const Template<BaseLevelStage>& stageTemplate() const { return _stageTemplate; }

private:
    Template<BaseLevelStage> _stageTemplate;
};

} // namespace ys
