#pragma once

#include "engine/tween/tween.h"
#include "framework/data/serialized_dictionary.h"
#include "framework/events/behaviour.h"
#include "track/props/base_prop.h"
#include "track/props/hits.h"

namespace ys {

class MeshRenderer;
class MetaSO;
class WeaponSO;

using CollectedWeaponBulletDictionary = SerializedDictionary<Handle<WeaponSO>, int>;

/// A floating bullet for the settlement's revolver. The runner takes it by drawing level with it, in any lane.
class LevelBulletObject : public Component {
public:
    void fields(Fields& f) override;
    void collected();

private:
    void onAwake() override { _initialPosition = _sineEffectParent->localPosition(); }
    void onStart() override;
    void onUpdate() override;

    Handle<MetaSO> _metaSO;
    Handle<SceneObject> _sineEffectParent;
    float _sineEffectFrequency = 3;
    float _sineEffectAmplitude = 0.25f;
    float _scaleDuration = 0.5f;

    Handle<SceneObject> _player;
    Vec3 _initialPosition;
    bool _complete = false;
};

/// A rocket for the settlement's revolver. About two seconds of fire fill it up, and then it launches.
class LevelRocketObject : public BaseProp, public IShootableItem {
public:
    void fields(Fields& f) override;
    void onShootItem(float value, AttackType) override { _targetHealth -= value; }
    /// `ratio` is the share of its health that is left.
    void updateRocketFillProgress(float ratio);

private:
    void onStart() override;
    void onUpdate() override;
    void OnBulletHit(Collider& collider, Bullet& bullet) override;
    void launch();
    void onLaunched();

    Handle<MetaSO> _metaSO;
    Handle<MeshRenderer> _renderer;
    float _launchHeight = 14;
    float _launchDuration = 0.6f;
    Handle<SceneObject> _sineEffectParent;
    float _sineEffectFrequency = 3;
    float _sineEffectAmplitude = 0.15f;

    float _health = 0;
    float _currentHealth = 0; // follows the target down
    float _targetHealth = 0;
    float _currentFillRatio = 1;
    Tween _hitPulse;
    bool _complete = false;
    bool _isCalculatedHealth = false;
};

/// Where a level offers a settlement bullet, if the revolver has room. A collected rocket takes the offer back.
class BulletPlacementHolder : public Behaviour {
public:
    void checkHasLevelBulletObject();

private:
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void onStart() override { checkHasLevelBulletObject(); }
    void onRocketCollected();

    bool _death = false;
};

/// Where a level offers a settlement rocket, if one is due.
class RocketPlacementHolder : public Component {
public:
    void checkHasLevelRocketObject();

private:
    void onStart() override { checkHasLevelRocketObject(); }
};

} // namespace ys
