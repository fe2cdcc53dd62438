#pragma once

#include "engine/scene/component.h"

namespace ys {

/// A showcase on which a model turns and bobs.
class WeaponShowoffPlatform : public Component {
public:
    void fields(Fields& f) override;
    void initialize(SceneObject& item, Vec3 scale);

private:
    void onUpdate() override;

    Handle<SceneObject> _itemParent;
    float _rotateSpeed = 45; // degrees a second
    float _verticalDistance = 1;
    float _verticalSpeed = 1; // radians a second
    bool _isRotating = true;
    bool _isMoving = true;
    std::optional<Vec3> _position; // the holder's rest; none before the first item
};

} // namespace ys
