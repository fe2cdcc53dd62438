/*
 * Keeps an object's pose as position, rotation and scale relative to its parent, and derives world
 * values through the chain of parents. The world setters convert their argument to local terms and
 * end in the local setters, which ignore an unchanged value and otherwise mark the object and its
 * descendants dirty. Rebuilding the matrix clears that mark and raises the pose version.
 */
#include "engine/scene/scene_object.h"

namespace ys {

void SceneObject::setLocalPosition(Vec3 position) {
    if (position == _localPosition) return;
    _localPosition = position;
    invalidatePose();
}

void SceneObject::setLocalRotation(const Quat& rotation) {
    if (rotation == _localRotation) return;
    // Kept at unit length, because other methods use the conjugate as the inverse, which holds for
    // unit quaternions only.
    _localRotation = glm::normalize(rotation);
    invalidatePose();
}

void SceneObject::setLocalScale(Vec3 scale) {
    if (scale == _localScale) return;
    _localScale = scale;
    invalidatePose();
}

Quat SceneObject::rotation() const {
    return _parent ? _parent->rotation() * _localRotation : _localRotation;
}

Vec3 SceneObject::worldScale() const {
    return _parent ? _parent->worldScale() * _localScale : _localScale;
}

void SceneObject::setPosition(Vec3 position) {
    setLocalPosition(_parent ? _parent->toLocal(position) : position);
}

void SceneObject::setRotation(const Quat& rotation) {
    // Solves parent * local = world for local: with the parent turned by 90 degrees and 120 wanted
    // about the same axis, local becomes 30.
    setLocalRotation(_parent ? glm::conjugate(_parent->rotation()) * rotation : rotation);
}

void SceneObject::lookAt(Vec3 target, Vec3 up) {
    const Vec3 direction = normalized(target - position());
    if (direction != Vec3(0)) setRotation(lookRotation(direction, up));
}

Vec3 SceneObject::toLocal(Vec3 worldPoint) const {
    if (!_parent) return worldPoint;
    // Undone level by level: an axis scaled to nothing then gives 0, where the inverse matrix would give NaN.
    Vec3 point = glm::conjugate(_localRotation) * (_parent->toLocal(worldPoint) - _localPosition);
    // Scale is undone last, as it is applied first: without rotation, position 10 and scale 2 turn
    // 14 in the parent's space into (14 - 10) / 2 = 2.
    for (int axis = 0; axis < 3; ++axis) point[axis] = _localScale[axis] != 0 ? point[axis] / _localScale[axis] : 0;
    return point;
}

void SceneObject::invalidatePose() {
    // Below a dirty object all is dirty already.
    if (_poseDirty) return;
    _poseDirty = true;
    for (const auto& child : _children) child->invalidatePose();
}

void SceneObject::updatePose() const {
    const Mat4 local = composeMatrix(_localPosition, _localRotation, _localScale);
    _worldMatrix = _parent ? _parent->worldMatrix() * local : local;
    _poseDirty = false;
    ++_poseVersion;
}

} // namespace ys
