#pragma once

#include "track/machines/target_board.h"
#include "track/props/base_prop.h"

namespace ys {

class ParticleSystem;

/// A board that flees along a path for as long as it is shot. Each hit adds money, which it drops at the path's end.
class CrazyTarget : public BaseProp {
public:
    void fields(Fields& f) override;
    void GlobalUpdate() override;
    /// Puts it back to the start of its path. Throws when that has no node.
    void Initialize();

    bool IsStarted() const { return _isStarted; }
    /// Starting plays its trail.
    void setIsStarted(bool started);
    bool IsFinished() const { return _currentNodeIdx >= std::ssize(_nodes) - 1; }
    float CurrentMoney() const { return _currentMoney; }

private:
    void onStart() override;
    void OnBulletHit(Collider& collider, Bullet& bullet) override;
    void setCurrentMoney(float money);
    Vec3 GetNode(int index) const;
    void MoveObject(SceneObject& obj, int& currentNodeIdx) const;
    void OnStarted() { PlayTrail(); }
    void PlayTrail();
    void StopTrail();
    void PunchProgress();
    void ShowFlag();
    void DropFlag();
    void DropMoney();
    void OnFinished();

    Template<BlockMoney> _lowMoneyTemplate, _highMoneyTemplate; // bags
    Handle<SceneObject> _progressObject;
    Handle<Text> _progressText;
    Handle<SceneObject> _nodeRoot, _targetObject, _flagObject;
    Handle<ParticleSystem> _trailObject;
    BoardHoles _holes;
    float _trailOffset = 0; // how far the trail runs ahead
    float _initialMoney = 0, _maxMoney = 0, _moneyGainPerBullet = 0;
    float _maxSpeed = 0;
    float _resetSpeedFactor = 0; // speed lost in a second

    std::vector<Handle<SceneObject>> _nodes;
    Tween _punchTweener, _targetSequence, _flagSequence;
    bool _isStarted = false;
    bool _isFlagShown = false;
    int _currentTrailIdx = 0;
    int _currentNodeIdx = 0;
    float _currentSpeed = 0;
    float _currentMoney = 0;
};

} // namespace ys
