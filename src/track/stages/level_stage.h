#pragma once

#include "framework/events/behaviour.h"

namespace ys {

class GuardHolder;
class GuardObject;
class Sky;
class StageCreatorGate;
class TriggerCollider;

/// The top of a stretch of track that lies far from the level, under a sky of its own. Its exit leads back to its gate.
class BaseLevelStage : public Behaviour {
public:
    void fields(Fields& f) override;
    void SetSkybox();
    void ResetSkybox();

    Handle<StageCreatorGate> Gate;

protected:
    void onEnable() override;
    void onDisable() override;
    virtual void ExitGateOnTriggered(Collider& other);

    Handle<TriggerCollider> _exitGateCollider;

private:
    Handle<Sky> _skyboxMaterial;
    Handle<Sky> _tempSkyboxMaterial; // the level's
    bool _isFinished = false;
};

class BonusStage : public BaseLevelStage {};

/// A stage with one boss. Whoever beats him and then finishes the level meets a stronger, richer one next time.
class BossStage : public BaseLevelStage {
public:
    void fields(Fields& f) override;

private:
    void onEnable() override;
    void onDisable() override;
    void onBossCreated(GuardObject& boss);
    void onBossDead();
    void onGameStateChanged(GameState state);

    Handle<GuardHolder> _bossGuardHolder;
    Handle<GuardObject> _bossObject;
    bool _isBossDead = false;
};

} // namespace ys
