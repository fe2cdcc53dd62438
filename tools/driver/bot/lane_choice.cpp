#include "driver/bot/lane_choice.h"

#include "engine/content/fields.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "framework/events/tags.h"
#include "progress/stats/instant_data.h"
#include "run/flow/game_manager.h"
#include "run/levels/level_manager.h"
#include "run/player/move_controller.h"
#include "run/player/player_controller.h"
#include "track/band/band_door.h"
#include "track/doors/door_controller.h"
#include "track/end_game/end_game_targets.h"
#include "track/magazines/magazine_object.h"
#include "track/mobility/movable_prop.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/protectors/door_protector_controller.h"

#include <algorithm>
#include <functional>

namespace ys {
namespace {

constexpr float hazard = -60;
constexpr float laneStep = 0.4f;
/// Nearer than this, it matters what the runner meets; further off, only what its shots do.
constexpr float meetingDistance = 9;

/// What a thing ahead means to the runner, roughly in years.
struct Worth {
    float toShoot = 0;
    float toMeet = 0;
};

float yearsPerPoint(DoorType type) {
    switch (type) {
    case DoorType::Year: return 1;
    case DoorType::FireRate: return 0.5f;
    case DoorType::FireRange: return 0.2f;
    case DoorType::Month: return 1.f / 12;
    case DoorType::Day: return 1.f / 360;
    case DoorType::Money: return 0.05f;
    }
    return 0;
}

/// Any bump loses a calendar level.
float bump(float years) {
    return LevelManager::isCalendarLevel() ? hazard : -years;
}

Worth worthOfDoor(DoorController& door, float distance) {
    const float shots = distance / GameManager::moveController->speed() / InstantData::fireRate();
    const float step = Fields::of(door).get<float>("_increaseAmount");
    const float spareShots = shots * 0.8f - (door.protector() ? door.protector()->currentHealth() : 0);
    const float gain = (door.currentValue() + spareShots * step) * yearsPerPoint(door.doorType());
    if (door.protector()) return {spareShots >= 0 ? gain : -1, distance < 4 ? bump(3) : 0};
    return {gain, gain < 0 ? gain - 5 : gain + 1};
}

bool isAnyOf(const Component& component, std::initializer_list<std::string_view> classes) {
    return std::ranges::any_of(classes, [&](std::string_view name) { return isKindOf(component, name); });
}

bool hasFlag(Component& component, std::string_view name) {
    const Fields fields = Fields::of(component);
    return fields.find(name) && fields.get<bool>(name);
}

std::optional<Worth> worthOf(Component& thing, float distance) {
    if (auto* door = dynamic_cast<DoorController*>(&thing)) return worthOfDoor(*door, distance);
    if (auto* door = dynamic_cast<BandDoor*>(&thing)) {
        // They are worth more from left to right.
        const float years = door->isFull() ? 15 + door->object().position().x : 0;
        return Worth{years * 0.3f, years};
    }
    if (auto* magazine = dynamic_cast<MagazineObject*>(&thing))
        return magazine->isActive() && !magazine->isFullCapacity() ? Worth{5, 0} : Worth{};
    if (isAnyOf(thing, {"DoorProtectorController"})) return std::nullopt; // its door speaks for it
    // On a calendar level a guard may be the objective.
    if (isAnyOf(thing, {"TrackEnemy"}) && LevelManager::isCalendarLevel()) return Worth{25, hazard};
    if (auto* wall = dynamic_cast<EndGameWall*>(&thing)) return Worth{20 / (1 + wall->value() / 200), hazard};

    if (isAnyOf(thing, {"DualWeaponDoor", "PetLevelObject", "StageCreatorGate"})) return Worth{10, 30};
    if (isAnyOf(thing, {"BlockMoney", "PunchMachineRewardObject"})) return Worth{0.5f, 4};
    if (isAnyOf(thing, {"BaseJumpingProp", "StairGate", "Portal"})) return Worth{0.5f, 1};
    if (isAnyOf(thing, {"ObstacleController"})) return Worth{0, hazard};
    if (isAnyOf(thing,
                {"BaseEvolvableObject", "HoardEnemyController", "MagazineProtectorController", "ShieldController"}))
        return Worth{4, bump(15)};
    const bool shootable = hasFlag(thing, "_enableTriggerBullet") || isKindOf(thing, "IShootableItem");
    const bool harmful = hasFlag(thing, "_enableYearPenalty");
    if (shootable || harmful) return Worth{shootable ? 3.f : 0, harmful ? hazard : 0};
    return std::nullopt;
}

struct Thing {
    Bounds bounds;
    float distance;
    Worth worth;
};

/// A collider belongs to the nearest prop at or above it.
std::optional<Worth> worthOf(const Collider& collider, float distance) {
    for (const SceneObject* object = &collider.object(); object; object = object->parent())
        for (const auto& component : object->components())
            if (const auto worth = worthOf(*component, distance)) return worth;
    return std::nullopt;
}

/// The seconds in which the runner, still `distance` ahead of something `depth` deep, overlaps it.
std::pair<float, float> timeAlongside(float distance, float depth) {
    const float speed = GameManager::moveController->speed();
    return {std::max(distance - 1, 0.f) / speed, std::max(distance + depth + 1.5f, 0.f) / speed};
}

/// Widens the bounds of something that slides across the road to where it will be while the runner passes.
Bounds whereItWillBe(Bounds bounds, float speed, float distance) {
    constexpr float turnsAt = 3.2f;
    if (std::abs(speed) < 0.5f) return bounds;
    const float x = bounds.center().x;
    const auto shiftAt = [&](float seconds) {
        const float straight = x + speed * seconds;
        const float edge = clamp(straight, -turnsAt, turnsAt);
        return clamp(2 * edge - straight, -turnsAt, turnsAt) - x;
    };
    const auto [arrival, leaving] = timeAlongside(distance, bounds.size().z);
    const float onArrival = shiftAt(arrival), onLeaving = shiftAt(leaving);
    bounds.min.x += std::min(onArrival, onLeaving);
    bounds.max.x += std::max(onArrival, onLeaving);
    return bounds;
}

/// Where a prop that slides to a known rhythm will be, as a world x after so many seconds; empty for the others.
using Motion = std::function<float(float)>;

Motion knownMotion(const Collider& collider) {
    if (const auto saw = collider.object().getComponent<ObstacleRotatingSaw>(); saw && saw->slides())
        return [saw = saw.get()](float seconds) { return saw->xIn(seconds); };
    if (const auto slider = collider.object().getComponentInParent<MovableProp>())
        return [slider = slider.get()](float seconds) { return slider->xIn(seconds); };
    return {};
}

/// Such a prop's bounds grow to cover every place it takes while the runner passes.
Bounds whereItWillBe(Bounds bounds, const Motion& xIn, float distance) {
    constexpr float step = 1.f / 30; // seconds
    const auto [arrival, leaving] = timeAlongside(distance, bounds.size().z);
    const float now = xIn(0);
    float least = xIn(arrival), most = least;
    for (float seconds = arrival + step; seconds < leaving + step; seconds += step) {
        const float x = xIn(std::min(seconds, leaving));
        least = std::min(least, x);
        most = std::max(most, x);
    }
    bounds.min.x += least - now;
    bounds.max.x += most - now;
    return bounds;
}

std::vector<Thing> thingsAhead(Vec3 runner, std::vector<LaneChooser::Sighting>& seen) {
    const auto before = std::exchange(seen, {});
    static const LayerMask unseen = LayerMask::of({Layers::Ground, Layers::Character, "Bullet", "Debris"});
    const float sight = std::max(InstantData::fireRange(), 30.f);
    std::vector<Thing> things;
    for (const auto& collider :
         Physics::overlapBox({0, runner.y + 3, runner.z + sight / 2}, {6, 3, sight / 2 + 0.5f}, {}, ~unseen)) {
        Bounds bounds = collider->bounds();
        const float distance = std::max(bounds.min.z - runner.z, 0.f);
        seen.push_back({collider.id(), bounds.center().x, float(Time::now())});
        const auto last = std::ranges::find(before, collider.id(), &LaneChooser::Sighting::collider);
        if (const Motion motion = knownMotion(*collider))
            bounds = whereItWillBe(bounds, motion, distance);
        else if (last != before.end() && seen.back().time > last->time && distance < meetingDistance)
            bounds = whereItWillBe(bounds, (seen.back().x - last->x) / (seen.back().time - last->time), distance);
        // A shot comes to meet the runner, so it is nearer than it looks.
        if (collider->hasTag(Tags::GuardBullet))
            things.push_back({bounds, distance / 2, {0, -3}});
        else if (const auto worth = worthOf(*collider, distance))
            things.push_back({bounds, distance, *worth});
    }
    std::ranges::stable_sort(things, {}, &Thing::distance);
    return things;
}

float scoreOfLane(float x, float runnerX, const std::vector<Thing>& things) {
    float score = -0.03f * std::abs(x - runnerX);
    bool shotTaken = false;
    for (const Thing& thing : things) {
        // What is right beside the runner also lies in the way to a lane beyond it.
        const bool alongside = thing.distance < 2 && thing.worth.toMeet < 0;
        const float left = alongside ? std::min(x, runnerX) : x, right = alongside ? std::max(x, runnerX) : x;
        const float margin = thing.worth.toMeet < 0 ? 0.9f : -0.2f;
        const float from = thing.bounds.min.x - margin, to = thing.bounds.max.x + margin;
        if (thing.distance < meetingDistance && right > from && left < to) {
            // Where no way on the track is clear, the one that goes least deep into a hazard is the best. Past the
            // finish line every way meets the walls.
            const float deepest = clamp((from + to) / 2, left, right);
            const bool dodging = thing.worth.toMeet < 0 && GameManager::gameState() == GameState::GamePlay;
            const float depth = dodging ? std::min(deepest - from, to - deepest) : 0;
            score += thing.worth.toMeet * (1 + depth) * 4 / (2 + thing.distance);
        }
        if (shotTaken || thing.worth.toShoot == 0 ||
            std::abs(x - thing.bounds.center().x) > thing.bounds.extents().x * 0.8f)
            continue;
        shotTaken = true;
        score += thing.worth.toShoot * 20 / (20 + thing.distance);
    }
    return score;
}

} // namespace

float LaneChooser::choose() {
    const Vec3 runner = GameManager::playerController->object().position();
    const auto things = thingsAhead(runner, _lastSeen);
    const auto [minX, maxX] = GameManager::moveController->roadBoundaries();
    float best = runner.x, bestScore = scoreOfLane(runner.x, runner.x, things);
    for (int lane = 0; lane <= roundToInt((maxX - minX) / laneStep); ++lane) {
        const float x = minX + float(lane) * laneStep;
        if (const float score = scoreOfLane(x, runner.x, things); score > bestScore) {
            best = x;
            bestScore = score;
        }
    }
    return best;
}

} // namespace ys
