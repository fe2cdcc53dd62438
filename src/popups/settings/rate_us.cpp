/*
 * Asks for a star rating and acts on the answer. The popup keeps the chosen number, and its
 * buttons log the outcome, send an event and close it. RateUsManager listens for the rated event
 * on its own, so the two share nothing but that event and its star count.
 */
#include "popups/settings/rate_us.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "framework/save/encrypted_database.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "run/levels/data_so.h"
#include "services/analytics/event_sinks.h"

namespace ys {

REGISTER(UIRateUsStar);
REGISTER(UIRateUsPopup);
REGISTER(RateUsManager);

void UIRateUsStar::fields(Fields& f) {
    f("_onImage", _onImage);
}

void UIRateUsStar::setChecked(bool isChecked) {
    _onImage->object().setActive(isChecked);
}

void UIRateUsPopup::fields(Fields& f) {
    BaseRewardedPopup::fields(f);
    f("_stars", _stars)("_rateButton", _rateButton)("_closeButton", _closeButton);
}

void UIRateUsPopup::onAwake() {
    BaseRewardedPopup::onAwake();
    _rateButton->onClick.add(this, &UIRateUsPopup::onRatePressed);
    _closeButton->onClick.add(this, &UIRateUsPopup::onClosePressed);
    // Each handler captures its own number, counting from 1 in list order, so _stars must be
    // listed from the lowest star to the highest.
    for (int number = 1; const auto& star : _stars)
        star->getComponent<Button>()->onClick.add(this, [this, number = number++] { onStarClicked(number); });
}

void UIRateUsPopup::show(Action onComplete, Action onSkipped) {
    BaseRewardedPopup::show(std::move(onComplete), std::move(onSkipped));
    // Clears the choice of an earlier showing and disables the rate button until a star is picked.
    onStarClicked(0);
    dispatchEvent(Events::RATE_US_SHOWED, 0);
    AppEvents::logEvent("rate_us_showed");
}

void UIRateUsPopup::onStarClicked(int starNumber) {
    _currentStars = starNumber;
    _rateButton->setInteractable(starNumber > 0);
    // Choosing 3 checks indexes 0, 1 and 2 and unchecks the rest.
    for (int index = 0; const auto& star : _stars) star->setChecked(index++ < starNumber);
}

void UIRateUsPopup::onRatePressed() {
    Log::info("[Rate Us] Rated: {}", _currentStars);
    AppEvents::logEvent(formatText("rate_us_rated_{0}", _currentStars));
    dispatchEvent(Events::RATE_US_RATED, _currentStars);
    hide(BasePopupCloseReason::PLAYER_CLOSE);
}

void UIRateUsPopup::onClosePressed() {
    Log::info("[Rate Us] Not Rated");
    dispatchEvent(Events::RATE_US_NOT_RATED, 0);
    AppEvents::logEvent("rate_us_not_rated");
    hide(BasePopupCloseReason::PLAYER_CLOSE);
}

void RateUsManager::fields(Fields& f) {
    f("_dataSO", _dataSO);
}

void RateUsManager::onEnable() {
    addListener(Events::RATE_US_RATED, &RateUsManager::onRated);
}

void RateUsManager::onRated(int stars) {
    Log::info("[RateUsManager::onRated] star value: {}", stars);
    // Four and five stars open the store; three or fewer do not, and isRated then stays as it was.
    if (stars > 3)
        showStore();
    else
        Log::info("[Rate Us] Not opening store page");
}

void RateUsManager::showStore() {
    const std::string address = Settings::getString("storeAddress");
    Log::info("[Rate Us] Android Opening store page: {}", address);
    // With no address set no page opens, yet the player still counts as having rated.
    if (!address.empty()) Links::open(address);
    ratedSoDoNotShowThisPopupAgain();
}

void RateUsManager::ratedSoDoNotShowThisPopupAgain() {
    _dataSO->isRated = true;
    // Saved at once, since the player may be leaving for the store page and might not return.
    EncryptedDatabase::SaveGame();
}

} // namespace ys
