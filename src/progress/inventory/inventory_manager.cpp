/*
 * Holds the run state, derives a run's starting stats, and handles money and upgrades. The record
 * accessors go through instance() and return the live records, so a write counts at once but lasts
 * only after EncryptedDatabase::SaveGame(). initialize() turns saved levels into InstantData for
 * the run; upgrade() charges money, raises the level that upgradeLevelOf() points to, saves and
 * sends ON_UPGRADE.
 */
#include "progress/inventory/inventory_manager.h"

#include "engine/content/fields.h"
#include "engine/core/engine.h"
#include "framework/save/encrypted_database.h"
#include "framework/util/saturating.h"
#include "platform/log.h"
#include "progress/definitions/glove_so.h"
#include "progress/inventory/inventory_events.h"
#include "progress/inventory/inventory_items.h"
#include "progress/records/backpack_so.h"
#include "progress/records/inventory_so.h"
#include "progress/records/life_time_event_so.h"
#include "progress/settlement/meta_so.h"
#include "progress/stats/instant_data.h"
#include "progress/stats/math_so.h"
#include "run/levels/data_so.h"
#include "services/publisher/marlune.h"

namespace ys {

REGISTER(InventoryManager);

namespace {
// Kept in an engine system and not in the manager, so currentRun() works even in a scene that has
// no manager.
struct LaunchRun : System {
    InventoryManager::RunState state;
};
} // namespace

InventoryManager::RunState& InventoryManager::currentRun() {
    return systemOf<LaunchRun>().state;
}

void InventoryManager::fields(Fields& f) {
    f("_dataSO", _dataSO)("_mathSO", _mathSO)("_metaSO", _metaSO)("_inventorySO", _inventorySO);
    f("_backpackSO", _backpackSO)("_lifeTimeEventSo", _lifeTimeEventSo)("_itemList", _itemList);
}

void InventoryManager::onAwake() {
    BaseSingleton::onAwake();
    linkItems();
}

void InventoryManager::onQuit() {
    // The check keeps shutdown from calling into InstantData when no instance of it is registered.
    if (InstantData::registeredInstance()) InstantData::setEndGameWeaponPopupSequence(EndGameWeaponPopupSequence::None);
    BaseSingleton::onQuit();
}

// The order matters: the reset comes first so that it does not wipe the values set after it, the
// base fire rate and range are set before upgrades and glove add to them, and updateWeaponStats()
// needs the year set near the top.
void InventoryManager::initialize() {
    InstantData::onReset();
    linkItems();
    InstantData::setYear(getYearAtLevel());
    InstantData::setFireRate(getFireRateAtLevel());
    InstantData::setFireRange(getRangeAtLevel());
    InstantData::setLeaderboardScore(leaderboardScore());

    const auto glove = getCurrentGlove();
    InstantData::setFirePower(glove ? glove->getFirePower() : 1);
    // The first upgrade level is the starting point and adds nothing: level 1 gives 0 points,
    // level 4 gives 3.
    addAdditionalFireRate(float(subtractSaturated(fireRateUpgradeLevel(), 1)));
    addAdditionalFireRate(glove ? float(glove->getFireRate()) : 1);
    addAdditionalRange(glove ? float(glove->getFireRange()) : 1);
    updateWeaponStats();

    // Only the counters are cleared here; these lines leave the weapon flags and collectedPetSO
    // alone.
    currentRun().extraMoney = currentRun().scoreAtThisLevel = 0;
    currentRun().sessionCollectedMoney = 0;
    Log::info("[InventoryManager::initialize()]");
}

InventorySO& InventoryManager::saved() {
    return *instance()->_inventorySO;
}

MathSO& InventoryManager::math() {
    return *instance()->_mathSO;
}

MetaSO& InventoryManager::meta() {
    return *instance()->_metaSO;
}

BackpackSO& InventoryManager::backpackSo() {
    return *instance()->_backpackSO;
}

int InventoryManager::level() {
    return instance()->_dataSO->level;
}

bool InventoryManager::disableAds() {
    return instance()->_dataSO->disableAds;
}

float InventoryManager::money() {
    return saved().Money();
}

void InventoryManager::addMoney(float value) {
    saved().setMoney(money() + value);
    // Only gains count as earned, not spending. The sum is formed in double, where adding two ints
    // cannot overflow.
    if (value > 0) InstantData::setMoneyEarned(toInt(double(InstantData::moneyEarned()) + toInt(value)));
    EncryptedDatabase::SaveGame();
}

int InventoryManager::getEndGameReward() {
    return MathSO::getEndGameReward(currentRun().sessionCollectedMoney, currentRun().extraMoney);
}

// Points into the live record, so upgrade() can raise the level in place. Null marks a type
// without a saved level, and callers must check for it.
int* InventoryManager::upgradeLevelOf(UpgradeType type) {
    switch (type) {
    case UpgradeType::FireRate: return &saved().upgradeFireRateLevel;
    case UpgradeType::InitYear: return &saved().upgradeYearLevel;
    case UpgradeType::Range: return &saved().upgradeRangeLevel;
    case UpgradeType::Income: return &saved().upgradeIncomeLevel;
    case UpgradeType::Power: return &saved().upgradePowerLevel;
    default: return nullptr;
    }
}

int InventoryManager::getUpgradeLevel(UpgradeType type) {
    const int* current = upgradeLevelOf(type);
    return current ? *current : 0;
}

float InventoryManager::getUpgradeCost(UpgradeType type) {
    const int current = getUpgradeLevel(type);
    switch (type) {
    case UpgradeType::FireRate: return MathSO::getFireRateUpgradeCost(current);
    case UpgradeType::InitYear: return MathSO::getInitYearUpgradeCost(current);
    case UpgradeType::Range: return MathSO::getRangeUpgradeCost(current);
    case UpgradeType::Income: return MathSO::getIncomeUpgradeCost(current);
    case UpgradeType::Power: return MathSO::getPowerUpgradeCost(current);
    default: return 0;
    }
}

bool InventoryManager::isUpgradable(UpgradeType type) {
    // The null check has to stay: a type without a level costs 0 and would otherwise always pass
    // as affordable.
    return upgradeLevelOf(type) && getUpgradeCost(type) <= money();
}

// A money purchase that cannot be afforded ends before anything changes. The cost is read before
// the level rises, because it depends on the current level, and the transaction reports the
// balance left after the charge. With the counter at 12, a range upgrade is reported under level
// 11 and a power upgrade under 12.
void InventoryManager::upgrade(UpgradeType type, PaymentType paymentType) {
    if (paymentType == PaymentType::Money) {
        if (!isUpgradable(type)) return;
        const float cost = getUpgradeCost(type);
        saved().setMoney(money() - cost);
        // Range and income are sold after the finish line, when the counter already names the next level.
        const bool afterRun = type == UpgradeType::Range || type == UpgradeType::Income;
        Marlune::Transaction("money", afterRun ? level() - 1 : level(), -toInt64(cost), toInt64(money()), "upgrade");
    }
    if (int* current = upgradeLevelOf(type)) *current = addSaturated(*current, 1);
    EncryptedDatabase::SaveGame();
    dispatchFromInventory(Events::ON_UPGRADE, type);
}

} // namespace ys
