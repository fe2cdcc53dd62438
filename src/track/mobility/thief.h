#pragma once

#include "engine/core/signal.h"
#include "framework/events/behaviour.h"

namespace ys {

class Animator;
class Text;

/// A small figure that runs off with a prop. Once it runs, every bullet that passes through it costs it one health.
class Thief : public Behaviour {
public:
    void fields(Fields& f) override;
    void run();

    int health = 0;
    bool isDead = false;
    bool isRun = false;
    Signal<> onDead;

private:
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    void onSlowMotionChanged(bool isSlow);
    void die();

    Handle<Animator> _animator;
    Handle<Text> _healthText;
    Handle<SceneObject> _healthBG;
    float _initAnimSpeed = 1;
};

} // namespace ys
