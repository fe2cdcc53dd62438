#pragma once

#include "engine/tween/tween.h"
#include "progress/definitions/punch_machine_data_so.h"
#include "track/props/base_prop.h"

namespace ys {

class BlendShapes;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
class Text;

/// Years or money that a machine has thrown onto the road, for the runner to pick up.
class PunchMachineRewardObject : public Component {
public:
    void fields(Fields& f) override;
    void setValue(float value);

private:
    void onTriggerEnter(Collider& other) override;

    PunchMachineRewardType _bulletType = PunchMachineRewardType::Year;
    Handle<Text> _valueText;
    float _bagValue = 0;
    bool _taken = false;
};

/// A machine that is filled by hits on its button and then throws a reward ahead. Touched or passed, it shrinks away,
/// and gives nothing unless it was full.
class RewardMachine : public BaseProp {
public:
    void fields(Fields& f) override;
    void GlobalUpdate() override;

protected:
    /// One more hit has been counted.
    virtual void updateProgress() = 0;
    virtual float rewardValue() const = 0;

    void createRewardObject(bool animative);
    void throwTheReward();
    void destroyTheMachine();

    float _rewardAnimDuration = 1;
    int _currentHitCount = 0;
    bool _complete = false;
    bool _isDead = false;

private:
    void onStart() override;
    void OnBulletHit(Collider& collider, Bullet& bullet) override;
    void OnPlayerHit() override { destroyTheMachine(); }
    void hitEffect();

    Handle<PunchMachineDataSO> _machineData;
    PunchMachineRewardType _rewardType = PunchMachineRewardType::Year;
    Handle<MeshRenderer> _hitButton;
    Handle<SpriteRenderer> _rewardIcon;
    Handle<SceneObject> _spawnPoint;
    float _hitButtonScaleDuration = 0.1f;
    float _throwDistance = 15;
    Template<> _bamParticle;
    Handle<ParticleSystem> _fireParticle;

    Handle<PunchMachineRewardObject> _createdRewardObject;
    Tween _hitButtonEffect;
    bool _isThrowed = false;
};

/// Every few hits push one more bullet into a curved clip.
class ClipMachine : public RewardMachine {
public:
    void fields(Fields& f) override;
    void GlobalUpdate() override;
    /// Where the bullet of that age belongs; 0 is the newest.
    Vec3 getPosition(int index) const;

private:
    void updateProgress() override;
    float rewardValue() const override { return _rewardValue; }
    void createBullet();

    int _maxBulletCount = 100;
    int _unitBulletCount = 5; // hits for each bullet
    float _rewardValue = 10;
    Template<> _bulletTemplate;
    Handle<SceneObject> _curveStartPoint, _curveEndPoint, _curveThirdPoint;
    std::vector<Handle<SceneObject>> _createdBulletList; // newest first
};

/// Every hit raises an indicator; at the top, a glove punches the reward ahead.
class PunchMachine : public RewardMachine {
public:
    void fields(Fields& f) override;

private:
    void updateProgress() override;
    float rewardValue() const override { return _value; }
    void punch(float progress);

    Handle<SceneObject> _indicator;
    Vec2 _indicatorBoundary; // its world height when empty and when full
    Handle<BlendShapes> _skinnedMeshRenderer;
    int _maxHitCount = 100;
    float _value = 10;
};

} // namespace ys
