// The two crates that a magazine may be packed in.
#include "engine/animation/animator.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/text.h"
#include "engine/tween/transform_tweens.h"
#include "framework/audio/audio_player.h"
#include "framework/pools/object_pooler.h"
#include "framework/remote/remote_keys.h"
#include "framework/remote/remote_service.h"
#include "progress/definitions/theme_assets.h"
#include "run/bullets/bullet.h"
#include "track/effects/rope_ragdoll.h"
#include "track/magazines/magazine_protector_controller.h"

#include <algorithm>

namespace ys {

/// A wooden crate that swells at each hit and bursts open.
class BoxProtector : public MagazineProtectorController {
public:
    void fields(Fields& f) override {
        MagazineProtectorController::fields(f);
        f("_animatorController", _animatorController)("_destroyParticle", _destroyParticle);
    }

private:
    // Taken before any hit has scaled the crate, as the size from which each swelling is measured.
    void onAwake() override { _initScale = _animatorController->object().localScale(); }
    float getHealth() const override {
        return float(RemoteService::getInt(RemoteKeys::magazine_protected_box_health_integer, 10));
    }

    // Three cases by the share left: zero opens the crate, a part makes it swell, and a full share
    // does nothing, so a report of 1 stays silent.
    void onProgress(float percent) override {
        if (percent <= 0) {
            if (_destroyParticle) _destroyParticle->play();
            AudioPlayer::PlaySFX(AudioFX::WoodDoorDestroy);
            _animatorController->setTrigger("open");
        } else if (percent < 1) {
            AudioPlayer::PlaySFX(AudioFX::WoodDoorHit);
            // Finishing the old pulse brings the crate back to its starting size; a new one begun
            // halfway would swing back to a swollen size.
            _scaleTweener.completeAndKill();
            _scaleTweener =
                tweenScale(_animatorController->object(), _initScale * 1.1f, 0.05f).loops(2, LoopType::Yoyo);
        }
    }

    Handle<Animator> _animatorController;
    Handle<ParticleSystem> _destroyParticle;
    Vec3 _initScale;
    Tween _scaleTweener;
};

/// A crate that ropes hold shut. They are shot off one by one, and then its sides fall open.
class RopeBoxProtector : public MagazineProtectorController {
public:
    struct HatchData {
        void fields(Fields& f) { f("obj", obj)("targetRotation", targetRotation); }

        Handle<SceneObject> obj;
        Vec3 targetRotation; // local angles when open
    };

    void fields(Fields& f) override {
        MagazineProtectorController::fields(f);
        f("_ropeRagdollTemplate", _ropeRagdollTemplate)("_progressObject", _progressObject)("_progressText",
                                                                                            _progressText);
        f("_hatchDatas", _hatchDatas)("_destroyObjects", _destroyObjects)("_ropes", _ropes)("_themes", _themes);
        f("_ropeFrequency", _ropeFrequency)("_center", _center);
    }

private:
    // How long a thrown piece of rope lives before it is destroyed.
    static constexpr float ropePieceSeconds = 2.5f;

    void onAwake() override {
        const Vec3 center = object().toWorld(_center);
        // showRopes() keeps the front of the list, so with the nearest first, the outermost ropes
        // are the first to go. The centre is turned into world space because the rope positions
        // are compared there.
        std::ranges::stable_sort(_ropes, {},
                                 [center](const auto& rope) { return glm::distance(rope->position(), center); });
        // Kept in a field so that pieces thrown later wear the same material as the ropes.
        _theme = _themes.at(Random::range(0, int(_themes.size()) - 1));
        for (const auto& rope : _ropes)
            if (const auto renderer = rope->getComponent<MeshRenderer>())
                renderer->setAllMaterials(_theme->ropeMaterial);
        showRopes(0);
    }

    float getHealth() const override { return 10; }

    void onGetHit(const Bullet& bullet, int firePower) override {
        // Rewinding returns the badge to its resting size before the next punch, so quick hits do
        // not add up.
        _tweener.rewindAndKill();
        _tweener = punchScale(*_progressObject, Vec3(0.2f), 0.33f);
        AudioPlayer::PlaySFX(AudioFX::RopeBoxHit);
        // Stored before the base class handles the hit, because throwRopePiece() starts its piece
        // here.
        _lastBulletHitPosition = bullet.object().position();
        ObjectPooler::Spawn("Particle/RopeBoxHit", _lastBulletHitPosition);
        MagazineProtectorController::onGetHit(bullet, firePower);
    }

    void onProgress(float percent) override {
        if (percent <= 0) return open();
        // Rounded up, so 0.4 left still reads 1.
        _progressText->setText(toText(ceilToInt(_currentHealth)));
        // The full count is at most one below the number of ropes; it is then scaled by the share
        // left and rounded up. With health() at 10, _ropeFrequency 2 and 4 ropes, 5 is held to 3;
        // a share of 0.5 gives 1.5 and so 2 ropes, and 0.1 still shows 1.
        const int count = ceilToInt(clamp(health() / float(_ropeFrequency), 0.f, float(_ropes.size()) - 1) * percent);
        // The first call has no earlier count and throws nothing; later, a change throws one piece
        // however many ropes it hides.
        if (_lastEnableCount && count != *_lastEnableCount) throwRopePiece();
        _lastEnableCount = count;
        showRopes(count);
    }

    // Reached at zero before the counts are compared, so it hides the ropes and throws the last
    // piece itself.
    void open() {
        _progressObject->setActive(false);
        showRopes(0);
        for (const auto& part : _destroyObjects) part->setActive(false);
        for (const HatchData& hatch : _hatchDatas)
            tweenLocalRotate(*hatch.obj, hatch.targetRotation, 0.5f).ease(Ease::OutBounce);
        throwRopePiece();
        AudioPlayer::PlaySFX(AudioFX::RopeBoxOpen);
    }

    // Sets every rope each time, so the count may go up or down; 0 hides them all.
    void showRopes(int count) {
        for (int i = 0; i < int(_ropes.size()); ++i) _ropes[i]->setActive(i < count);
    }

    void throwRopePiece() {
        const auto piece = instantiate(_ropeRagdollTemplate, _lastBulletHitPosition);
        piece->setMaterial(_theme->ropeMaterial);
        piece->ExplodeEffect(_lastBulletHitPosition);
        piece->object().destroy(ropePieceSeconds);
    }

    Template<RopeRagdoll> _ropeRagdollTemplate;
    Handle<SceneObject> _progressObject; // the number badge
    Handle<Text> _progressText;
    std::vector<HatchData> _hatchDatas;
    std::vector<Handle<SceneObject>> _destroyObjects;
    std::vector<Handle<SceneObject>> _ropes;     // once awake, the nearest to _center first
    std::vector<Handle<RopeBoxThemeSO>> _themes; // of several, the last is never drawn
    int _ropeFrequency = 1;                      // health to a rope
    Vec3 _center;

    Handle<RopeBoxThemeSO> _theme;
    std::optional<int> _lastEnableCount;
    Vec3 _lastBulletHitPosition;
    Tween _tweener;
};

REGISTER(BoxProtector);
REGISTER(RopeBoxProtector);

} // namespace ys
