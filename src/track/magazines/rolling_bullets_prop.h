#pragma once

#include "track/magazines/evolvable.h"

namespace ys {

class BoxCollider;
class SpiralRolling;
class Text;

/// A magazine whose bullets are bodies of their own, as the bullet-door machine sees it.
class IRollingBulletsProp {
public:
    virtual ~IRollingBulletsProp() = default;
    /// The front of the spiral, in the world.
    virtual Vec3 GetSpiralPosition() const = 0;
    /// Lets the wound bullets fall. They are the caller's now.
    virtual std::vector<Handle<SceneObject>> DropBullets() = 0;
};

/// A row of bullets that lies along the track and rolls up as it is shot. What is wound leaves for the band.
class RollingBulletsProp : public Behaviour, public IRollingBulletsProp, public IEvolvable, public IShootableItem {
public:
    void fields(Fields& f) override;

    Vec3 GetSpiralPosition() const override { return object().position() + Axis::forward * _spiralDistance; }
    std::vector<Handle<SceneObject>> DropBullets() override;
    SceneObject& transform() const override { return object(); }
    int collectedCount() const override { return _collectedCount; }
    void bindData(const MobilityData&, int, const MagazineProtection&) override {}
    void bindData(const MobilityData&, float, const MagazineProtection&) override {}
    void onGetValue(Handle<Bullet> bullet, int hitValue) override;
    void onShootItem(float value, AttackType) override { start(takeHits(toInt(value))); }

    bool IsFullCapacity() const { return _collectedCount >= int(_bullets.size()); }

private:
    struct ChildData {
        Handle<SceneObject> object;
        Vec3 targetPosition; // local
    };

    void onAwake() override;
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;
    Routine takeHits(int count);
    void setCollectedCount(int count);
    void moveBullets(float share);
    void goToTheBand();
    float woundShare() const { return float(_collectedCount) / float(_bullets.size()); }

    Handle<SpiralRolling> _spiralRolling;
    Handle<SceneObject> _bullletsParent;
    Handle<Text> _numberText; // its parent moves with the spiral

    std::vector<ChildData> _bullets; // the first _collectedCount are wound
    Handle<BoxCollider> _collider;
    Handle<SceneObject> _weapon;
    float _initPositionZ = 0;
    float _spiralDistance = 0;
    int _collectedCount = 0;
    int _addStep = 0;
    int _maxStep = 0; // hits to a wound bullet
    bool _isActive = false;
};

} // namespace ys
