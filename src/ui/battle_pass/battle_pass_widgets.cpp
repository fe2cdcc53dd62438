/*
 * Holds the pass button of the menu, the score bar and the tooltip. The button follows the pass
 * state through events and feeds its time text from a countdown that it owns. The score bar sends
 * both fixed and animated values through showScore, so the text and the image move together. The
 * tooltip replaces its running tweens on each show, which lets messages follow each other at any
 * moment.
 */
#include "ui/battle_pass/battle_pass_widgets.h"

#include "engine/canvas/button.h"
#include "engine/canvas/layout.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/tween/transform_tweens.h"
#include "popups/battle_pass/battle_pass_popup.h"
#include "run/flow/game_state.h"

namespace ys {

REGISTER(UIBattlePassButton);
REGISTER(BattlePassScoreProgress);
REGISTER(BattlePassToolTip);

void UIBattlePassButton::fields(Fields& f) {
    f("_parent", _parent)("_passButton", _passButton)("_statusText", _statusText)("_timeText", _timeText);
}

void UIBattlePassButton::onEnable() {
    _passButton->onClick.add(this, [] { BattlePassPopup::RequestPopup(); });
    addListener(Events::ON_BATTLEPASS_STATE_CHANGED, &UIBattlePassButton::update);
    // Any state other than Menu hides the button; coming back to Menu runs the full update again,
    // because the pass state may rule out showing it.
    addListener(Events::ON_GAME_STATE_CHANGED, [this](GameState state) {
        if (state == GameState::Menu)
            update(BattlePassManager::instance()->BattlePassState());
        else
            _passButton->object().setActive(false);
    });
}

// The events only report changes, so the state that already holds at the start has to be read
// once.
void UIBattlePassButton::onStart() {
    update(BattlePassManager::instance()->BattlePassState());
}

void UIBattlePassButton::onDisable() {
    if (_passButton) _passButton->onClick.removeAll(this);
    removeAllListeners();
    if (_countDown) _countDown->stop();
}

// None hides the button and stops the countdown. Completed changes only the status text here, and
// leaves the button's visibility and the countdown as they were.
void UIBattlePassButton::update(BattlePassState state) {
    if (state == BattlePassState::None) {
        _passButton->object().setActive(false);
        if (_countDown) _countDown->stop();
    } else if (state != BattlePassState::Completed) {
        const BattlePassData& pass = BattlePassManager::instance()->BattlePassData();
        _passButton->object().setActive(true);
        // Notice counts down to the start of the pass, the other running states to its finish.
        // Replacing the optional's value destroys the previous countdown.
        _countDown.emplace(state == BattlePassState::Notice ? pass.startTimestamp : pass.finishTimestamp, *this, this);
    }
    _statusText->setText(enumName(state));
    Layout::rebuildNow(*_parent);
}

void UIBattlePassButton::onCountdownTick(const std::string& date) {
    _timeText->setText(date);
}

void UIBattlePassButton::onCountdownEnd() {
    _timeText->setText("Completed!");
}

void BattlePassScoreProgress::fields(Fields& f) {
    f("_levelText", _levelText)("_progressText", _progressText);
    f("_progressImage", _progressImage)("_progressBoundary", _progressBoundary);
}

void BattlePassScoreProgress::setInitData(int displayLevel, int currentValue, int maxValue) {
    // A count still running would overwrite the values set here on its next step.
    _countTween.kill();
    _levelText->setText(toText(displayLevel));
    showScore(float(currentValue), maxValue);
}

void BattlePassScoreProgress::updateProgress(float current, int min, int max) {
    // An empty range counts as full, which also avoids a division by zero. With 50 in 0..200 the
    // share is 0.25, and a boundary from -100 to 300 then puts the image at x = 0.
    const float share = max > min ? clamp01((current - float(min)) / float(max - min)) : 1;
    const auto [minX, maxX] = _progressBoundary;
    _progressImage->setAnchoredPosition({minX + share * (maxX - minX), _progressImage->anchoredPosition().y});
}

void BattlePassScoreProgress::updateProgressAnimative(int currentLevel, int currentValue, int maxValue) {
    countScore(currentLevel, 0, currentValue, maxValue);
}

void BattlePassScoreProgress::updateProgressLevelUp(int currentLevel, int nextLevel, int currentValue, int maxValue,
                                                    Action onComplete) {
    // The old level number stays until the bar is full; the caller's action runs after the new
    // number is set, and may be empty.
    countScore(currentLevel, currentValue, maxValue, maxValue).onComplete([this, nextLevel, onComplete] {
        _levelText->setText(toText(nextLevel));
        if (onComplete) onComplete();
    });
}

void BattlePassScoreProgress::showScore(float value, int maxValue) {
    _progressText->setText(formatText("{0}/{1}", toInt(value), maxValue));
    updateProgress(value, 0, maxValue);
}

// setInitData kills the previous count and shows the starting value at once. Keeping the new tween
// in _countTween is what allows the next call to kill it.
Tween BattlePassScoreProgress::countScore(int level, int from, int to, int maxValue) {
    setInitData(level, from, maxValue);
    const auto show = [this, maxValue](float value) { showScore(value, maxValue); };
    return _countTween = tweenValue(this, float(from), float(to), 1, show).ease(Ease::Linear);
}

void BattlePassToolTip::fields(Fields& f) {
    f("_container", _container)("_toolTipText", _toolTipText)("_lifeTime", _lifeTime);
}

void BattlePassToolTip::show(std::string message, const SceneObject& pivotPoint) {
    _container->setPosition(pivotPoint.position());
    _container->setActive(true);
    _toolTipText->setText(std::move(message));
    // The box must take the size of the new text before it scales up.
    Layout::rebuildNow(*_container);
    // A shrink left running from hide would end by switching off the box that is being shown
    // again.
    _scaleDownTween.kill();
    _scaleUpTween.rewindAndKill();
    // The fixed starting scale is needed because hide leaves the box at half size.
    _scaleUpTween = tweenScale(*_container, 1.f, 0.2f).from(Vec3(0.05f)).ease(Ease::OutBack);
    _hideTween.kill();
    // The earlier delay is killed so that each message gets its full time: with a _lifeTime of 2,
    // a message shown 1.5 seconds after another would otherwise vanish after 0.5 seconds.
    _hideTween = delayedCall(this, _lifeTime, [this] { hide(); });
}

void BattlePassToolTip::hide() {
    _scaleDownTween.kill();
    _scaleDownTween = tweenScale(*_container, 0.5f, 0.2f).ease(Ease::InBack).onComplete([box = _container] {
        box->setActive(false);
    });
}

} // namespace ys
