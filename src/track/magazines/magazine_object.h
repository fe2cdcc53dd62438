#pragma once

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "track/magazines/evolvable.h"

namespace ys {

class MagazineCreator;
class MagazineHoleHolder;
class MagazineProtectorController;
class MagazineSO;
class Text;

/// A drum that catches the player's bullets, one to a chamber. When it is full, touched or passed, it leaves for the
/// band, which turns its bullets into years.
class MagazineObject : public BaseEvolvableObject, public IBlockItemObject {
public:
    void fields(Fields& f) override;

    bool isActive() const override { return _isActive; }
    bool isFullCapacity() const override { return _bulletIndex >= capacity(); }
    int capacity() const override { return int(_bulletPoints.size()); }
    bool hasHitPenalty() const override { return false; }
    void onGetValue(Handle<Bullet> bullet, int hitValue) override;
    void SetBlockActive(bool active) override { _isBlockActive = active; }

    /// In fill order.
    const std::vector<Handle<MagazineHoleHolder>>& bulletPoints() const { return _bulletPoints; }
    /// Not while it is protected or thieves hold it.
    void goToTheBand();

private:
    void onAwake() override;
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void onInit() override;
    void updateTheValue(int value) override;
    void updateProtectorData(const MagazineProtection& protectorData) override { _protectorData = protectorData; }
    void onBulletArriving(const Bullet& bullet) override;

    std::vector<Handle<MagazineHoleHolder>> copyHoles(float forwardOffset) const;
    void placeTheMagazineBullet(const Template<>& model);
    void flip();
    void stepDrum();
    SceneObject& drum() const;
    SceneObject& labelHolder() const;

    void createProtector();
    void onProtectorDestroyed();

    // Movement and thieves (magazine_movement.cpp).
    void prepareMovement();
    void createThieves();
    void checkThieves();
    void wakeUp();
    void move();
    bool isHeldByThieves() const { return mobilityData.hasThiefStickman && !_areThievesDead; }

    Handle<Text> _numberText; // its parent is shown and hidden with it
    Template<> _defaultMagazineBulletTemplate;
    Template<> _fullEffect;
    Handle<MagazineCreator> _magazineCreator;
    bool _enableDoubleSide = false;
    float _oppositeSideOffset = 0;
    bool _enableDoubleDepth = false;
    float _depthOffset = 0;
    std::vector<Handle<MagazineHoleHolder>> _bulletPoints;

    MagazineProtection _protectorData;
    Handle<MagazineSO> _magazineSo;
    Handle<SceneObject> _weapon;
    std::vector<Handle<Thief>> _thieves;
    std::vector<Vec3> _thievesTargetPositions;
    Vec3 _initialMagazineScale, _initialMagazinePosition; // the drum's, before a protector shrank it
    Tween _rotateTween, _rotateSequence, _labelPunch, _wakeDelay;
    int _bulletIndex = 0; // chambers filled
    float _walkSpeed = 0;
    bool _isActive = false;
    bool _isBlockActive = false;
    bool _canMove = false;
    bool _moveDirectionChanged = false;
    bool _areThievesDead = false;
    bool _isRotated = false;
    bool _hasTakeTheAnyBullet = false;
};

} // namespace ys
