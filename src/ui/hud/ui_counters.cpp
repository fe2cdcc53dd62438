/*
 * Keeps the numbers of the counters current. UICounter writes countText() to the label on start,
 * on later enables and whenever the event that a box subscribes to in listen() arrives. The boxes
 * supply the count, the event and the content key of the label.
 */
#include "ui/hud/ui_counters.h"

#include "engine/content/fields.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "framework/events/events.h"
#include "framework/util/app_utility.h"
#include "progress/eras/casual_manager.h"
#include "progress/inventory/inventory_manager.h"

namespace ys {

REGISTER(UIMoneyBox);
REGISTER(UISkipitBox);
REGISTER(UICollectedBulletBox);
REGISTER(UICollectedRocketBox);
REGISTER(UIMoneyHolder);
REGISTER(UIMetaHolder);
REGISTER(UIBulletHolder);
REGISTER(UIRocketHolder);

void UICounter::onStart() {
    _isInit = true;
    refresh();
}

void UICounter::onEnable() {
    // The first enable comes before onStart(), which does the first refresh. Later enables update
    // the label right away, without waiting for an event.
    if (_isInit) refresh();
    listen();
}

void UICounter::refresh() {
    _label->setText(countText());
}

void UIMoneyBox::fields(Fields& f) {
    f("_moneyText", _label);
}

std::string UIMoneyBox::countText() const {
    return AppUtility::AbbreviateNumber(InventoryManager::money());
}

void UIMoneyBox::listen() {
    addListener(Events::ON_MONEY_CHANGED, &UIMoneyBox::refresh);
}

void UISkipitBox::fields(Fields& f) {
    f("_textObject", _label);
}

std::string UISkipitBox::countText() const {
    // Unlimited use takes precedence, whatever the count is.
    return InventoryManager::isSkipItUnlimited() ? "∞" : toText(InventoryManager::skipItCount());
}

void UISkipitBox::listen() {
    addListener(Events::SHOP_SKIPIT_TICKET_USE, &UISkipitBox::refresh);
}

void UICollectedBox::fields(Fields& f) {
    // Bullet boxes read their label from this key too.
    f("_collectedRocketText", _label);
}

void UICollectedBox::onStart() {
    UICounter::onStart();
    // Checked on start only, after the label has been filled.
    if (CasualManager::IsMetaLocked()) object().setActive(false);
}

void UICollectedBox::listen() {
    // Sent by both the bullet and the rocket spawner, so either one refreshes both boxes.
    addListener(Events::ON_UI_COLLECTED_ROCKET_BULLET, &UICollectedBox::refresh);
}

std::string UICollectedBulletBox::countText() const {
    return toText(InventoryManager::getCurrentBulletCount());
}

std::string UICollectedRocketBox::countText() const {
    return toText(InventoryManager::getCurrentRocketCount());
}

} // namespace ys
