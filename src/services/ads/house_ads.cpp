/*
 * Draws the game's own advertisements and keeps the clock of the full-screen card. `HouseAd` steps
 * through a list of creatives, and both the card and the banner build on its `showNext`. The card
 * only records how long it was open and whether a button was pressed; it does not hide itself, so
 * its owner has to read `isDismissed` and `isWatched` and act on them. The banner runs a loop that
 * changes the creative at a fixed interval.
 */
#include "services/ads/house_ads.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "engine/text/text.h"
#include "engine/tween/transform_tweens.h"

namespace ys {

REGISTER(AdCard);
REGISTER(HouseBanner);

void HouseAd::Creative::fields(Fields& f) {
    f("title", title)("text", text)("picture", picture)("color", color);
}

void HouseAd::fields(Fields& f) {
    f("_creatives", _creatives)("_title", _title)("_text", _text)("_picture", _picture)("_tinted", _tinted)("_link",
                                                                                                            _link);
}

void HouseAd::onAwake() {
    _link->onClick.add(this, [this] {
        showNext();
        if (onClicked) onClicked();
    });
}

// Wraps round the list: three creatives appear as 0, 1, 2, 0. An empty list leaves the widgets as
// they are.
void HouseAd::showNext() {
    if (_creatives.empty()) return;
    const Creative& creative = _creatives[_next++ % _creatives.size()];
    _title->setText(creative.title);
    _text->setText(creative.text);
    _picture->setSprite(creative.picture);
    _tinted->setColor(creative.color);
    // Stops a pop still under way, or two tweens would drive the same scale after a quick second
    // tap.
    killTweens(_picture->object());
    tweenScale(_picture->object(), 1, 0.35f).from(Vec3(0.5f)).ease(Ease::OutBack).unscaled();
}

void AdCard::fields(Fields& f) {
    HouseAd::fields(f);
    f("_countdown", _countdown)("_hint", _hint)("_progress", _progress)("_timer", _timer)("_rays", _rays)("_stage",
                                                                                                          _stage);
    f("_skipButton", _skipButton)("_closeButton", _closeButton)("_collectButton", _collectButton);
    f("_waitText", _waitText)("_rewardWaitText", _rewardWaitText)("_doneText", _doneText)("_rewardDoneText",
                                                                                          _rewardDoneText);
}

void AdCard::onAwake() {
    HouseAd::onAwake();
    // The three buttons do the same thing. Whether the reward is due follows from `isWatched`, not
    // from the button.
    for (const auto& button : {_skipButton, _closeButton, _collectButton})
        button->onClick.add(this, [this] { _isDismissed = true; });
}

void AdCard::open(bool isRewarded, float seconds) {
    _isRewarded = isRewarded;
    _isDismissed = false;
    _elapsed = 0;
    _duration = seconds;
    object().setActive(true);
    showNext();
    // Drawn at once, so a reused card does not show the end of its previous run.
    showProgress();
}

void AdCard::onUpdate() {
    // The clock stops on dismissal, so a card skipped early can never turn into a watched one
    // while its owner is still reading it.
    if (!_isDismissed) _elapsed += Time::unscaledDelta();
    _rays->setLocalEulerAngles({0, 0, -14 * _elapsed});
    // Sways between -4 and 4, one full swing taking about 3.5 s (2π / 1.8).
    _stage->setLocalEulerAngles({0, 0, 4 * std::sin(1.8f * _elapsed)});
    showProgress();
}

void AdCard::showProgress() {
    const bool watched = isWatched();
    _timer->setActive(!watched);
    // Rounded up, so 4.2 s left reads 5, and 0 appears only when the time is over.
    _countdown->setText(toText(ceilToInt(std::max(_duration - _elapsed, 0.f))));
    // The test also avoids dividing by zero, since a duration of 0 counts as watched from the
    // start.
    _progress->setFillAmount(watched ? 1 : _elapsed / _duration);
    _hint->setText(_isRewarded ? (watched ? _rewardDoneText : _rewardWaitText) : (watched ? _doneText : _waitText));
    // A rewarded card offers skip, then collect. A plain one has no button until the end, then
    // close.
    _skipButton->object().setActive(_isRewarded && !watched);
    _collectButton->object().setActive(_isRewarded && watched);
    _closeButton->object().setActive(!_isRewarded && watched);
}

void HouseBanner::fields(Fields& f) {
    HouseAd::fields(f);
    f("_background", _background)("_height", _height)("_fixedWidth", _fixedWidth)("_interval", _interval);
}

void HouseBanner::setAdaptive(bool adaptive) {
    RectTransform& rect = _background->rectTransform();
    rect.setSizeDelta({adaptive ? float(Screen::width()) : _fixedWidth, rect.sizeDelta().y});
}

void HouseBanner::setBackground(Color color) {
    _background->setColor(color);
}

void HouseBanner::onEnable() {
    start(rotate());
}

// A tap does not restart the wait, so a creative brought up by a tap may be replaced soon after.
Routine HouseBanner::rotate() {
    for (;;) {
        showNext();
        co_await realSeconds(_interval);
    }
}

} // namespace ys
