/*
 * Shows the wear of an ice block from the share of health that the base class reports to
 * onProgress. Above half health each report deepens the cracks on the whole cube. From half down
 * the cube gives way to its fractured model, whose pieces are thrown off from the highest to the
 * lowest. The puddle grows with every report, and each tween is killed before its successor
 * starts, so two never write the same value.
 */
#include "engine/animation/blend_shapes.h"
#include "engine/content/fields.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/material_tweens.h"
#include "framework/audio/audio_player.h"
#include "framework/remote/remote_keys.h"
#include "framework/remote/remote_service.h"
#include "track/effects/fractured_object.h"
#include "track/magazines/magazine_protector_controller.h"

#include <algorithm>

namespace ys {

/// A block of ice round a magazine. It cracks through the first half of its health and crumbles from the top through
/// the second, while a puddle spreads below it.
class IceProtector : public MagazineProtectorController {
public:
    void fields(Fields& f) override {
        MagazineProtectorController::fields(f);
        f("_normalObject", _normalObject)("_waterObject", _waterObject)("_fracturedObject", _fracturedObject);
    }

private:
    static constexpr float changeSeconds = 0.15f;

    float getHealth() const override {
        // The fallback is 25 hits, since a bullet costs one health; a custom health set on the
        // protector bypasses this value.
        return float(RemoteService::getInt(RemoteKeys::magazine_protected_ice_health_integer, 25));
    }

    void onGetHit(const Bullet& bullet, int firePower) override {
        MagazineProtectorController::onGetHit(bullet, firePower);
        AudioPlayer::PlaySFX(AudioFX::IceCubeHit);
    }

    void onProgress(float percent) override {
        // The base class reports zero or less only once, so the breaking sound can't repeat.
        if (percent <= 0) AudioPlayer::PlaySFX(AudioFX::IceCube);
        const float wear = 1 - percent;
        // With 0.75 left, wear is 0.25 and the cracks stand at 0.5. With 0.3 left, crumble gets
        // 0.4. Exactly 0.5 already goes to crumble with a share of 0, which swaps the models but
        // throws nothing.
        if (percent > 0.5f)
            crack(wear * 2);
        else if (_fracturedObject)
            crumble((0.5f - percent) * 2);
        // The floor of 20 gives even an untouched block a small puddle.
        melt(clamp(wear * 100, 20.f, 100.f));
    }

    void crack(float amount) {
        _crackTweener.kill();
        _crackTweener =
            tweenMaterialFloat(_normalObject, _normalObject->material(), "_CrackValue", amount, changeSeconds)
                .ease(Ease::Linear);
    }

    void crumble(float share) {
        _crackTweener.kill();
        _normalObject->object().setActive(false);
        _fracturedObject->object().setActive(true);
        // Sorted once only: thrown pieces change height, and _explodedCount is an index into this
        // first order.
        if (_sortedFractures.empty()) {
            _sortedFractures = _fracturedObject->FractureList();
            std::ranges::stable_sort(_sortedFractures, std::greater(),
                                     [](const auto& piece) { return piece->position().y; });
        }
        const int total = int(_sortedFractures.size());
        // Rounding up makes any wear past half cost a piece: of 10 pieces, a share of 0.32 makes 4
        // due, and if 3 are gone one more is thrown. The clamp covers health that drops below
        // zero.
        for (const int due = clamp(ceilToInt(share * float(total)), 0, total); _explodedCount < due; ++_explodedCount)
            if (const auto piece = _sortedFractures[_explodedCount]) _fracturedObject->ExplodeSingle(*piece);
    }

    void melt(float weight) {
        _waterTweener.kill();
        _waterTweener =
            tweenValue(_waterObject, _waterObject->weight(0), weight, changeSeconds, [water = _waterObject](float now) {
                water->setWeight(0, now);
                water->setWeight(1, now);
            }).ease(Ease::Linear);
    }

    Handle<MeshRenderer> _normalObject; // the whole cube
    Handle<BlendShapes> _waterObject;
    Handle<FracturedObject> _fracturedObject;

    std::vector<Handle<RigidBody>> _sortedFractures; // highest first
    int _explodedCount = 0;
    Tween _crackTweener, _waterTweener;
};

REGISTER(IceProtector);

} // namespace ys
