#pragma once

#include "engine/core/object.h"

namespace ys {

// What the track tells the player over the event bus.

class Component;

enum class DoorType { Year, FireRate, FireRange, Month, Day, Money };

struct DoorData {
    DoorType doorType = DoorType::Year;
    /// The door's value.
    float additionalTypeLevel = 0;
};

struct ObstacleInfo {
    int yearPenalty = 0;
};

struct LevelStageEventData {
    Handle<Component> gate;
    Handle<Component> stage;
};

} // namespace ys
