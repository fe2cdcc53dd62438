#pragma once

#include "progress/definitions/punch_machine_data_so.h"
#include "track/props/hits.h"

namespace ys {

class Text;

/// A column of holes that the player's bullets fill, raising a flag for each group. Full, touched or approached, it
/// launches a reward, whose value is its template's own.
class ShooterController : public Component, public IShootableItem {
public:
    void fields(Fields& f) override;
    void onShootItem(float value, AttackType) override { onGetHit(nullptr, value); }
    void shoot();

private:
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void buildTheShooter();
    /// A bullet counts 1, whatever its power.
    void onGetHit(Handle<Bullet> bullet, float hitValue);
    void placeTheMagazineBullet(const Template<>& model);
    void raiseFlag(int flag);
    void hitEffect();
    void launchReward();
    /// How many whole groups these holes make; 0 when there are fewer holes than flags.
    int groupsIn(int holes) const;
    int lastFlag() const { return int(_indicators.size()) - 1; }

    float _unitBulletCount = 1; // hits for each hole
    float _runToDistance = 1;   // squared
    PunchMachineRewardType _bulletType = PunchMachineRewardType::Year;
    Handle<PunchMachineDataSO> _shooterData;
    Handle<SceneObject> _spawnPoint;
    std::vector<int> _rewards;
    std::vector<Color> _flagColors;
    int _floorNumber = 0; // holes
    float _bulletHoleDistance = 0.245f;
    Handle<SceneObject> _shooterHeadPiece, _bulletHole;
    std::vector<Handle<SceneObject>> _indicators;
    std::vector<Handle<Text>> _indicatorTexts;

    std::vector<Handle<SceneObject>> _points, _createdBullets; // bottom first
    float _totalHitCount = 0;
    bool _complete = false;
    int _lastFlagIndex = -1;
};

} // namespace ys
