/*
 * Works out the year, fire rate, range, income and fire power that the run plays with, from saved
 * upgrade levels, remotely tuned factors and what InstantData has collected. Collected points are
 * the raw input: addAdditionalFireRate and addAdditionalRange change them first and then store the
 * derived stat, so the two stay in step. updateWeaponStats turns a changed year into such points.
 * Active ultimates are applied last, on top of the computed value.
 */
#include "framework/remote/remote_service.h"
#include "framework/save/encrypted_database.h"
#include "framework/util/saturating.h"
#include "progress/definitions/game_data.h"
#include "progress/definitions/weapon_so.h"
#include "progress/inventory/inventory_events.h"
#include "progress/records/inventory_so.h"
#include "progress/stats/instant_data.h"
#include "progress/stats/math_so.h"
#include "run/flow/game_manager.h"
#include "run/player/player_controller.h"
#include "run/ultimates/ultimate_kinds.h"
#include "run/ultimates/ultimate_manager.h"
#include "ui/hud/floating_text_manager.h"

namespace ys {

int InventoryManager::getCurrentYear() {
    return InstantData::year();
}

int InventoryManager::getYearAtLevel() {
    return math().getInitYearAtLevel(yearUpgradeLevel(), saved().permanentYear);
}

// Raises the run's year only; the save is untouched. The year is set before the event goes out, so
// listeners read the new value. Without a scene object the text floats over the player, and with
// no player either it is left out.
void InventoryManager::addMoreYears(int value, const SceneObject* at) {
    InstantData::setYear(addSaturated(InstantData::year(), value));
    dispatchFromInventory(Events::ON_ADDITIONAL_YEAR_ADDED);
    if (!at && GameManager::playerController) at = &GameManager::playerController->object();
    if (at) FloatingTextManager::showText(at->position() + 4.f * Axis::up, float(value), FloatingTextType::Year);
}

// The permanent part is saved before the run's year moves. Both events go out, first the one for
// an added year, then the one for a permanent one.
void InventoryManager::addMoreYearAsPermanent(int value) {
    saved().permanentYear = addSaturated(saved().permanentYear, value);
    EncryptedDatabase::SaveGame();
    addMoreYears(value);
    dispatchFromInventory(Events::ON_PERMANENTLY_YEAR_ADDED);
}

// Takes a target year, not an amount: with a level year of 1900, buying 1950 adds 50, and buying
// 1900 or less does nothing.
void InventoryManager::onBoughtYear(int year) {
    if (year <= getYearAtLevel()) return;
    UnlockEraSaveDatas(year);
    addMoreYearAsPermanent(year - getYearAtLevel());
}

Handle<WeaponSO> InventoryManager::getLevelInitWeapon() {
    return GameData::getWeaponByYear(getYearAtLevel());
}

// Compares the weapon of this year with that of 11 years on; the same asset at both means there is
// nothing to upgrade to. The saturated sum keeps a year near the integer limit from wrapping.
bool InventoryManager::hasWeaponToUpgrade() {
    return GameData::getWeaponByYear(getCurrentYear()).get() !=
           GameData::getWeaponByYear(addSaturated(getCurrentYear(), 11)).get();
}

// The argument is an offset in years. Stats are compared from the level's starting year, while the
// offered weapon and its icon come from the run's current year. The first result carries stats
// only, with no weapon or sprite set here.
std::pair<WeaponOfferData, WeaponOfferData> InventoryManager::getWeaponOfferData(int offeredYear) {
    const auto statsOf = [](int year) {
        const auto points = float(getBaseWeaponFireRateAndRange(year));
        return WeaponOfferData{.fireRate = points, .fireRange = points, .firePower = getBaseFirePower(year)};
    };
    WeaponOfferData offered = statsOf(addSaturated(getYearAtLevel(), offeredYear));
    offered.weaponSO = GameData::getWeaponByYear(addSaturated(getCurrentYear(), offeredYear));
    offered.sprite = offered.weaponSO->iconSprite;
    return {statsOf(getYearAtLevel()), offered};
}

float InventoryManager::getFireRateForStats() {
    return InstantData::collectedFireRate();
}

float InventoryManager::getFireRateAtLevel() {
    return addFireRateUltimateIfActivated(
        math().getFireRateAtLevel(InstantData::collectedFireRate(), hasDualWeapon(), currentRun().hasTripleWeapon));
}

float InventoryManager::getRangeAtLevel() {
    return MathSO::getRangeAtLevel(rangeUpgradeLevel(), InstantData::collectedRange());
}

float InventoryManager::getIncomeAtLevel() {
    return math().getIncomeAtLevel(incomeUpgradeLevel());
}

// Counts whole weapon steps since the first year, so the points jump with a step instead of
// growing yearly: three full steps at the default factor 2 give 6.
int InventoryManager::getBaseWeaponFireRateAndRange(int year) {
    const double factor = RemoteService::getInt(RemoteKeys::upgrade_year_stats_factor_integer, 2);
    return toInt(factor * std::floor((year - double(GameData::firstYear)) / GameData::yearsPerWeapon));
}

float InventoryManager::getBaseFirePower(int year) {
    // Worked out in a wider type: a year from the save or a remote factor may stand at the integer limit.
    const long long decades = (static_cast<long long>(year) - GameData::firstYear) / GameData::yearsPerWeapon;
    // With the default factor 0.5, three whole steps give 1.5.
    return RemoteService::getFloat(RemoteKeys::upgrade_year_power_factor_float, 0.5f) * float(decades);
}

// The first power level adds nothing: at level 4 and the default 0.2 the button contributes 3 *
// 0.2 = 0.6. The ultimate multiplies the whole sum, not just the base.
float InventoryManager::getCurrentFirePower(int year) {
    const float perLevel = RemoteService::getFloat(RemoteKeys::upgrade_fire_power_button_value_float, 0.2f);
    return addDamageUltimateIfActivated(InstantData::firePower() + getBaseFirePower(year) +
                                        perLevel * float(subtractSaturated(powerUpgradeLevel(), 1)));
}

// Divides rather than multiplies, so a larger percentage gives a smaller value: with 25 percent,
// 1.0 becomes 100 / 125 = 0.8.
float InventoryManager::addFireRateUltimateIfActivated(float value) {
    if (!UltimateManager::IsUltimateActive<FireRateUltimateSO>()) return value;
    return value * 100 / (UltimateManager::BringUltimate<FireRateUltimateSO>()->percentageIncreaseAmount() + 100);
}

float InventoryManager::addDamageUltimateIfActivated(float value) {
    if (!UltimateManager::IsUltimateActive<DamageUltimateSO>()) return value;
    return value * UltimateManager::BringUltimate<DamageUltimateSO>()->damageFactor();
}

void InventoryManager::addAdditionalFireRate(float value) {
    InstantData::addCollectedFireRate(value);
    InstantData::setFireRate(getFireRateAtLevel());
}

void InventoryManager::addAdditionalRange(float value) {
    InstantData::setCollectedRange(InstantData::collectedRange() + value);
    InstantData::setFireRange(getRangeAtLevel());
}

// Adds only the difference to the points already granted for the year. If 4 were granted and the
// year is now worth 6, 2 are added and 6 is remembered; a second call in the same year adds 0.
// Bonuses collected elsewhere are therefore kept.
void InventoryManager::updateWeaponStats() {
    const int due = getBaseWeaponFireRateAndRange(getCurrentYear()) - InstantData::lastYearStatResult();
    addAdditionalFireRate(float(due));
    addAdditionalRange(float(due));
    InstantData::setLastYearStatResult(InstantData::lastYearStatResult() + due);
}

// The flag is ignored, because getFireRateAtLevel checks for itself whether the ultimate is
// active.
void InventoryManager::fireRateUltimate(bool) {
    InstantData::setFireRate(getFireRateAtLevel());
}

void InventoryManager::addBulletByWeaponSO(Handle<WeaponSO> weapon, int count) {
    auto& collected = InstantData::collectedWeaponAndBulletDataList();
    if (collected.ContainsKey(weapon))
        collected[weapon] += count;
    else
        collected.Add(weapon, count);
}

} // namespace ys
