/*
 * Drives a backpack card for one weapon from the player's current year. Setting the weapon looks
 * up its year and titles the card, and Refresh then derives state, icon and description from that
 * year on every run. Claiming the offer closes it in the BackpackSO that stateOfYear reads, and
 * adds permanent years.
 */
#include "ui/backpack/ui_category_weapon_item.h"

#include "engine/core/format.h"
#include "framework/remote/remote_service.h"
#include "progress/definitions/game_data.h"
#include "progress/definitions/weapon_so.h"
#include "progress/eras/casual_manager.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/records/backpack_so.h"
#include "services/analytics/analytics_manager.h"
#include "ui/backpack/item_widgets.h"

namespace ys {

REGISTER(UICategoryWeaponItem);

namespace {

// The tests run from best to worst, so a reached year is Active even while an offer is open. If
// yearsPerWeapon is 10 and the current year 1995, an offer makes the weapon of 2000 Rewarded, as
// 1995 + 10 covers it, but not that of 2010.
UICategoryContentItemState stateOfYear(int year) {
    using enum UICategoryContentItemState;
    const BackpackSO& backpack = InventoryManager::backpackSo();
    const int current = InventoryManager::getYearAtLevel();
    if (current >= year) return Active;
    if (backpack.weaponOfferEnabled && current + GameData::yearsPerWeapon >= year) return Rewarded;
    return year > backpack.lastSeenWeaponYear ? Locked : Deactive;
}

} // namespace

void UICategoryWeaponItem::fields(Fields& f) {
    UICategoryBackpackItem::fields(f);
    f("_fireRateSprite", _fireRateSprite)("_fireRangeSprite", _fireRangeSprite)("_firePowerSprite", _firePowerSprite);
}

void UICategoryWeaponItem::setWeaponSO(Handle<WeaponSO> weapon) {
    _weaponSo = weapon;
    Initialize();
}

void UICategoryWeaponItem::Initialize() {
    if (!_weaponSo) return;
    _weaponYear = GameData::getYearByWeaponData(_weaponSo);
    setTitle(formatText("Year {0}", _weaponYear));
    Refresh();
}

void UICategoryWeaponItem::Refresh() {
    if (!_weaponSo) return;
    setState(stateOfYear(_weaponYear));
    const bool isLocked = State() == UICategoryContentItemState::Locked;
    setIcon(isLocked ? _weaponSo->maskSprite : _weaponSo->iconSprite);
    setDescription(isLocked ? formatText("Reach\n<color=white>{0} year</color>", _weaponYear) : "");
    // Weapons have no level, and a value that is not above 0 keeps the badge hidden.
    setLevel(-1);
}

void UICategoryWeaponItem::OnViewButtonClicked() {
    AnalyticsManager::eventWithParams("weapon_stats_clicked", {{"clicked_weapon_year", toText(_weaponYear)}});
    UICategoryBackpackItem::OnViewButtonClicked();
}

void UICategoryWeaponItem::claim() {
    // The flag is not tied to one weapon, so clearing it ends the offer for every weapon card at
    // its next Refresh.
    InventoryManager::backpackSo().weaponOfferEnabled = false;
    InventoryManager::addMoreYearAsPermanent(
        RemoteService::getInt(RemoteKeys::gun_year_offer_rewarded_popup_value_integer, 10));
}

NavigationItemPopup& UICategoryWeaponItem::GetItemPopupBuilder() {
    // A year without an era gives an empty popup title.
    const EraJsonData* era = CasualManager::instance()->GetEraByYear(_weaponYear);
    return buildPopup(era ? era->title : "", Description(), _weaponYear, "YEAR");
}

void UICategoryWeaponItem::fillStats(UIStatsShower& stats) const {
    const auto add = [&](std::string title, Sprite icon, float value) {
        stats.CreateItem().Builder().SetTitle(std::move(title)).SetIcon(icon).SetValue(formatText("+{0:0.##}", value));
    };
    // Fire rate and fire range share this one number.
    const float points = float(InventoryManager::getBaseWeaponFireRateAndRange(_weaponYear));
    add("Fire Rate", _fireRateSprite, points);
    add("Fire Range", _fireRangeSprite, points);
    add("Fire Power", _firePowerSprite, InventoryManager::getBaseFirePower(_weaponYear));
}

} // namespace ys
