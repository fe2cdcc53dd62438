/*
 * Shows loading progress, a random tip and a spinner, and fades the whole screen in and out. Each
 * activation resets the display. Later setProgress calls store the value and pass old and new to
 * OnProgressChanged, which tweens the bar and the text; the mini screen adds a punch to that.
 * Fill, text, fade and punch each have a tween handle, and the old tween is killed before a new
 * one starts, so that two never write the same value.
 */
#include "framework/loading/loading_screen.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/text/text.h"
#include "engine/tween/transform_tweens.h"
#include "framework/loading/scene_manager.h"
#include "progress/season/season_manager.h"

namespace ys {

REGISTER(TipsSO);
REGISTER(LoadingScreen);
REGISTER(MiniLoadingScreen);

void TipsSO::fields(Fields& f) {
    f("list", list);
}

void LoadingScreen::fields(Fields& f) {
    f("_type", _type)("_enableSeasonTheme", _enableSeasonTheme)("_seasonType", _seasonType)("_tipsSo", _tipsSo);
    f("_canvasGroup", _canvasGroup)("_progressBar", _progressBar)("_progressImage", _progressImage);
    f("_progressText", _progressText)("_tipsText", _tipsText)("_spinner", _spinner)("_spinSpeed", _spinSpeed);
    f("_progressDuration", _progressDuration)("_transitionDuration", _transitionDuration);
}

// The season matters only for a screen with its season theme enabled; any other serves every
// season.
bool LoadingScreen::serves(LoadingScreenType type, SeasonType season) const {
    return _type == type && (!_enableSeasonTheme || _seasonType == season);
}

// The tweens go first, or one left from the last showing would write its old progress over the
// reset. _progress is set directly so that the return to 0 is not animated.
void LoadingScreen::onEnable() {
    _progressImageTweener.kill();
    _progressTextTweener.kill();
    _progress = 0;
    if (_progressImage) _progressImage->setFillAmount(0);
    if (_progressText) showPercentage(0);
    if (_tipsSo && _tipsText && !_tipsSo->list.empty()) _tipsText->setText(Random::pick(_tipsSo->list));
}

void LoadingScreen::onUpdate() {
    // Unscaled time keeps the spinner turning while game time is slowed or stopped.
    if (_spinner) _spinner->rotate({0, 0, -_spinSpeed * Time::unscaledDelta()});
}

void LoadingScreen::setEnableProgress(bool enable) {
    _enableProgress = enable;
    if (_progressBar) _progressBar->setActive(enable);
}

void LoadingScreen::setProgress(float progress) {
    const float previous = std::exchange(_progress, clamp01(progress));
    OnProgressChanged(previous, _progress);
}

void LoadingScreen::OnProgressChanged(float oldValue, float newValue) {
    // Smaller steps are already stored by setProgress but start no tween.
    if (std::abs(newValue - oldValue) < 0.01f) return;
    if (_progressImage) {
        _progressImageTweener.kill();
        _progressImageTweener = tweenValue(*this, _progressImage->fillAmount(), newValue, _progressDuration,
                                           [this](float fill) { _progressImage->setFillAmount(fill); });
    }
    if (_progressText) {
        _progressTextTweener.kill();
        // Starts from the fraction last shown, not from the old target. If the text has reached
        // 45% on its way to 80% when 1 arrives, it goes on from 45%.
        _progressTextTweener = tweenValue(*this, _fakeProgress, newValue, _progressDuration,
                                          [this](float fraction) { showPercentage(fraction); });
    }
}

void LoadingScreen::showPercentage(float fraction) {
    _fakeProgress = fraction;
    _progressText->setText(formatText("{0:0}%", fraction * 100));
}

// SetActive leaves alpha at 1, and fade sets it to 0 within the same call. Without a canvas group
// the screen simply appears, and the returned tween is empty.
Tween LoadingScreen::FadeIn() {
    SetActive(true);
    return _canvasGroup ? fade(0, 1) : Tween();
}

Tween LoadingScreen::FadeOut() {
    // The object stays active until the fade ends, since switching it off at once would hide the
    // fade.
    if (_canvasGroup) return fade(1, 0).onComplete([this] { object().setActive(false); });
    SetActive(false);
    return {};
}

Tween LoadingScreen::fade(float from, float to) {
    _transitionTweener.kill();
    _canvasGroup->alpha = from;
    _transitionTweener =
        tweenValue(*this, from, to, _transitionDuration, [this](float alpha) { _canvasGroup->alpha = alpha; });
    return _transitionTweener;
}

void LoadingScreen::SetActive(bool toggle) {
    _transitionTweener.kill();
    if (_canvasGroup) _canvasGroup->alpha = toggle ? 1 : 0;
    object().setActive(toggle);
}

void MiniLoadingScreen::OnProgressChanged(float oldValue, float newValue) {
    LoadingScreen::OnProgressChanged(oldValue, newValue);
    // Rewinding restores the scale before the next punch; a punch cut short would otherwise leave
    // the bar at a wrong size for the next to start from. The punch also follows steps too small
    // for the base class to animate.
    _punchTweener.rewindAndKill();
    if (_progressBar) _punchTweener = punchScale(*_progressBar, Vec3(0.2f), 0.33f, 10, 1);
}

} // namespace ys
