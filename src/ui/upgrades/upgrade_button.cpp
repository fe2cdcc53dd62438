/*
 * Runs one upgrade tile that sells for money. The level and cost are drawn at the start and again
 * at each ON_UPGRADE event, while the availability is worked out at the start, on money changes
 * and in every update. A click passes the purchase to the inventory manager and redraws nothing
 * itself; the level follows with the event.
 */
#include "ui/upgrades/upgrade_button.h"

#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "framework/events/events.h"
#include "framework/haptics/haptic_manager.h"
#include "framework/util/app_utility.h"
#include "progress/inventory/inventory_manager.h"

namespace ys {

REGISTER(UpgradeButton);

void UpgradeButton::fields(Fields& f) {
    f("_upgradeType", _upgradeType)("_nameText", _nameText)("_levelNumber", _levelNumber)("_costText", _costText);
    f("_activeSprite", _activeSprite)("_passiveSprite", _passiveSprite)("_completed", _completed);
}

void UpgradeButton::onEnable() {
    addListener(Events::ON_MONEY_CHANGED, &UpgradeButton::showAvailability);
    // The event is not filtered by type, so an upgrade of another kind also gives the feedback and
    // a redraw.
    addListener(Events::ON_UPGRADE, [this] {
        HapticManager::Feedback(HapticFeedbackType::FeedbackSelection);
        showLevel();
    });
}

void UpgradeButton::onStart() {
    getComponent<Button>()->onClick.add(this, &UpgradeButton::buy);
    _nameText->setText(enumName(_upgradeType));
    showLevel();
    showAvailability();
}

void UpgradeButton::showAvailability() {
    // isAvailable() lets a subclass add a condition of its own.
    const bool buyable = InventoryManager::isUpgradable(_upgradeType) && !_completed && isAvailable();
    getComponent<Button>()->setInteractable(buyable);
    getComponent<Image>()->setSprite(buyable ? _activeSprite : _passiveSprite);
}

void UpgradeButton::showLevel() {
    _levelNumber->setText("Lv. " + toText(InventoryManager::getUpgradeLevel(_upgradeType)));
    _costText->setText(AppUtility::AbbreviateNumber(InventoryManager::getUpgradeCost(_upgradeType), true));
}

void UpgradeButton::buy() {
    if (_completed) return;
    HapticManager::Feedback(HapticFeedbackType::FeedbackMedium);
    InventoryManager::upgrade(_upgradeType, PaymentType::Money);
}

} // namespace ys
