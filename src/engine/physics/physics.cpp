/*
 * Answers overlap and cast queries by walking the volumes of the PhysicsWorld. A volume must be
 * live and in the mask, and is refreshed before use, so moves made since the step count. A cheap
 * test of bounds goes before the exact test of shapes. Casts share one loop that keeps the nearest
 * hit and takes the exact test as a callback, with a separate path for boxes along the axes.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/shapes.h"

namespace ys::Physics {
namespace {

template <class Visit>
void forVolumesIn(LayerMask mask, Visit visit) {
    for (const VolumeRef& volume : systemOf<PhysicsWorld>().volumes()) {
        if (!volume.live() || !mask.contains(volume->object->layer())) continue;
        volume->refresh();
        visit(*volume);
    }
}

PlacedShape placed(const Volume& volume) {
    return {volume.shape.get(), volume.center, volume.rotation};
}

Bounds boxBounds(Vec3 center, Vec3 halfExtents, const Quat& rotation) {
    return Bounds{-glm::abs(halfExtents), glm::abs(halfExtents)}.transformed(composeMatrix(center, rotation, Vec3(1)));
}

std::vector<Handle<Collider>> overlap(const PlacedShape& shape, const Bounds& bounds, LayerMask mask) {
    std::vector<Handle<Collider>> found;
    forVolumesIn(mask, [&](const Volume& volume) {
        if (boundsOverlap(bounds, volume.bounds) && shapesOverlap(shape, placed(volume)))
            found.emplace_back(volume.collider);
    });
    return found;
}

/// Moves `bounds` along `direction`; `cast(travel, volume)` is the exact test of each volume that they come near.
template <class Cast>
std::optional<RaycastHit> nearestHit(const Bounds& bounds, Vec3 direction, float maxDistance, LayerMask mask,
                                     Cast cast) {
    direction = normalized(direction);
    std::optional<RaycastHit> nearest;
    forVolumesIn(mask, [&](const Volume& volume) {
        const float farSide =
            glm::distance(bounds.center(), volume.bounds.center()) + glm::length(volume.bounds.extents());
        // Cut to what can reach the far side of the volume, since an unlimited distance would make
        // the travel infinite. For a ray towards a box of half size 1 centred 10 ahead this is 10
        // + 1.73; a hit at 9 has the fraction 9 / 11.73, which is turned back into 9 below.
        const float length = std::min(maxDistance, farSide + glm::length(bounds.extents()));
        if (!castBounds(bounds, direction * length, volume.bounds)) return;
        const auto hit = cast(direction * length, volume);
        // Equal distances keep the volume that was enabled first.
        if (hit && (!nearest || hit->fraction * length < nearest->distance))
            nearest = RaycastHit{volume.collider, hit->point, hit->normal, hit->fraction * length};
    });
    return nearest;
}

/// The exact cast between two boxes along the axes, as a road's ground mostly is: no rounding makes the runner tremble.
std::optional<ShapeHit> castAligned(const Bounds& moving, Vec3 travel, const Bounds& target) {
    const auto fraction = castBounds(moving, travel, target);
    // Boxes that overlap at the start give no hit, as on the callers' other path.
    if (!fraction || boundsOverlap(moving, target)) return std::nullopt;
    const Vec3 center = moving.center() + travel * *fraction;
    const Vec3 gap = glm::abs(center - target.center()) - moving.extents() - target.extents();
    // On touching, the gap is about 0 on the axis of contact and negative on the others, so the
    // largest marks the face. Ties go to y, then x.
    const int axis = gap.y >= gap.x && gap.y >= gap.z ? 1 : gap.x >= gap.z ? 0 : 2;
    ShapeHit hit{*fraction, glm::clamp(center, target.min, target.max), {}};
    hit.normal[axis] = travel[axis] < 0 ? 1 : -1;
    // Puts the point on the face that was struck, the upper one when moving down.
    hit.point[axis] = (travel[axis] < 0 ? target.max : target.min)[axis];
    return hit;
}

} // namespace

Vec3 gravity() {
    return systemOf<PhysicsWorld>().rules().gravity();
}

std::vector<Handle<Collider>> overlapSphere(Vec3 center, float radius, LayerMask mask) {
    // The temporary shape lives until overlap returns, which is as long as it is needed.
    return overlap({makeSphereShape(radius).get(), center, {}}, {center - radius, center + radius}, mask);
}

std::vector<Handle<Collider>> overlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask) {
    return overlap({makeBoxShape(halfExtents).get(), center, rotation}, boxBounds(center, halfExtents, rotation), mask);
}

std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    const Bounds origin{ray.origin, ray.origin};
    // A sphere without radius stands in for the origin in the overlap test.
    const auto point = makeSphereShape(0);
    return nearestHit(origin, ray.direction, maxDistance, mask, [&](Vec3 travel, const Volume& volume) {
        if (volume.isAlignedBox) return castAligned(origin, travel, volume.bounds);
        return shapesOverlap({point.get(), ray.origin, {}}, placed(volume))
                   ? std::nullopt
                   : castRay(ray.origin, travel, placed(volume));
    });
}

std::optional<RaycastHit> boxCast(Vec3 center, Vec3 halfExtents, Vec3 direction, Quat rotation, float maxDistance,
                                  LayerMask mask) {
    const auto shape = makeBoxShape(halfExtents);
    const PlacedShape box{shape.get(), center, rotation};
    const Bounds bounds = boxBounds(center, halfExtents, rotation);
    return nearestHit(bounds, direction, maxDistance, mask, [&](Vec3 travel, const Volume& volume) {
        // A w of 1 or -1 means no turn, so the bounds are the box itself.
        if (volume.isAlignedBox && std::abs(rotation.w) == 1) return castAligned(bounds, travel, volume.bounds);
        return shapesOverlap(box, placed(volume)) ? std::nullopt : castShape(box, travel, placed(volume));
    });
}

void ignoreCollision(Collider& a, Collider& b, bool ignore) {
    systemOf<PhysicsWorld>().rules().setIgnored(a, b, ignore);
}

} // namespace ys::Physics
