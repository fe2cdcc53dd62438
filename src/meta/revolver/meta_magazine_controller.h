#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/template.h"
#include "framework/singletons/singleton.h"
#include "meta/revolver/meta_magazine_bullet.h"
#include "meta/widgets/transform_tween_helper.h"

namespace ys {

class MagazineLockChain;
class MetaSO;
class RectTransform;

enum class MetaMagazineControllerState { None, Reloading, Battle };

/// The revolver's cylinder: shows the saved bullets in their slots, and has the animations of loading and of a shot.
/// It stands far from the world and is seen through a camera of its own. Durations and delays are seconds.
class MetaMagazineController : public BaseSingleton<MetaMagazineController> {
public:
    struct StateTransformData {
        MetaMagazineControllerState state = MetaMagazineControllerState::None;
        TransformData transformData;

        void fields(Fields& f);
    };

    void fields(Fields& f) override;

    MetaMagazineControllerState State() const { return _state; }
    /// Changes the state, but not the pose.
    void setState(MetaMagazineControllerState state);
    /// Gives the move to the state's pose; none when it has no pose.
    Tween SetState(MetaMagazineControllerState state, float duration);
    void SetStateImmediately(MetaMagazineControllerState state) { SetState(state, 0).complete(); }

    /// Of the saved ones, loaded or not.
    int BulletCount() const;
    Handle<MetaMagazineBullet> CreateBullet(MetaMagazineBulletType type, SceneObject& parent) const;
    /// Shows the record's bullet above the cylinder, ready to be loaded.
    Handle<MetaMagazineBullet> AddBullet(std::shared_ptr<MagazineSaveData> record);
    /// Saves new normal bullets, as many as fit, and puts them into their slots at once.
    void grantLoadedBullets(int count);
    Handle<MetaMagazineBullet> GetBullet(int slotId) const;
    Handle<MetaMagazineBullet> GetRandomBullet() const;
    Handle<SceneObject> GetSlotById(int id) const;
    /// Only the model: the record is the caller's to remove.
    void RemoveBullet(MetaMagazineBullet& bullet);

    Tween PlayCreateAnimation(MetaMagazineBullet& bullet, float duration, float delay = 0);
    /// None when there is no such slot.
    Tween PlayLoadAnimation(MetaMagazineBullet& bullet, int slotId, float duration, float delay = 0);
    Tween PlayUnloadAnimation(MetaMagazineBullet& bullet, float duration, float delay = 0);
    /// On to the next slot.
    Tween PlayRotateMagazine(float duration, float delay = 0);
    Tween PlayFullyRotateMagazine(float duration, float delay = 0);
    Tween PlayPunchBackMagazine(float duration, float delay = 0);
    /// The bullet appears in the world, behind the cylinder's picture, and flies to the target.
    Tween PlayShootBullet(MetaMagazineBullet& bullet, Vec3 targetPosition, float duration, float delay = 0);
    /// Spins three turns, and on until the bullet is at the top.
    Routine SelectBullet(Handle<MetaMagazineBullet> bullet);

    void ToggleLock(bool locked);
    Routine WaitForLockChain();

private:
    void onStart() override;
    void onLateUpdate() override;
    void toggleSelection(bool show);
    Tween turnBy(float degrees, float duration, float delay);

    Handle<MetaSO> _metaSo;
    Template<MetaMagazineBullet> _bulletPrefab;
    Template<MagazineLockChain> _lockChainPrefab;
    Handle<RectTransform> _magazineRenderTextureTransform; // shots start behind its pivot
    Handle<SceneObject> _magazineTransform;
    Handle<SceneObject> _createNodeTransform;
    Handle<SceneObject> _selectionTransform;
    std::vector<Handle<SceneObject>> _magazineSlots;
    Vec3 _selectionOffset, _lockChainOffset, _shootBulletOffset;
    float _shootBulletDistance = 10; // in front of the main camera, where a shot starts
    std::vector<StateTransformData> _transformDatas;
    AnimationCurveVector3 _shootAnimationCurve;

    MetaMagazineControllerState _state = MetaMagazineControllerState::None;
    Tween _poseTween;
    bool _isSelectionShown = false;
    Handle<MagazineLockChain> _lockChain;
    std::vector<Handle<MetaMagazineBullet>> _createdBullets;
};

} // namespace ys
