#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/layer.h"

#include <limits>

namespace ys {

struct RaycastHit {
    Handle<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Questions to the enabled colliders, triggers included, where they stand now.
namespace Physics {

inline constexpr float unlimited = std::numeric_limits<float>::infinity();

Vec3 gravity();

/// In the order in which the colliders were enabled.
std::vector<Handle<Collider>> overlapSphere(Vec3 center, float radius, LayerMask mask = LayerMask::everything());
std::vector<Handle<Collider>> overlapBox(Vec3 center, Vec3 halfExtents, Quat rotation = {},
                                         LayerMask mask = LayerMask::everything());

/// The nearest hit. A collider that holds the origin is passed over.
std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = unlimited,
                                  LayerMask mask = LayerMask::everything());
/// The nearest hit. A collider that the box overlaps at the start is passed over.
std::optional<RaycastHit> boxCast(Vec3 center, Vec3 halfExtents, Vec3 direction, Quat rotation = {},
                                  float maxDistance = unlimited, LayerMask mask = LayerMask::everything());

/// The two neither collide nor report to one another, for as long as both exist.
void ignoreCollision(Collider& a, Collider& b, bool ignore = true);

} // namespace Physics
} // namespace ys
