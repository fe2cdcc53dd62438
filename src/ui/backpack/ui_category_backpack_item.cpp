/*
 * Holds what the backpack's cards have in common: they follow the pet, ultimate and year events
 * while enabled, open the shared popup and pass on a claimed reward. A click on the view button
 * shows the popup that GetItemPopupBuilder() returns, and buildPopup() fills in its common parts.
 * ItemPopup must be set before that. The card's state decides whether a success of the rewarded
 * button counts.
 */
#include "ui/backpack/ui_category_backpack_item.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "framework/events/events.h"
#include "services/analytics/analytics_manager.h"
#include "ui/backpack/navigation_item_popup.h"
#include "ui/widgets/ui_timer.h"

namespace ys {

void UICategoryBackpackItem::fields(Fields& f) {
    // The base class adds its own fields, which would be left out without this call.
    UICategoryContentItem::fields(f);
    f("_iconImage", _iconImage)("_viewButton", _viewButton)("_rewardedButton", _rewardedButton);
    f("_levelBadge", _levelBadge)("_uiTimer", _uiTimer)("_descriptionTextObject", _descriptionTextObject);
    f("_titleTextObjects", _titleTextObjects);
}

void UICategoryBackpackItem::onEnable() {
    addListener(Events::ON_PET_EQUIP, &UICategoryBackpackItem::OnPetEquip);
    addListener(Events::ON_PET_UNEQUIP, &UICategoryBackpackItem::OnPetUnequip);
    addListener(Events::ON_PET_LEVEL_UPGRADE, &UICategoryBackpackItem::OnPetUpgraded);
    addListener(Events::ON_ULTIMATE_EQUIP, &UICategoryBackpackItem::OnUltimateEquip);
    addListener(Events::ON_ULTIMATE_UNEQUIP, &UICategoryBackpackItem::OnUltimateUnequip);
    addListener(Events::ON_ULTIMATE_LEVEL_UPGRADE, &UICategoryBackpackItem::OnUltimateUpgraded);
    addListener(Events::ON_PERMANENTLY_YEAR_ADDED, &UICategoryBackpackItem::OnPermanentlyYearAdded);
    _viewButton->onClick.add(this, &UICategoryBackpackItem::OnViewButtonClicked);
    _rewardedButton->onSuccess.add(this, &UICategoryBackpackItem::OnRewardedButtonSuccess);
    _rewardedButton->onStatusChanged.add(this, &UICategoryBackpackItem::OnRewardedButtonStatusChanged);
    // Makes up for the events that passed while the card was disabled and had no listeners.
    Refresh();
}

void UICategoryBackpackItem::onDisable() {
    removeAllListeners();
    _viewButton->onClick.removeAll(this);
    _rewardedButton->onSuccess.removeAll(this);
    _rewardedButton->onStatusChanged.removeAll(this);
}

void UICategoryBackpackItem::setTitle(const std::string& title) {
    for (const auto& label : _titleTextObjects) label->setText(title);
}

const std::string& UICategoryBackpackItem::Description() const {
    return _descriptionTextObject->text();
}

void UICategoryBackpackItem::setDescription(std::string description) {
    _descriptionTextObject->setText(std::move(description));
}

Sprite UICategoryBackpackItem::Icon() const {
    return _iconImage->sprite();
}

void UICategoryBackpackItem::setIcon(Sprite icon) {
    _iconImage->setSprite(icon);
}

void UICategoryBackpackItem::setLevel(int level) {
    // A level of 0 or below hides the badge, though the number is still written to it.
    _levelBadge->object().setActive(level > 0);
    _levelBadge->setLevel(level);
}

void UICategoryBackpackItem::EnableTimer(DateTime startTime, DateTime finishTime) {
    if (!object().activeInHierarchy()) return; // the card is refreshed when it comes on
    _uiTimer->object().setActive(true);
    _uiTimer->Initialize(startTime, finishTime);
}

void UICategoryBackpackItem::DisableTimer() {
    _uiTimer->object().setActive(false);
}

void UICategoryBackpackItem::OnViewButtonClicked() {
    GetItemPopupBuilder().Show(true);
}

void UICategoryBackpackItem::OnRewardedButtonSuccess(VideoStatus /*status*/) {
    // The state may have changed since the button was pressed, and only a card that still offers
    // its reward may be claimed.
    if (State() == UICategoryContentItemState::Rewarded) claim();
}

void UICategoryBackpackItem::OnRewardedButtonStatusChanged(VideoStatus /*oldStatus*/, VideoStatus newStatus) {
    // Reported only when the status changes to this value, and only for cards that are offering a
    // reward.
    if (newStatus == VideoStatus::NoAvailableAds && State() == UICategoryContentItemState::Rewarded)
        AnalyticsManager::eventAdIsNotReady("WeaponsTab", "backpack");
}

// Returns the popup unshown, so that the caller can add buttons and a close action before Show().
// Builder() has to come first, as it clears what the previous card set.
NavigationItemPopup& UICategoryBackpackItem::buildPopup(std::string title, std::string description, int level,
                                                        std::string_view levelTitle) {
    Handle<UIStatsShower> stats;
    ItemPopup->Builder()
        .SetIcon(Icon())
        .SetBigIcon(Icon())
        .SetTitle(std::move(title))
        .SetDescription(std::move(description))
        .SetLevel(level, levelTitle)
        .EnableStatsShower(stats);
    // The rows are filled in a later call, once the caller has finished its chain. The handle is
    // captured by copy because the local one is gone by then, and the link drops the call if the
    // list is destroyed first.
    delayedCall(this, 0, [this, stats] {
        // The list is shared by all cards and still holds the last rows. Clearing it here also
        // means that two builds in quick succession do not double them.
        stats->DestroyItems();
        fillStats(*stats);
    }).link(stats);
    return *ItemPopup;
}

} // namespace ys
