/*
 * Picks the nearest targetable collider in a cube ahead of a point and turns it into an aiming
 * direction. Each call to autoAimToTargets searches afresh, then shows or hides the crosshair and
 * moves it over the target found. No target is remembered between calls, so aim can jump to
 * another one as soon as that is nearer.
 */
#include "run/weapons/auto_aim.h"

#include "engine/canvas/image.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "framework/events/tags.h"
#include "run/ultimates/ultimate_manager.h"

#include <limits>

namespace ys {
namespace {

constexpr std::size_t MAX_DETECTED_OBJECT_COUNT = 50;

} // namespace

bool isTargetable(const Collider& collider) {
    return !collider.hasTag(Tags::Money) && !collider.hasTag(Tags::Ignore) &&
           !UltimateManager::instance()->hasNotTargetableObjects(collider.object());
}

std::optional<Vec3> AutoAim::nearestTarget(Vec3 from) const {
    const float half = targetDetectRadius * 0.5f;
    // The centre lies half a side ahead, so the near face passes through the shifted origin: a
    // side of 10 covers 0 to 10 ahead.
    auto found = Physics::overlapBox(from + detectionAreaOffset + Axis::forward * half, Vec3(half), {}, targetLayers);
    // Taking the smaller size means this only shortens the list. Untargetable colliders count
    // towards the limit, as they are filtered out later.
    found.resize(std::min(found.size(), MAX_DETECTED_OBJECT_COUNT));

    std::optional<Vec3> nearest;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const auto& collider : found) {
        if (!isTargetable(*collider)) continue;
        const Vec3 center = collider->bounds().center();
        // Height is ignored, and distances stay squared: an offset of 3 and 4 compares as 25. On a
        // tie the collider found first wins.
        const Vec2 away(center.x - from.x, center.z - from.z);
        if (glm::dot(away, away) >= nearestDistance) continue;
        nearestDistance = glm::dot(away, away);
        nearest = center;
    }
    return nearest;
}

Vec3 AutoAim::autoAimToTargets(Vec3 from) const {
    const auto target = nearestTarget(from);
    showCrosshair(target.has_value());
    if (!target) return Axis::forward;
    if (crosshairUI) crosshairUI->setPosition(Vec3(Vec2(Camera::main()->worldToScreenPoint(*target)), 0));
    // The direction is not normalised; its length is the level distance to the target.
    return {target->x - from.x, 0, target->z - from.z};
}

void AutoAim::showCrosshair(bool shown) const {
    if (crosshairUI) crosshairUI->getComponent<Image>()->setEnabled(shown);
}

} // namespace ys
