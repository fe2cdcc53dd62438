#pragma once

#include "engine/scene/component.h"

namespace ys {

/// One chamber of a magazine.
class MagazineHoleHolder : public Component {
public:
    void fields(Fields& f) override;
    void placeTheBullet(SceneObject& bullet);
    void ToggleHoleSprite(bool toggle) { _holeObject->setActive(toggle); }

private:
    Handle<SceneObject> _holeObject; // marks it as empty
    Handle<SceneObject> _bulletPoint;
    Vec3 _targetScale{1};
};

/// One ring of chambers: the children of `layer`, in its xz plane.
struct MagazineLayerData {
    void fields(Fields& f);

    Handle<SceneObject> layer;
    float radius = 0;
};

/// The drum of a magazine, which carries the rings and turns.
class MagazineCreator : public Component {
public:
    struct LayerStep {
        int layerIndex = 0;
        float angle = 0; // degrees from one chamber to the next
    };

    void fields(Fields& f) override;
    /// The ring that the last of so many bullets went into.
    LayerStep getCurrentLayerData(int bulletCount) const;
    /// An authoring aid: spreads the chambers evenly round each ring.
    void updatePositions();
    void startToRotateOnBand() { _startToRotate = true; }

private:
    void onUpdate() override;

    std::vector<MagazineLayerData> _holeLayers; // in fill order
    bool _startToRotate = false;
};

} // namespace ys
