#pragma once

#include <optional>

#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "engine/tween/ease.h"
#include "framework/events/behaviour.h"

namespace ys {

/// Sends a handful of icons to a counter, which pops as they arrive. The icons are its children while they fly.
class UIBaseSpawner : public Behaviour {
public:
    void fields(Fields& f) override;
    virtual void onSpawn() {}

    Handle<SceneObject> spawnPoint2;
    /// Unless content sets it, the marker in the scene's counter.
    Handle<SceneObject> targetUI;

protected:
    virtual Handle<SceneObject> findTarget() { return object(); }
    virtual void onPopEnded() {}
    void onDisable() override { removeAllListeners(); }

    /// The icons burst out, and then each flies for `seconds`.
    void scatter(float seconds, Ease ease);
    /// They all take the direct way, going from twice their size to `endScale` of that.
    void flyStraight(float endScale);

    int _iconCount = 10;

private:
    void onStart() override;
    Handle<SceneObject> createIcon();
    void fly(Handle<SceneObject> icon, float delay, float seconds, Ease ease);
    void popTarget();

    Template<> _iconTemplate;
    bool _isStarAnim = false; // the target is popping
    RandomGenerator _random;
};

/// A spawner of one of the currencies.
class UICurrencySpawner : public UIBaseSpawner {
public:
    void fields(Fields& f) override;
};

class UIMoneySpawner : public UICurrencySpawner {
public:
    void onSpawn() override { scatter(0.6f, Ease::InBack); }

private:
    Handle<SceneObject> findTarget() override;
};

/// Starts by itself on every change of the settlement's currency, and floats what was gained above the player.
class UIMetaSpawner : public UICurrencySpawner {
public:
    void onSpawn() override { scatter(0.5f, Ease::Linear); }

private:
    Handle<SceneObject> findTarget() override;
    void onEnable() override;
    void showGain(int amount);
};

class UIBulletSpawner : public UICurrencySpawner {
public:
    void onSpawn() override { flyStraight(1); }

private:
    Handle<SceneObject> findTarget() override;
    void onPopEnded() override;
};

class UIRocketSpawner : public UICurrencySpawner {
public:
    void onSpawn() override { flyStraight(0.75f); }

private:
    Handle<SceneObject> findTarget() override;
    void onPopEnded() override;
};

/// The leaderboard's stars. They fly once, half a second after the last of a burst of score changes.
class UIStartSpawner : public UIBaseSpawner {
public:
    UIStartSpawner() { _iconCount = 5; }
    void fields(Fields& f) override;
    void onSpawn() override { scatter(0.6f, Ease::InBack); }

private:
    Handle<SceneObject> findTarget() override;
    void onEnable() override;
    void onUpdate() override;

    std::optional<float> _lastStarTime;
};

} // namespace ys
