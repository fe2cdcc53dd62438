/*
 * Turns and bobs a holder under which initialize() places the item; until the first such call,
 * onUpdate() leaves the holder alone.
 */
#include "ui/effects/weapon_showoff_platform.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"

namespace ys {

REGISTER(WeaponShowoffPlatform);

void WeaponShowoffPlatform::fields(Fields& f) {
    f("_itemParent", _itemParent)("_rotateSpeed", _rotateSpeed)("_verticalDistance", _verticalDistance);
    f("_verticalSpeed", _verticalSpeed)("_isRotating", _isRotating)("_isMoving", _isMoving);
}

void WeaponShowoffPlatform::initialize(SceneObject& item, Vec3 scale) {
    item.setParent(_itemParent, false);
    item.setLocalPosition({});
    item.setLocalScale(scale);
    // Taken for the first item only: later the bob has displaced the holder, and reading it again
    // would shift its rest.
    if (!_position) _position = _itemParent->localPosition();
}

void WeaponShowoffPlatform::onUpdate() {
    if (!_position) return;
    if (_isRotating) _itemParent->rotate({0, _rotateSpeed * Time::delta(), 0});
    // Added to the stored rest, so it can't accumulate; a distance of 1 swings between -1 and 1.
    const float lift = _isMoving ? _verticalDistance * std::sin(Time::now() * _verticalSpeed) : 0;
    _itemParent->setLocalPosition(*_position + Axis::up * lift);
}

} // namespace ys
