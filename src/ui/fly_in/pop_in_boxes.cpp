/*
 * Slides counter boxes in from the side, counts their number to a new value and slides them out
 * after a pause. On start the order handler passes itself to the boxes among its children; a box
 * then asks it for a slot before it appears and leaves the handler's list once it has slid out.
 * The treasure box follows the score event: it tries popIn(), and if that is refused it sets the
 * number at once and extends the stay.
 */
#include "ui/fly_in/pop_in_boxes.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/rect_transform.h"
#include "engine/content/fields.h"
#include "engine/input/screen.h"
#include "engine/text/text.h"
#include "engine/tween/transform_tweens.h"
#include "framework/events/events.h"
#include "framework/util/app_utility.h"
#include "progress/stats/instant_data.h"

namespace ys {

REGISTER(UIMetaCurrencyOrderHandler);
REGISTER(UITreasureBox);

namespace {
constexpr float referenceRatio = 0.4864865f;
constexpr float slotHeight = 120;
constexpr float slideDistance = 300;
constexpr float slideSeconds = 0.5f;
} // namespace

void UIMetaCurrencyOrderHandler::fields(Fields& f) {
    f("_initPosition", _initPosition);
}

void UIMetaCurrencyOrderHandler::onStart() {
    for (const auto& box : getComponentsInChildren<IMetaCurrencyOrderHandler>()) box->initHandler(*this);
}

void UIMetaCurrencyOrderHandler::updateActiveStatus(Handle<RectTransform> box, bool visible) {
    // A repeated call adds no second entry, since the size of the list decides the next slot.
    if (!visible)
        std::erase(_activeList, box);
    else if (std::ranges::count(_activeList, box) == 0)
        _activeList.push_back(box);
}

bool UIMetaCurrencyOrderHandler::setHeight(RectTransform& box) const {
    if (std::ranges::count(_activeList, Handle<RectTransform>(box)) > 0) return false;
    // With two boxes listed and a ratio of 1, the next one goes 240 below _initPosition.
    box.setAnchoredPosition(_initPosition - Vec2(0, getScreenRatio() * float(_activeList.size()) * slotHeight));
    return true;
}

float UIMetaCurrencyOrderHandler::getScreenRatio() {
    // A screen of 1080 by 1920 gives 0.5625 / 0.4864865, about 1.16, so slots lie about 139 apart
    // and a slide covers about 347.
    return Screen::size().x / Screen::size().y / referenceRatio;
}

void UIPopInBox::fields(Fields& f) {
    f("_container", _container);
}

void UIPopInBox::onStart() {
    _container->object().setActive(false);
}

bool UIPopInBox::popIn(float value) {
    // Has to come before the box is listed, since setHeight() refuses a listed box, and before its
    // place is read below as the end of the slide.
    if (!_handler || !_handler->setHeight(*_container)) return false;
    SceneObject& box = _container->object();
    _initLocalPosition = box.localPosition();
    _targetLocalPosition = _initLocalPosition + Axis::right * slideDistance * _handler->getScreenRatio();
    box.setLocalPosition(_targetLocalPosition);
    _handler->updateActiveStatus(_container, true);
    box.setActive(true);

    // Counts from the number last shown: after 200, a new value of 250 runs through the 50 between
    // them.
    _currencyTextTweener = tweenValue(this, _shownValue, value, 1, [this](float step) { showNumber(step); });
    _shownValue = value;
    tweenLocalMove(box, _initLocalPosition, slideSeconds).ease(Ease::OutBack);
    planSlideOut();
    return true;
}

void UIPopInBox::showAtOnce(float value) {
    _currencyTextTweener.kill();
    _shownValue = value;
    showNumber(value);
}

void UIPopInBox::showNumber(float value) {
    _label->setText(AppUtility::AbbreviateNumber(std::trunc(value)));
}

void UIPopInBox::stayLonger() {
    if (!_closeTweener) return;
    _closeTweener.kill();
    // While the slide-in still runs, it is left to finish; otherwise the box returns to its rest
    // in half the usual time.
    if (!isTweening(_container->object())) tweenLocalMove(_container->object(), _initLocalPosition, slideSeconds / 2);
    planSlideOut();
}

void UIPopInBox::planSlideOut() {
    // The box stays listed through the wait and the slide, so popIn() refuses it until both are
    // over.
    _closeTweener = tweenLocalMove(_container->object(), _targetLocalPosition, slideSeconds);
    _closeTweener.delay(3).ease(Ease::InBack).link(this).onComplete([this] {
        _handler->updateActiveStatus(_container, false);
        _container->object().setActive(false);
    });
}

void UITreasureBox::fields(Fields& f) {
    UIPopInBox::fields(f);
    f("_treasureText", _label);
}

void UITreasureBox::onStart() {
    // Sets the number from which the next count starts; it doesn't bring the box in.
    UIPopInBox::onStart();
    // By then the run's stats have been cleared.
    delayedCall(this, 0.1f, [this] { showAtOnce(float(InstantData::leaderboardScore())); });
}

void UITreasureBox::onEnable() {
    addListener(Events::ON_LEADERBOARD_SCORE_CHANGED, &UITreasureBox::onScoreChanged);
}

void UITreasureBox::onScoreChanged() {
    const float score = float(InstantData::leaderboardScore());
    if (popIn(score)) return;
    showAtOnce(score);
    stayLonger();
}

} // namespace ys
