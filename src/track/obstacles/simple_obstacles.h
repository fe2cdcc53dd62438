#pragma once

#include "engine/tween/tween.h"
#include "track/props/base_prop.h"

namespace ys {

/// A heavy block in the way.
class TonObstacle : public BaseProp {
    void onStart() override;
};

/// A spiked wheel, which spins unless thieves hold it.
class Thorny : public BaseProp {
public:
    void fields(Fields& f) override;
    void GlobalUpdate() override;

private:
    void onStart() override;

    Handle<SceneObject> _rotatingTransform;
    float _rotateSpeed = 0; // degrees a second
};

/// An obstacle that strikes again and again, from its own start or from that of the run.
class SwingingObstacle : public BaseProp {
public:
    void fields(Fields& f) override;
    /// Starts its loop anew.
    void Initialize();

protected:
    void onStart() override;
    virtual void addSwings(const Sequence& loop) = 0;
    /// A fall to `angles` and the way back, each of `seconds`, with `rest` between them.
    void addSwing(const Sequence& loop, SceneObject& arm, Vec3 angles, float seconds, float rest) const;

    float _duration = 0; // seconds of all swings, without the delays

private:
    void onEnable() override;
    void onDisable() override;
    void onGameStateChanged(GameState state);

    bool _startWithLevel = false;
    float _startDelay = 0;
    float _delay = 0; // before each fall
    Sequence _sequence;
};

class Hammer : public SwingingObstacle {
public:
    void fields(Fields& f) override;

private:
    void onStart() override;
    void addSwings(const Sequence& loop) override;

    Handle<SceneObject> _movingHammerTransform;
    Handle<SceneObject> _colliderObject;
};

/// A boom that falls across the road to one side, or to each in turn.
class Barrier : public SwingingObstacle {
public:
    enum class BarrierType { Right, Left, Both };

    void fields(Fields& f) override;

private:
    void onStart() override;
    void addSwings(const Sequence& loop) override;

    Handle<SceneObject> _movingBarrierTransform;
    float _openDelay = 0; // seconds that it stays down
    BarrierType _barrierType = BarrierType::Right;
};

} // namespace ys
