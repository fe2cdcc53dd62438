/*
 * Runs a button that can be paid in several ways and keeps its look in step with what the player
 * can afford. A routine started on enabling calls RefreshStatus again and again; that picks a
 * status, and setStatus stores it, redraws through Refresh and signals the change. OnClick checks
 * Validate, decides the status afresh and branches to one payment method, which takes the payment
 * and fires onSuccess. Usage counters are fetched by tag at each use, while IsVideoInProgress
 * turns clicks away until the video has called back.
 */
#include "ui/buttons/ui_base_video_button.h"

#include "engine/canvas/button.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "framework/save/encrypted_database.h"
#include "framework/util/app_utility.h"
#include "platform/log.h"
#include "progress/inventory/inventory_items.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/records/inventory_so.h"
#include "progress/records/life_time_event_so.h"
#include "run/levels/data_so.h"
#include "services/ads/ads_manager.h"
#include "services/publisher/marlune.h"

namespace ys {

REGISTER(UIBaseVideoButton);

namespace {

std::string formatted(const std::string& format, const std::string& value) {
    // A blank format shows the bare value.
    return trim(format).empty() ? value : formatText(format, value);
}

bool hasVideo() {
    // With no manager registered there is simply no video, so the button can refresh before the
    // ads service is there.
    const auto ads = AdsManager::registeredInstance();
    return ads && ads->hasRewardedVideo();
}

} // namespace

void UIBaseVideoButton::StatusReferenceData::fields(Fields& f) {
    f("status", status)("targetObjects", targetObjects);
}

void UIBaseVideoButton::fields(Fields& f) {
    f("_useCustomValidate", _useCustomValidate)("_useCost", _useCost)("_costTextFormat", _costTextFormat);
    f("_useRewardedVideo", _useRewardedVideo)("_rewardedAdCategory", _rewardedAdCategory);
    f("_rewardedAdSource", _rewardedAdSource)("_rewardedRequestReason", _rewardedRequestReason);
    f("_useSkipit", _useSkipit)("_skipItCost", _skipItCost)("_skipItTextFormat", _skipItTextFormat);
    f("_limitDataTag", _limitDataTag)("_enableRewardedLimit", _enableRewardedLimit)("_rewardedLimit", _rewardedLimit);
    f("_enableSkipItLimit", _enableSkipItLimit)("_skipItLimit", _skipItLimit);
    f("_sendMoneyTransactionEvent", _sendMoneyTransactionEvent)("_moneyTransactionSource", _moneyTransactionSource);
    f("_lifeTimeEventSo", _lifeTimeEventSo)("_dataSo", _dataSo)("_button", _button);
    f("_costText", _costText)("_skipItText", _skipItText)("_statusReferenceDatas", _statusReferenceDatas);
}

/// Looked up at each use, because the end of a level removes all records.
auto UIBaseVideoButton::GetRewardedButtonData() const {
    return _lifeTimeEventSo->GetOrCreateRewardedButtonData(trim(_limitDataTag).empty() ? object().name()
                                                                                       : _limitDataTag);
}

void UIBaseVideoButton::onEnable() {
    addListener(Events::SHOP_SKIPIT_TICKET_USE, &UIBaseVideoButton::RefreshStatus);
    _button->onClick.add(this, &UIBaseVideoButton::OnClick);
    // Stops a routine left from an earlier enabling, so that two never poll side by side.
    _statusRoutine.stop();
    _statusRoutine = start(watchStatus());
}

void UIBaseVideoButton::onDisable() {
    removeListener(Events::SHOP_SKIPIT_TICKET_USE, &UIBaseVideoButton::RefreshStatus);
    if (_button) _button->onClick.remove(this, &UIBaseVideoButton::OnClick);
    DisableAllStatus();
}

Routine UIBaseVideoButton::watchStatus() {
    // Whatever the host sets during the frame of enabling, such as Cost, is in place for the first
    // pass.
    co_await endOfFrame();
    for (;;) {
        // While a video runs, a pass takes two seconds instead of one; the refresh is put off, not
        // skipped.
        if (IsVideoInProgress) co_await seconds(1);
        RefreshStatus();
        co_await seconds(1);
    }
}

void UIBaseVideoButton::SetRewardedProperties(RewardedAdCategory category, RewardedAdSource source,
                                              std::string requestReason) {
    _rewardedAdCategory = category;
    _rewardedAdSource = source;
    _rewardedRequestReason = std::move(requestReason);
}

void UIBaseVideoButton::ResetLimits() {
    const auto usage = GetRewardedButtonData();
    usage->skipItUsage = usage->rewardedUsage = 0;
    EncryptedDatabase::SaveGame();
    RefreshStatus();
}

void UIBaseVideoButton::DisableAllStatus() {
    // A target that is already gone when the button is disabled is passed over.
    for (const auto& row : _statusReferenceDatas)
        for (const auto& target : row.targetObjects)
            if (target) target->setActive(false);
}

bool UIBaseVideoButton::canPayWithMoney() const {
    // With _useCost on, a Cost of 0 passes for any balance that is not negative.
    return _useCost && Cost <= InventoryManager::money();
}

bool UIBaseVideoButton::canPayWithTickets() const {
    const auto usage = GetRewardedButtonData();
    // With a price of 2 and a limit of 3, a player who holds 2 tickets passes at a usage of 2 and
    // fails at 3.
    return _useSkipit && InventoryManager::skipItCount() >= _skipItCost &&
           (!_enableSkipItLimit || usage->skipItUsage < _skipItLimit);
}

bool UIBaseVideoButton::isVideoLimitReached() const {
    // A limit of 0 that is switched on rules videos out from the start, since 0 >= 0.
    return _enableRewardedLimit && GetRewardedButtonData()->rewardedUsage >= _rewardedLimit;
}

// The first match wins: money, then tickets, then a video. Once the video limit is reached the
// button falls back to the money look, and Validate then turns it off unless something else can
// pay.
void UIBaseVideoButton::RefreshStatus() {
    if ((_useCustomValidate && (!onCustomValidate || onCustomValidate())) || canPayWithMoney())
        return setStatus(VideoStatus::SoftCurrency);
    if (!_useRewardedVideo) return;
    if (canPayWithTickets()) return setStatus(VideoStatus::SkipIt);
    if (isVideoLimitReached()) return setStatus(VideoStatus::SoftCurrency);
    setStatus(hasVideo() ? VideoStatus::Ads : VideoStatus::NoAvailableAds);
}

void UIBaseVideoButton::setStatus(VideoStatus status) {
    // The new status is stored before OnStatusChanged runs, so the Refresh in there already draws
    // it.
    OnStatusChanged(std::exchange(_status, status), status);
}

void UIBaseVideoButton::OnStatusChanged(VideoStatus oldStatus, VideoStatus newStatus) {
    Refresh();
    onStatusChanged(oldStatus, newStatus);
}

bool UIBaseVideoButton::Validate() {
    if ((_useCustomValidate && onCustomValidate && onCustomValidate()) || canPayWithMoney()) return true;
    return _useRewardedVideo && (canPayWithTickets() || (hasVideo() && !isVideoLimitReached()));
}

void UIBaseVideoButton::Refresh() {
    if (!object().activeSelf()) return;
    // An object listed in several rows ends up as its last row sets it, so list it under one
    // status only.
    for (const auto& row : _statusReferenceDatas)
        for (const auto& target : row.targetObjects) target->setActive(row.status == _status);

    // Rounded down before it is shortened: a cost of 99.9 is passed on as 99.
    if (_costText)
        _costText->setText(formatted(_costTextFormat, AppUtility::AbbreviateNumber(std::floor(float(Cost)))));
    std::shared_ptr<ItemSaveData> tickets;
    if (_skipItText && InventoryManager::HasInventoryItem<SkipitTicketItemSO>(tickets))
        _skipItText->setText(tickets->IsUnlimited() ? "∞" : formatted(_skipItTextFormat, toText(tickets->ValueInt())));
    _button->setInteractable(Validate());
}

void UIBaseVideoButton::OnClick() {
    if (IsVideoInProgress || !Validate()) return;
    if (!_useRewardedVideo) {
        onSuccess(VideoStatus::SoftCurrency);
        return Refresh();
    }
    // The status on show may be a second old.
    RefreshStatus();
    switch (_status) {
    case VideoStatus::SoftCurrency: return payWithMoney();
    case VideoStatus::Ads: return payWithVideo();
    case VideoStatus::NoAvailableAds: return;
    case VideoStatus::SkipIt: return payWithTickets();
    }
    // Each status returns above, so only a value outside the enum gets here.
    throw std::out_of_range("UIBaseVideoButton: unknown status");
}

void UIBaseVideoButton::payWithMoney() {
    // A custom check can lead to the money status without the money to match, so the balance is
    // tested again before the charge.
    if (Cost > InventoryManager::money()) return;
    InventoryManager::addMoney(-float(Cost));
    // Sent after the charge, because the event carries the balance that is left.
    if (_sendMoneyTransactionEvent)
        Marlune::Transaction("money", _dataSo->level, -toInt64(float(Cost)), toInt64(InventoryManager::money()),
                             _moneyTransactionSource);
    onSuccess(VideoStatus::SoftCurrency);
    Refresh();
}

// The video ends in one of three callbacks, and each clears IsVideoInProgress. Only a watched
// video counts against the limit, on the usage record that was fetched at the click.
void UIBaseVideoButton::payWithVideo() {
    const auto onWatched = guarded(this, [this, usage = GetRewardedButtonData()] {
        IsVideoInProgress = false;
        ++usage->rewardedUsage;
        // Saved before the signal, so the use is on record whatever the host does next.
        EncryptedDatabase::SaveGame();
        Refresh();
        onSuccess(VideoStatus::Ads);
    });
    // The outcome is only a view of its text. Both calls below pass string literals, which outlive
    // the callback.
    const auto giveUp = [this](std::string_view outcome) {
        return guarded(this, [this, outcome] {
            IsVideoInProgress = false;
            _button->setInteractable(true);
            Log::info("[{}::OnClick] Rewarded video has {}!", object().name(), outcome);
        });
    };
    // The status routine keeps running and may turn the button on again during the video;
    // IsVideoInProgress is what stops a second click then.
    _button->setInteractable(false);
    IsVideoInProgress = true;
    AdsManager::instance()->showRewardedVideo(_rewardedAdCategory, _rewardedAdSource, _rewardedRequestReason, onWatched,
                                              giveUp("failed"), giveUp("been skipped"));
}

void UIBaseVideoButton::payWithTickets() {
    const auto usage = GetRewardedButtonData();
    // The host hears of the success before the tickets are taken, so a count that it reads in its
    // handler is still the old one.
    onSuccess(VideoStatus::SkipIt);
    ++usage->skipItUsage;
    InventoryManager::decreaseSkipitTicket(_skipItCost);
}

} // namespace ys
