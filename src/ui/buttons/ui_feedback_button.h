#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "framework/audio/audio_fx.h"
#include "popups/tutorial/tutorial_selectable.h"

namespace ys {

class Button;

/// Answers a button's click with a punch, a vibration and a sound, each if asked for, and then passes the click on.
class UIFeedbackButton : public Component, public ITutorialSelectable {
public:
    void fields(Fields& f) override;
    RectTransform& rectTransform() const override;

    Signal<> onClick;

private:
    void onAwake() override;
    void onEnable() override;
    void onDisable() override;
    void click();

    Handle<Button> _customButton; // in place of the one on its own object
    bool _enableSound = false;
    AudioFX _audioFX = AudioFX::UIButtonClick;
    bool _enableAnimation = false;
    Handle<SceneObject> _customAnimationTarget;
    float _animationPower = 0.15f;
    float _animationDuration = 0.25f; // seconds
    bool _enableHaptic = false;
    Handle<Button> _button;
    Tween _tweener;
};

} // namespace ys
