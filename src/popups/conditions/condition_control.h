#pragma once

#include "framework/events/behaviour.h"

namespace ys {

/// Says whether the popup beside it may open. It must be active, to hear the level load.
class ConditionControl : public Behaviour {
public:
    /// The base throws: a popup without a rule must be opened without asking.
    virtual bool isConditionMet();
    void initialize() { onInitialize(); }

protected:
    /// On every level load: the place to read remote values.
    virtual void onInitialize() {}

private:
    void onEnable() override { addListener(Events::LEVEL_LOADED, &ConditionControl::initialize); }
    void onDisable() override { removeAllListeners(); }
    /// Early, so that the values are read before anybody asks.
    int executionOrder() const override { return -10; }
};

/// The level counters at which an offer is made.
struct LevelWindow {
    bool available = false;
    int first = 0; // always open, also when it lies above `last`
    int last = 0;
    int interval = 0; // -1: every level; 0: only the first

    bool contains(int level) const;
};

/// Whether `distance` is a multiple of `interval`. Every distance is one of -1, and only 0 is one of 0.
inline bool isOnInterval(long distance, int interval) {
    return interval == 0 ? distance == 0 : distance % interval == 0;
}

} // namespace ys
