/*
 * Brings a volume in line with its collider and object: first the shape and its scale, then the
 * pose, and last the bounds, which depend on both.
 */
#include "engine/physics/volume.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/rigid_body.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

namespace ys {
namespace {

/// A shape that has shrunk away must not reach zero: its scale is divided by.
constexpr float SmallestScale = 0.001f;

} // namespace

void Volume::update() {
    if (stale) {
        body = collider->attachedBody();
        isTrigger = collider->isTrigger();
    }
    if (!shape) {
        Collider::Geometry geometry = collider->makeGeometry();
        shape = std::move(geometry.shape);
        localCenter = geometry.center;
        // A new shape starts unscaled, and scale must say so, or the comparison below could skip
        // the scaling.
        scale = Vec3(1);
    }
    const Vec3 newScale = collider->shapeScale(glm::max(glm::abs(object->worldScale()), SmallestScale));
    if (newScale != scale) shape->setLocalScaling(toBullet(scale = newScale));

    center = object->toWorld(localCenter);
    rotation = object->rotation();
    btVector3 min, max;
    shape->getAabb(toBullet(center, rotation), min, max);
    bounds = {fromBullet(min), fromBullet(max)};
    // A quaternion and its negative are the same turn, so a w of 1 or -1 both mean no rotation.
    isAlignedBox = shape->getShapeType() == BOX_SHAPE_PROXYTYPE && std::abs(rotation.w) == 1;

    poseVersion = object->poseVersion();
    layer = object->layer();
    stale = false;
    changed = true;
    ++revision;
}

} // namespace ys
