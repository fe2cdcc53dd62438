#pragma once

#include "engine/core/math.h"

#include <memory>
#include <optional>
#include <vector>

class btCollisionShape;

namespace ys {

std::shared_ptr<btCollisionShape> makeBoxShape(Vec3 halfExtents);
std::shared_ptr<btCollisionShape> makeSphereShape(float radius);
std::shared_ptr<btCollisionShape> makeCapsuleShape(float radius, float height, int axis);
std::shared_ptr<btCollisionShape> makeHullShape(const std::vector<Vec3>& points);
/// Three corners for each triangle.
std::shared_ptr<btCollisionShape> makeSurfaceShape(const std::vector<Vec3>& corners);

struct PlacedShape {
    const btCollisionShape* shape;
    Vec3 position;
    Quat rotation;
};

struct ShapeHit {
    float fraction; ///< Of the way, from 0 to 1.
    Vec3 point;
    Vec3 normal;
};

bool shapesOverlap(const PlacedShape& a, const PlacedShape& b);
/// Where `moving`, which must be convex, first meets `target` on its way. Unreliable when they overlap at the start.
std::optional<ShapeHit> castShape(const PlacedShape& moving, Vec3 travel, const PlacedShape& target);
std::optional<ShapeHit> castRay(Vec3 origin, Vec3 travel, const PlacedShape& target);
/// The share of its way, from 0 to 1, at which one box first touches the other.
std::optional<float> castBounds(const Bounds& moving, Vec3 travel, const Bounds& target);
bool isConvex(const btCollisionShape& shape);

inline bool boundsOverlap(const Bounds& a, const Bounds& b) {
    return a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y &&
           b.min.y <= a.max.y;
}

} // namespace ys
