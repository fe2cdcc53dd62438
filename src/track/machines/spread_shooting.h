#pragma once

#include "run/bullets/bullet_type.h"
#include "track/mobility/mobility_data.h"
#include "track/props/hits.h"

namespace ys {

class WeaponSO;

/// A spinning gun on the player's side: each bullet that hits it comes out of every muzzle, with its power and weapon.
class SpreadShooting : public Component, public IBlockItemObject {
public:
    void fields(Fields& f) override;
    void SetBlockActive(bool active) override { _isBlockActive = active; }

private:
    void onStart() override { _mobilityData.Initialize(*this); }
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void fire();
    void generateBullet(const SceneObject& point);
    void destroyAnim();

    Handle<SceneObject> _rotator;
    BulletType _bulletType = BulletType::SpreadShootingLevel1;
    float _destroyDistance = 0;
    std::vector<Handle<SceneObject>> _spawnPoints; // outside its collider
    MobilityData _mobilityData;
    float _rotateSpeed = 1; // turns a second while it is being hit
    float _bulletForceFactor = 1;
    int _fireRange = 1;

    Handle<WeaponSO> _assignedWeaponSO;
    float _firePower = 1;
    float _lastShootTime = -999;
    bool _destroyed = false;
    bool _isBlockActive = false;
};

} // namespace ys
