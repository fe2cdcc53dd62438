/*
 * Drives the backpack cards of pets and ultimates: the state a card shows, what its buttons do and
 * what its popup offers. The shared base handles equipping, levelling and analytics, and asks the
 * derived card for the item's id, its selection and a reference to its saved level. Setting an
 * item runs Initialize, which looks up the era title before Refresh shows it. Equipping and
 * levelling write to the saved data, save the game and then dispatch an event. When they were
 * started from the popup, it is built again from the changed data.
 */
#include "ui/backpack/equipment_cards.h"

#include "engine/canvas/button.h"
#include "engine/core/format.h"
#include "framework/events/events.h"
#include "framework/save/encrypted_database.h"
#include "platform/device_clock.h"
#include "progress/definitions/pet_so.h"
#include "progress/eras/casual_manager.h"
#include "progress/inventory/inventory_manager.h"
#include "run/ultimates/ultimate_kinds.h"
#include "run/ultimates/ultimate_manager.h"
#include "services/analytics/analytics_manager.h"
#include "ui/backpack/navigation_item_popup.h"

namespace ys {

REGISTER(UICategoryPetItem);
REGISTER(UICategoryUltimateItem);

namespace {

std::string statusName(VideoStatus status) {
    return enumTable<VideoStatus>().nameOf(int(status));
}

// Returns a reference into the saved data, so a write through it is part of the next save. The
// lookup must yield a row, as the result is dereferenced unchecked.
PetSaveData& recordOf(const PetSO& pet) {
    return *InventoryManager::backpackSo().GetOrCreatePetSaveDataById(pet.id);
}

UltimateSaveData& recordOf(const BaseUltimateSO& ultimate) {
    return *InventoryManager::backpackSo().GetOrCreateUltimateSaveDataById(ultimate.id);
}

/// A row that reads `prefix` value `suffix`, with the next level's value where that differs.
UIStatsShowerItem& addStat(UIStatsShower& stats, std::string title, float value, float next,
                           std::string_view prefix = {}, std::string_view suffix = {}) {
    // The pattern leaves out needless decimals: 1.5 with the prefix "x" reads "x1.5", and 2 with
    // the suffix "m" reads "2m".
    const auto text = [&](float number) { return formatText("{0}{1:0.##}{2}", prefix, number, suffix); };
    UIStatsShowerItem& row = stats.CreateItem().Builder().SetTitle(std::move(title)).SetValue(text(value));
    // At the last level both numbers come from the same row, so they are equal and no comparison
    // appears.
    return next == value ? row : row.SetCompareValue(text(next));
}

/// Adds the row only for an ultimate whose levels are `Data`.
template <class Data, class Number>
void addStatOfKind(UIStatsShower& stats, const BaseUltimateSO& ultimate, int level, std::string title,
                   Number Data::*field, std::string_view prefix = {}, std::string_view suffix = {}) {
    // An ultimate may carry its levels through either of two bases, so both are tried. A failed
    // cast gives null, and the row is left out. The check must come before the static_cast below,
    // which is valid only for rows that really are `Data`.
    if (!dynamic_cast<const LevelledUltimateSO<Data>*>(&ultimate) &&
        !dynamic_cast<const LevelledUltimateSO<Data, WeaponEffectUltimateSO>*>(&ultimate))
        return;
    const auto at = [&](int row) { return float(static_cast<const Data&>(ultimate.bringUltimateData(row)).*field); };
    addStat(stats, std::move(title), at(level), at(level + 1), prefix, suffix);
}

} // namespace

void UICategoryEquipmentItem::fields(Fields& f) {
    UICategoryBackpackItem::fields(f);
    f("_button", _button);
}

void UICategoryEquipmentItem::onEnable() {
    UICategoryBackpackItem::onEnable();
    _button->onClick.add(this, &UICategoryEquipmentItem::OnButtonClicked);
}

void UICategoryEquipmentItem::onDisable() {
    UICategoryBackpackItem::onDisable();
    _button->onClick.removeAll(this);
}

// Clearing first keeps a card that is given another item from showing the earlier item's era when
// none matches.
void UICategoryEquipmentItem::findEra(std::string EraJsonData::*idOfEra) {
    _eraTitle.clear();
    for (const EraJsonData& era : CasualManager::instance()->EraJsonDatas())
        if (era.*idOfEra == itemId()) _eraTitle = era.title;
}

void UICategoryEquipmentItem::showOwnership(bool isClaimed, bool isOffered) {
    using enum UICategoryContentItemState;
    // The first match wins: a selected item shows as Equipped even if it is also claimed, and a
    // claimed one as Active even if it is still on offer.
    setState(isSelected() ? Equipped : isClaimed ? Active : isOffered ? Rewarded : Locked);
    setDescription(isOwned() ? "" : "Reach\n<color=white>" + _eraTitle + "</color>");
    setLevel(isOwned() ? savedLevel() : -1);
}

// The event name joins kind and action, such as "pet_equip". The details are taken by value, so
// putting the name in front leaves the caller's list unchanged.
void UICategoryEquipmentItem::report(std::string_view action, AnalyticsParams details) const {
    details.insert(details.begin(), {"name", itemId()});
    AnalyticsManager::eventWithParams(formatText("{0}_{1}", _kind, action), details);
}

std::string UICategoryEquipmentItem::claimStatusName() const {
    return statusName(_rewardedButton->Status());
}

void UICategoryEquipmentItem::OnViewButtonClicked() {
    report("stats_clicked");
    UICategoryBackpackItem::OnViewButtonClicked();
}

void UICategoryEquipmentItem::OnButtonClicked() {
    if (isOwned()) toggle("Backpack");
}

// The report comes first because equipping changes isSelected, which would turn "equip" into
// "unequip". The place tells a press on the card from one in the popup.
void UICategoryEquipmentItem::toggle(std::string place) {
    report(isSelected() ? "unequip" : "equip", {{"type", place}});
    isSelected() ? Unequip() : Equip();
}

void UICategoryEquipmentItem::addButtons(NavigationItemPopup& popup, std::optional<float> nextCost,
                                         RewardedAdCategory category, std::string reason) {
    popup.AddEquipButton(!isSelected(), guarded(this, [this] {
        // Building the popup again after the toggle makes its equip button offer the opposite
        // action.
        toggle("Popup");
        GetItemPopupBuilder().Show(false);
    }));
    // A missing cost means there is no further level, so the button gets the largest float as a
    // price that stands for none, the flag for the last level, and no callback.
    if (!nextCost) {
        popup.AddLevelUpButton(std::numeric_limits<float>::max(), itemId(), true);
        return;
    }
    popup.AddLevelUpButton(*nextCost, itemId(), false, guarded(this, [this](VideoStatus paid) { levelUp(paid); }))
        .SetLevelUpButtonRewardedProperties(category, RewardedAdSource::Shop, std::move(reason))
        .SetLevelUpButtonTransactionProperties(_kind + "_upgrade");
}

void UICategoryEquipmentItem::levelUp(VideoStatus paidWith) {
    // savedLevel returns a reference, so the increment writes straight into the saved record:
    // level 3 becomes 4, and 4 is also what the report carries. Saving comes before the
    // announcement, so listeners act on a level that is already stored.
    const int level = ++savedLevel();
    EncryptedDatabase::SaveGame();
    report("upgrade", {{"type", statusName(paidWith)}, {"upgradeLevel", toText(level)}});
    announceLevelUp();
    GetItemPopupBuilder().Show(false);
}

// Pets

void UICategoryPetItem::fields(Fields& f) {
    UICategoryEquipmentItem::fields(f);
    f("_fireRateSprite", _fireRateSprite);
}

const std::string& UICategoryPetItem::itemId() const {
    return _petSo->id;
}

bool UICategoryPetItem::isSelected() const {
    return InventoryManager::getCurrentPetSO() == _petSo;
}

int& UICategoryPetItem::savedLevel() const {
    return recordOf(*_petSo).level;
}

void UICategoryPetItem::announceLevelUp() {
    dispatchEvent(Events::ON_PET_LEVEL_UPGRADE, _petSo);
}

void UICategoryPetItem::setPetSO(Handle<PetSO> pet) {
    _petSo = pet;
    Initialize();
}

void UICategoryPetItem::Initialize() {
    if (!_petSo) return;
    // The era title must be found before Refresh, which puts it into the description.
    findEra(&EraJsonData::cannonId);
    setTitle(_petSo->jsonData ? _petSo->jsonData->name : "");
    setIcon(_petSo->sprite);
    _rewardedButton->SetRewardedProperties(RewardedAdCategory::Other, RewardedAdSource::Shop, "PetClaim");
    Refresh();
}

void UICategoryPetItem::Refresh() {
    if (_petSo) showOwnership(recordOf(*_petSo).isClaimed, recordOf(*_petSo).offerEnabled);
}

void UICategoryPetItem::Equip() {
    InventoryManager::backpackSo().selectedPetId = itemId();
    EncryptedDatabase::SaveGame();
    dispatchEvent(Events::ON_PET_EQUIP, _petSo);
}

void UICategoryPetItem::Unequip() {
    InventoryManager::backpackSo().selectedPetId.clear();
    EncryptedDatabase::SaveGame();
    dispatchEvent(Events::ON_PET_UNEQUIP, _petSo);
}

// The status of the rewarded button is read for the report before the purchase and the equipping
// change anything.
void UICategoryPetItem::claim() {
    report("claim", {{"type", claimStatusName()}, {"locationType", "Backpack"}});
    InventoryManager::purchaseThePetBy(_petSo);
    Equip();
}

NavigationItemPopup& UICategoryPetItem::GetItemPopupBuilder() {
    // A remote table may have no row for this pet.
    const auto& table = _petSo->jsonData;
    const int level = savedLevel();
    NavigationItemPopup& popup = buildPopup(table ? table->name : "", table ? table->description : "", level);
    // An unclaimed pet gets a popup without equip and level buttons.
    if (!recordOf(*_petSo).isClaimed) return popup;
    std::optional<float> nextCost;
    // With ten rows, a pet at level 9 is asked the cost of level 10, while one at level 10 has no
    // next cost. Without a table there is no cost either, so the pet counts as being at its last
    // level.
    if (table && level < int(table->levelDatas.size())) nextCost = table->GetLevelJsonDataByLevel(level + 1).cost;
    addButtons(popup, nextCost, RewardedAdCategory::Upgrade, "PetLevelUpgrade");
    return popup;
}

void UICategoryPetItem::fillStats(UIStatsShower& stats) const {
    // Without a table both levels give the pet's own fire rate, so the row shows no comparison.
    const auto rateAt = [this](int level) {
        return _petSo->jsonData ? _petSo->jsonData->GetLevelJsonDataByLevel(level).fireRate : _petSo->getFireRate();
    };
    addStat(stats, "Fire Rate", rateAt(savedLevel()), rateAt(savedLevel() + 1)).SetIcon(_fireRateSprite);
}

// Ultimates

const std::string& UICategoryUltimateItem::itemId() const {
    return _ultimateSo->id;
}

bool UICategoryUltimateItem::isSelected() const {
    return UltimateManager::instance()->selectedUltimateSO() == _ultimateSo;
}

int& UICategoryUltimateItem::savedLevel() const {
    return recordOf(*_ultimateSo).level;
}

void UICategoryUltimateItem::announceLevelUp() {
    dispatchEvent(Events::ON_ULTIMATE_LEVEL_UPGRADE, _ultimateSo);
}

// Returns a reference to the row itself, not a copy; GetItemPopupBuilder relies on this when it
// compares addresses.
const UltimateData& UICategoryUltimateItem::levelRow(int ahead) const {
    return _ultimateSo->bringUltimateData(savedLevel() + ahead);
}

void UICategoryUltimateItem::setUltimateSO(Handle<BaseUltimateSO> ultimate) {
    _ultimateSo = ultimate;
    Initialize();
}

void UICategoryUltimateItem::Initialize() {
    if (!_ultimateSo) return;
    findEra(&EraJsonData::ultimateId);
    setTitle(_ultimateSo->title);
    setIcon(_ultimateSo->icon);
    _rewardedButton->SetRewardedProperties(RewardedAdCategory::Booster, RewardedAdSource::Shop, "UltimateClaim");
    Refresh();
}

void UICategoryUltimateItem::Refresh() {
    if (!_ultimateSo) return;
    const UltimateSaveData& record = recordOf(*_ultimateSo);
    showOwnership(record.isUnlocked(), record.offerEnabled);
    // The saved number is brought into the range of DateTime before the cooldown is added. A use
    // at 12:00:00 with a cooldown of 90 seconds keeps the timer running until 12:01:30.
    const DateTime used = std::clamp(DateTime{record.lastUseTime}, DateTime{}, DateTime::max());
    const DateTime ready = used.addSeconds(levelRow(0).cooldown);
    if (isOwned() && DeviceClock::now() < ready)
        EnableTimer(used, ready);
    else
        DisableTimer();
}

void UICategoryUltimateItem::Equip() {
    InventoryManager::backpackSo().selectedUltimateId = itemId();
    EncryptedDatabase::SaveGame();
    // isSelected asks the manager and not the saved id, so the manager must be told before the
    // event lets listeners look at the selection.
    UltimateManager::instance()->selectUltimate(itemId());
    dispatchEvent(Events::ON_ULTIMATE_EQUIP, _ultimateSo);
}

void UICategoryUltimateItem::Unequip() {
    InventoryManager::backpackSo().selectedUltimateId.clear();
    EncryptedDatabase::SaveGame();
    UltimateManager::instance()->unselectUltimate();
    dispatchEvent(Events::ON_ULTIMATE_UNEQUIP, _ultimateSo);
}

void UICategoryUltimateItem::claim() {
    report("claim", {{"type", claimStatusName()}});
    UltimateSaveData& record = recordOf(*_ultimateSo);
    // Both flags change before Equip, whose save then stores the claim together with the
    // selection.
    record.offerEnabled = false;
    record.isClaimed = true;
    Equip(); // saves
}

NavigationItemPopup& UICategoryUltimateItem::GetItemPopupBuilder() {
    NavigationItemPopup& popup = buildPopup(_ultimateSo->title, _ultimateSo->description, savedLevel());
    if (!recordOf(*_ultimateSo).isUnlocked()) return popup;
    std::optional<float> nextCost;
    // At the last level both calls return the same row, so equal addresses mean that nothing is
    // left to buy. Comparing costs instead would fail for two levels of equal price.
    if (&levelRow(1) != &levelRow(0)) nextCost = levelRow(1).cost;
    addButtons(popup, nextCost, RewardedAdCategory::Booster, "UltimateLevelUpgrade");
    return popup;
}

void UICategoryUltimateItem::fillStats(UIStatsShower& stats) const {
    const UltimateData &current = levelRow(0), &next = levelRow(1);
    addStat(stats, "Cooldown", current.cooldown, next.cooldown, "", " secs");
    // Durations of 1 or less get no row.
    if (current.duration > 1) addStat(stats, "Duration", current.duration, next.duration, "", " secs");

    // The member pointer in each call below fixes the kind of data, and rows of other kinds drop
    // out. An ultimate with NukeUltimateData thus gets Damage and Radius but no Angle.
    const auto add = [&](auto... row) { addStatOfKind(stats, *_ultimateSo, savedLevel(), row...); };
    add("Range", &AutoAimUltimateData::targetDetectionRadius, "", "m");
    add("Damage Factor", &DamageUltimateData::damageFactor, "x");
    add("Increase %", &FireRateUltimateData::percentageIncreaseAmount);
    add("Money", &MoneyBulletUltimateData::money);
    add("Damage", &NukeUltimateData::damage, "+");
    add("Radius", &NukeUltimateData::radius, "", "m");
    add("Additional Year", &PlusYearUltimateData::additionalYear, "+");
    add("Effect Factor", &SlowMotionUltimateData::effectFactor);
    add("Angle", &SpreadShotUltimateData::spreadShotAngle);
}

} // namespace ys
