#pragma once

#include "engine/scene/template.h"
#include "framework/util/ranged_float.h"
#include "track/protectors/door_protector_controller.h"

namespace ys {

class ParticleSystem;
class RigidBody;
enum class AudioFX;
enum class ForceMode;

/// A protector of loose pieces. Hits knock some of them out, and the last one blows the rest apart.
class PiledProtector : public DoorProtectorController {
public:
    void fields(Fields& f) override;

protected:
    void onAwake() override;
    /// Takes a random piece off the list. A missing one is reported and empties the list.
    Handle<RigidBody> drawItem(std::string_view reporter);
    bool hasItems(std::string_view reporter) const;
    void knockOff(RigidBody& item, Vec3 push, ForceMode mode, float torque);
    void raiseDirt(const RigidBody& item);
    void blowApart(ForceMode mode, AudioFX sound, float secondsLeft);

    std::vector<Handle<RigidBody>> _items;
    RangedFloat _forceStrength{6, 10};
    Template<> _hitParticle;
    float _requiredDamageThreshold = 0; // for one piece
    float _currentGivenDamage = 0;

private:
    Handle<SceneObject> _itemsParent;
    Handle<SceneObject> _explosionPoint;
    float _explosionForce = 10;
    float _explosionRadius = 6;
    float _totalDestroyableItemRatio = 0.5f; // the share that is meant to go before the end
    Handle<ParticleSystem> _hitDestroyDirtParticle;
    Handle<ParticleSystem> _dirtVFX;
};

/// A fence of planks.
class WoodProtector : public PiledProtector {
public:
    void fields(Fields& f) override;

private:
    float getHealth() const override;
    void onDamaged(float percent, float firePower) override;
    void onBroken() override;

    RangedFloat _forceUpStrength{4, 10};
    RangedFloat _torqueStrength{4, 10};
};

/// A wall that loses a brick at every hit, once it has taken its first damage.
class BrickProtector : public PiledProtector {
public:
    void fields(Fields& f) override;

private:
    float getHealth() const override;
    void onDamaged(float percent, float firePower) override;
    void onBroken() override;
    void onGetHitPosition(Vec3 hitPosition) override;

    RangedFloat _forceStrengthUp{2, 6};
    float _torqueStrength = 10;
};

} // namespace ys
