/*
 * Builds Bullet shapes and answers exact questions about them: whether two overlap, and where a
 * moving one first hits. Overlap goes by the distance between convex shapes, and a surface is
 * tested triangle by triangle. The casts hand Bullet coordinates relative to the moving side and
 * shift the hit point back, which keeps precision far from the origin. castBounds needs no shape
 * and works on boxes along the axes alone.
 */
#include "engine/physics/shapes.h"

#include "engine/physics/bullet_math.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <btBulletCollisionCommon.h>

namespace ys {
namespace {

constexpr float HullMargin = 0.005f;
/// A hull of more points than this is simplified.
constexpr size_t MostHullPoints = 42;

btTransform transformOf(const PlacedShape& placed) {
    return toBullet(placed.position, placed.rotation);
}

const btConvexShape* convexOf(const PlacedShape& placed) {
    return static_cast<const btConvexShape*>(placed.shape);
}

bool convexOverlap(const btConvexShape& a, const btTransform& atA, const btConvexShape& b, const btTransform& atB) {
    // The distance is that of the cores: a sphere is a point with a margin.
    btGjkEpaSolver2::sResults results;
    const btVector3 guess = atB.getOrigin() - atA.getOrigin();
    // Distance returns false when the cores penetrate, which counts as overlap. Otherwise the
    // margins decide: a sphere of radius 1 whose centre is 0.8 from a box without margin overlaps
    // it, as 0.8 <= 1. Touching counts too.
    return !btGjkEpaSolver2::Distance(&a, atA, &b, atB, guess, results) ||
           results.distance <= a.getMargin() + b.getMargin();
}

bool surfaceOverlap(const PlacedShape& convex, const PlacedShape& surface) {
    struct Test : btTriangleCallback {
        void processTriangle(btVector3* corners, int, int) override {
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            triangle.setMargin(0);
            // The callback cannot stop the walk, so after a hit the remaining triangles skip the
            // costly test.
            found = found || convexOverlap(*shape, at, triangle, btTransform::getIdentity());
        }

        const btConvexShape* shape = nullptr;
        btTransform at;
        bool found = false;
    } test;
    test.shape = convexOf(convex);
    // Triangles come in the surface's own space, so the convex shape is brought there and they
    // need no transform.
    test.at = transformOf(surface).inverseTimes(transformOf(convex));
    btVector3 min, max;
    convex.shape->getAabb(test.at, min, max);
    static_cast<const btConcaveShape*>(surface.shape)->processAllTriangles(&test, min, max);
    return test.found;
}

} // namespace

std::shared_ptr<btCollisionShape> makeBoxShape(Vec3 halfExtents) {
    auto box = std::make_shared<btBoxShape>(toBullet(glm::abs(halfExtents)));
    // Bullet takes a margin out of the core and rounds the corners with it; 0 keeps them sharp.
    box->setMargin(0);
    return box;
}

std::shared_ptr<btCollisionShape> makeSphereShape(float radius) {
    return std::make_shared<btSphereShape>(radius);
}

std::shared_ptr<btCollisionShape> makeCapsuleShape(float radius, float height, int axis) {
    // Bullet wants the length between the centres of the round ends: radius 0.5 and height 2 give
    // 1. A height below the diameter gives a sphere.
    const float straight = std::max(height - 2 * radius, 0.0f);
    if (axis == 0) return std::make_shared<btCapsuleShapeX>(radius, straight);
    if (axis == 2) return std::make_shared<btCapsuleShapeZ>(radius, straight);
    return std::make_shared<btCapsuleShape>(radius, straight);
}

std::shared_ptr<btCollisionShape> makeHullShape(const std::vector<Vec3>& points) {
    // Needs at least one point.
    auto hull = std::make_shared<btConvexHullShape>(&points.front().x, int(points.size()), int(sizeof(Vec3)));
    hull->setMargin(0);
    // Simplifying samples the hull with its margin, which is why that was set to 0 first. If it
    // fails, the full hull stays.
    if (btShapeHull simple(hull.get()); points.size() > MostHullPoints && simple.buildHull(0))
        hull = std::make_shared<btConvexHullShape>(simple.getVertexPointer()->m_floats, simple.numVertices());
    hull->setMargin(HullMargin / 2); // it counts twice in the bounds
    // The bounds are cached, and setMargin does not renew them.
    hull->recalcLocalAabb();
    return hull;
}

std::shared_ptr<btCollisionShape> makeSurfaceShape(const std::vector<Vec3>& corners) {
    struct Surface {
        btTriangleMesh triangles;
        std::optional<btBvhTriangleMeshShape> shape;
    };
    auto surface = std::make_shared<Surface>();
    for (size_t i = 0; i + 2 < corners.size(); i += 3)
        surface->triangles.addTriangle(toBullet(corners[i]), toBullet(corners[i + 1]), toBullet(corners[i + 2]));
    // Built once the triangles are in, because the tree is made from them. The shape keeps a
    // pointer to the mesh, so both live in one Surface.
    surface->shape.emplace(&surface->triangles, true);
    // Points at the shape but owns the whole Surface.
    return {surface, &*surface->shape};
}

bool isConvex(const btCollisionShape& shape) {
    return shape.isConvex();
}

bool shapesOverlap(const PlacedShape& a, const PlacedShape& b) {
    // Two surfaces count as apart.
    if (!a.shape->isConvex()) return b.shape->isConvex() && surfaceOverlap(b, a);
    if (!b.shape->isConvex()) return surfaceOverlap(a, b);
    // Measured from one of them: far down the road, world coordinates have few digits to spare.
    return convexOverlap(*convexOf(a), toBullet({}, a.rotation), *convexOf(b),
                         toBullet(b.position - a.position, b.rotation));
}

std::optional<ShapeHit> castShape(const PlacedShape& moving, Vec3 travel, const PlacedShape& target) {
    btCollisionObject holder;
    holder.setCollisionShape(const_cast<btCollisionShape*>(target.shape));
    btCollisionWorld::ClosestConvexResultCallback hit({0, 0, 0}, toBullet(travel));
    btCollisionWorld::objectQuerySingle(convexOf(moving), toBullet({}, moving.rotation),
                                        toBullet(travel, moving.rotation), &holder, target.shape,
                                        toBullet(target.position - moving.position, target.rotation), hit, 0);
    if (!hit.hasHit()) return std::nullopt;
    return ShapeHit{hit.m_closestHitFraction, fromBullet(hit.m_hitPointWorld) + moving.position,
                    fromBullet(hit.m_hitNormalWorld)};
}

std::optional<ShapeHit> castRay(Vec3 origin, Vec3 travel, const PlacedShape& target) {
    btCollisionObject holder;
    holder.setCollisionShape(const_cast<btCollisionShape*>(target.shape));
    btCollisionWorld::ClosestRayResultCallback hit({0, 0, 0}, toBullet(travel));
    btCollisionWorld::rayTestSingle(toBullet({}, {}), toBullet(travel, {}), &holder, target.shape,
                                    toBullet(target.position - origin, target.rotation), hit);
    if (!hit.hasHit()) return std::nullopt;
    return ShapeHit{hit.m_closestHitFraction, origin + travel * hit.m_closestHitFraction,
                    fromBullet(hit.m_hitNormalWorld)};
}

std::optional<float> castBounds(const Bounds& moving, Vec3 travel, const Bounds& target) {
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        // Here near is the way until the boxes touch and far the way until they part. From -1..1
        // towards 4..6 with a travel of 10 they are 3 and 7, so contact lasts from 0.3 to 0.7.
        const float near = target.min[axis] - moving.max[axis], far = target.max[axis] - moving.min[axis];
        if (travel[axis] == 0) {
            // Without travel on this axis a gap never closes, and there is nothing to divide by.
            if (near > 0 || far < 0) return std::nullopt;
            continue;
        }
        enter = std::max(enter, std::min(near / travel[axis], far / travel[axis]));
        leave = std::min(leave, std::max(near / travel[axis], far / travel[axis]));
    }
    // All axes must overlap at the same time; boxes that overlap at the start give 0.
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

} // namespace ys
