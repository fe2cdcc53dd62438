#pragma once

#include "engine/core/signal.h"
#include "framework/events/behaviour.h"

namespace ys {

class Image;

/// What the protectors of doors and of magazines share: health that grows with the level, a bar that shows it, a toll
/// for running into them, and the news that they have broken.
class ProtectorController : public Behaviour {
public:
    void fields(Fields& f) override;

    /// Before the level's difficulty.
    virtual float health() const { return getHealth(); }
    float currentHealth() const { return _currentHealth; }
    int playerCollisionCount() const { return _playerCollisionCount; }

    /// Listens for the break.
    void addSubscribe(const Object* owner, Action action) { _onBrokenListener.add(owner, std::move(action)); }
    void removeSubscribe(const Object* owner) { _onBrokenListener.removeAll(owner); }
    void raiseCompleteEvent() { _onBrokenListener(); }
    /// Switches its collider off.
    void disabled();

protected:
    /// Takes full health and its place in front of what it protects.
    void onStart() override;
    virtual float getHealth() const = 0;
    /// Tells the listeners, stops taking contacts and, if it is set to, goes.
    virtual void destroyed();

    /// At no health it is destroyed() and loses its bar. Gives the share of health that is left.
    float loseHealth(int damage);
    void showDurability(float percent);
    void onRunnerContact();

    int _hitPenalty = 1; // years
    Vec3 _localPosition;
    Handle<Image> _filledImage;
    Handle<SceneObject> _healthDisplay; // the whole bar
    bool _shouldAutomaticDestroy = true;
    int _playerCollisionCount = 1; // runner contacts that still cost years
    float _health = 0;
    float _currentHealth = 0;

private:
    Signal<> _onBrokenListener;
};

} // namespace ys
