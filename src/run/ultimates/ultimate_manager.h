#pragma once

#include "framework/singletons/singleton.h"

namespace ys {

class PlayerController;

// Placeholder: no ultimate is ever active.
class UltimateManager : public BaseSingleton<UltimateManager> {
public:
    static inline float globalSpeedFactor = 1;
    static inline float globalPowerFactor = 1;

    void initialize() {}
    void assignPlayer(Handle<PlayerController>) {}
    void resetActivation() {}
    void setUltimateTouchModeActive() {}
    void addAvoidTargetableObjects(SceneObject&) {}
    bool hasNotTargetableObjects(const SceneObject&) const { return false; }
    template <class T>
    static bool IsUltimateActive() {
        return false;
    }
    template <class T>
    static Handle<T> BringUltimate() {
        return {};
    }
};

} // namespace ys
