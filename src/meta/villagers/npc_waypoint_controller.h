#pragma once

#include "engine/scene/component.h"

namespace ys {

/// One point of a villager's route.
class Waypoint : public Component {
public:
    void fields(Fields& f) override;

    /// Whether the villager turns the waypoint's way and idles here.
    bool standStill() const { return _standStill; }
    Vec3 point() const { return object().position(); }
    Quat rotation() const { return object().rotation(); }

private:
    bool _standStill = true;
};

/// A villager's route: the waypoints at and below its object, walked in a circle or there and back.
class NPCWaypointController : public Component {
public:
    enum class LoopType { Restart, YoYo };

    void fields(Fields& f) override;

    /// Goes back to the first waypoint. Throws when there is none.
    void setupWaypoints();
    /// A YoYo route turns round when this reaches either end.
    int bringNextIndex(int index);
    /// The target has been reached.
    void replaceCurrentWaypointWithTarget();

    Handle<Waypoint> initialWaypoint() const { return _waypoints.at(0); }
    Handle<Waypoint> currentWaypoint() const { return _waypoints.at(_currentIndex); }
    Handle<Waypoint> targetWaypoint() const { return _waypoints.at(_nextIndex); }
    int currentItemIndex() const { return _currentIndex; }

private:
    void onAwake() override { setupWaypoints(); }

    LoopType _loopType = LoopType::Restart;
    std::vector<Handle<Waypoint>> _waypoints;
    int _currentIndex = 0;
    int _nextIndex = 0;
    int step = 1;
};

} // namespace ys
