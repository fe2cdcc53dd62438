// Buttons for trying out a rising sound and the vibrations.

#include "devtools/panel_buttons.h"
#include "engine/canvas/button.h"
#include "engine/content/fields.h"
#include "engine/tween/tween.h"
#include "framework/audio/audio_pitcher.h"
#include "framework/haptics/haptic_manager.h"
#include "ui/menus/base_ui_manager.h"

namespace ys {

/// Plays a counter's ticking, whose pitch follows a tween.
class UIAudioTestCanvas : public UIBaseMenuCanvas<UIMenuType> {
public:
    // The base class registers its own fields first; without that call they would be missing from
    // what content can set.
    void fields(Fields& f) override {
        UIBaseMenuCanvas::fields(f);
        f("_animationType", _animationType)("_initialValue", _initialValue)("_targetValue", _targetValue);
        f("_animationDuration", _animationDuration)("_interval", _interval)("_currentRatio", _currentRatio);
        f("_completeRatio", _completeRatio)("_audioTestBtn", _audioTestBtn);
    }
    void onAudioAction() { playCounterAudioTestSFX(); }

    void menuWillAppear() override {}
    void menuDidAppear() override {}
    void menuWillDisappear() override {}
    void menuDidDisappear() override {}

private:
    // The manager may be absent, for instance when this canvas is opened by itself, and then its
    // set-up is skipped.
    void onAwake() override {
        UIBaseMenuCanvas::onAwake();
        if (const auto manager = UIManager::instance()) manager->initalize();
    }
    void onStart() override {
        // Made here and not with the member, since its arguments are stored fields that content
        // may change. It must exist before the button is wired, because the tween's callbacks use
        // it without a check.
        _audioPitcher.emplace(AudioFX::Gameover, _initialValue, _targetValue, _interval);
        if (_audioTestBtn) _audioTestBtn->onClick.add(this, &UIAudioTestCanvas::onAudioAction);
    }
    // A second press kills the running tween first, so that two never drive the pitcher at once.
    // With the defaults the value runs from 0.5 to 1.0, and divided by the target of 1.5 the
    // pitcher gets about 0.33 up to 0.67. The target must therefore not be zero.
    void playCounterAudioTestSFX() {
        _tweenerSoundFX.kill();
        _tweenerSoundFX = tweenValue(this, lerpUnclamped(_initialValue, _targetValue, _currentRatio),
                                     lerpUnclamped(_initialValue, _targetValue, _completeRatio), _animationDuration,
                                     [this](float value) { _audioPitcher->play(value / _targetValue); })
                              .ease(_animationType)
                              .onKill([this] { _audioPitcher->reset(); });
    }

    Ease _animationType = Ease::OutCubic;
    float _initialValue = 0.5f, _targetValue = 1.5f; // pitches
    float _animationDuration = 3, _interval = 0.05f; // seconds
    // Where the tween starts and ends on the way from _initialValue to _targetValue. Values above
    // 1 overshoot: 1.2 would end at 0.5 + 1.2 * 1 = 1.7.
    float _currentRatio = 0, _completeRatio = 0.5f;
    Handle<Button> _audioTestBtn;
    std::optional<AudioPitcher> _audioPitcher;
    Tween _tweenerSoundFX;
};
REGISTER(UIAudioTestCanvas);

class HapticTest : public Component {
public:
    void fields(Fields& f) override { f("_feedbackButtons", _feedbackButtons)("_repeatButton", _repeatButton); }
    // The number is cast without a check, so each button's amount in content has to be the value
    // of a HapticFeedbackType.
    void onClick(int feedbackId) { HapticManager::Feedback(HapticFeedbackType(feedbackId)); }
    void onClick_Repeat() { HapticManager::Repeat(HapticFeedbackType::FeedbackRigid, 10, 0.5f); }

private:
    void onAwake() override {
        bindAmounts(this, _feedbackButtons, [this](int feedbackId) { onClick(feedbackId); });
        if (_repeatButton) _repeatButton->onClick.add(this, &HapticTest::onClick_Repeat);
    }

    std::vector<AmountButton> _feedbackButtons;
    Handle<Button> _repeatButton;
};
REGISTER(HapticTest);

} // namespace ys
