/*
 * Shows shields as a row of icons, as small pictures that shrink and destroy themselves, and as
 * two full-screen panels. Each panel holds its running tween in _sequence, ends the old one when
 * shown again, and fades out when the new one completes.
 */
#include "meta/battle/ui_shield_effects.h"

#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/tween/transform_tweens.h"
#include "progress/settlement/meta_so.h"

namespace ys {

/// A row of icons for the shields that the player had when it was enabled, filled from the right.
class UIShieldShower : public Component {
public:
    void fields(Fields& f) override {
        f("_metaSo", _metaSo)("_shieldImage", _shieldImage)("_passiveShieldSprite", _passiveShieldSprite);
    }

    // Rebuilds the whole row. The first icon needs the most shields and the last needs one, so
    // with a maximum of 3 and one shield held, the icons for 3 and 2 turn passive and the last
    // stays lit.
    void Refresh() {
        // Destroyed at once, so that old and new icons never share the row.
        for (const auto& image : std::exchange(_images, {})) image->object().destroyImmediately();
        for (int needed = MetaSO::maxShields; needed > 0; --needed) {
            _images.push_back(instantiate(_shieldImage, &object()));
            if (_metaSo->currentShieldCount < needed) _images.back()->setSprite(_passiveShieldSprite);
        }
    }

private:
    void onEnable() override { Refresh(); }

    Handle<MetaSO> _metaSo;
    Template<Image> _shieldImage;
    Sprite _passiveShieldSprite;
    std::vector<Handle<Image>> _images;
};

REGISTER(UIShieldShower);
REGISTER(UIShieldEffectController);
REGISTER(UIShieldBroke);
REGISTER(UIShieldCollected);

void UIShieldEffectController::fields(Fields& f) {
    f("_shieldEffectPrefab", _shieldEffectPrefab);
}

// The returned handle is good only until the shrinking ends, when the picture destroys itself.
Handle<SceneObject> UIShieldEffectController::Create(Vec2 screenPosition, float duration, float size) {
    const auto effect = instantiate(_shieldEffectPrefab, &object());
    effect->setPosition({screenPosition, 0});
    effect->setLocalScale(size);
    tweenScale(*effect, 0, duration).ease(Ease::InBack).onComplete([effect] { effect->destroy(); });
    return effect;
}

void UIShieldEffectController::Clear() {
    for (const auto& effect : object().children()) effect->destroy();
}

void UIShieldBroke::fields(Fields& f) {
    UIPanel::fields(f);
    f("_iconAnimator", _iconAnimator)("_iconObject", _iconObject)("_textObject", _textObject);
    f("_textObjectScaleDuration", _textObjectScaleDuration)("_breakAnimationDelay", _breakAnimationDelay);
    f("_brokenShieldDuration", _brokenShieldDuration);
}

// The break swaps the icon for its two halves. They lie beside it, and the animator's first state hides them again.
void UIShieldBroke::OnShow() {
    // Killed without completing, so that the old run's FadeOut does not close the new show.
    _sequence.kill();
    _iconAnimator->play("Whole", 0.f);
    _iconObject->object().setActive(true);
    // With the default times the break comes at 0.75 s, while the text is still landing; the text
    // lands at 1 s and the panel starts to fade at 2.25 s.
    _sequence = sequence(this)
                    .append(tweenScale(*_textObject, 1, _textObjectScaleDuration).from(Vec3(2)).ease(Ease::InCubic))
                    .insertCallback(_breakAnimationDelay, [this] { _iconAnimator->setTrigger("Break"); })
                    .appendInterval(_brokenShieldDuration)
                    .onComplete([this] { FadeOut(); });
}

// Call it after the panel is shown, as OnShow makes the sequence. The wait ends when the fade-out
// begins, not when it is over.
Routine UIShieldBroke::WaitForCompletion() {
    co_await _sequence;
}

void UIShieldCollected::fields(Fields& f) {
    UIPanel::fields(f);
    f("_iconObject", _iconObject);
}

void UIShieldCollected::OnShow() {
    // Rewinding first brings the icon back to its resting scale, so that a punch cut short does
    // not become the base of the next.
    _sequence.rewindAndKill();
    _sequence = punchScale(*_iconObject, Vec3(1.5f), 1).link(this).onComplete([this] { FadeOut(); });
}

} // namespace ys
