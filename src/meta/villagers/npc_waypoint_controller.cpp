/*
 * Keeps a villager's place on its route as a pair of indices, the waypoint last reached and the
 * one being walked to. Each arrival moves the pair on by one.
 */
#include "meta/villagers/npc_waypoint_controller.h"

#include "engine/content/fields.h"

namespace ys {

REGISTER(Waypoint);
REGISTER(NPCWaypointController);

void Waypoint::fields(Fields& f) {
    f("_standStill", _standStill);
}

void NPCWaypointController::fields(Fields& f) {
    f("_loopType", _loopType);
}

void NPCWaypointController::setupWaypoints() {
    _waypoints = getComponentsInChildren<Waypoint>();
    if (_waypoints.empty())
        throw std::runtime_error("[" + object().name() + "::Awake]waypoint property cannot be null or less then zero!");
    step = 1;
    _currentIndex = 0;
    _nextIndex = bringNextIndex(0);
}

// The direction flips as soon as an end is handed out as the next target. With three YoYo
// waypoints the targets run 1, 2, 1, 0, 1; a single waypoint is clamped to 0.
int NPCWaypointController::bringNextIndex(int index) {
    const int count = int(_waypoints.size());
    index += step;
    if (_loopType == LoopType::Restart) return index % count;
    if (index >= count - 1)
        step = -1;
    else if (index <= 0)
        step = 1;
    return clamp(index, 0, count - 1);
}

void NPCWaypointController::replaceCurrentWaypointWithTarget() {
    _currentIndex = _nextIndex;
    _nextIndex = bringNextIndex(_currentIndex);
}

} // namespace ys
