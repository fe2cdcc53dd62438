/*
 * Turns upgrade levels and collected fire-rate points into balance numbers: firing intervals,
 * range, income, starting year, prices and rewards. For the fire rate, fireInterval goes from
 * points to seconds and pointsFor goes back from shots a second to points, so the two must change
 * together. getFireRateAtLevel also writes to the shared InstantDataSO and may send an analytics
 * event; getBPSForGraphic follows the same formula and does neither.
 */
#include "progress/stats/math_so.h"

#include "engine/content/fields.h"
#include "framework/remote/remote_service.h"
#include "framework/util/saturating.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/stats/instant_data.h"
#include "run/flow/game_manager.h"
#include "run/levels/data_so.h"
#include "run/levels/level_manager.h"
#include "run/levels/level_so.h"
#include "services/analytics/analytics_manager.h"

namespace ys {

REGISTER(MathSO);

namespace {

// Equals 16 shots a second, the default of maxFireRate, but does not follow the remote value. With
// a remote maximum below 16, intervals stay above this and the top-rate event is not sent.
constexpr float topInterval = 0.0625f; // seconds

/// Also gives `shortest` for an interval that is not a number, which odd remote factors can produce.
float limitInterval(float interval, float shortest) {
    return interval >= shortest ? std::min(interval, 1.f) : shortest;
}

// Triple wins when both flags are set. The factor scales the rate, so by default a dual weapon's
// 0.5 seconds become 0.5 / 0.7, about 0.71.
float weaponFactor(bool dual, bool triple) {
    if (triple) return RemoteService::getFloat(RemoteKeys::triple_shoot_fire_rate_factor_float, 0.6f);
    return dual ? RemoteService::getFloat(RemoteKeys::double_shoot_fire_rate_factor_float, 0.7f) : 1;
}

float linearPoints(float shotsPerSecond) {
    // Inverse of linearInterval at factor 1. With the scale of 280, 8.5 shots a second need 6.5 *
    // 280 / 20 = 91 points.
    return (shotsPerSecond - 2) * MathSO::fireRateMaxFactor() / 20;
}

float handOverPoints() {
    return linearPoints(MathSO::fireRateCalculationLimit());
}

float linearInterval(float points, float factor) {
    const float scale = MathSO::fireRateMaxFactor();
    // With the scale of 280, 0 points give 14 / 28 = 0.5 seconds and 91 points give 14 / 119,
    // which is 1 / 8.5.
    return (scale / 20) / (scale / 10 + points) / factor;
}

float fireInterval(float points, bool powerCurve, float factor) {
    float interval = linearInterval(points, factor);
    // Past the hand-over the power curve replaces the linear interval, weapon factor included. The
    // default b keeps the two close at the joint for a single weapon: (34.5 * 28.5) ^ 0.31 is
    // about 8.47 shots a second, against 8.5 on the line.
    if (powerCurve && points > handOverPoints()) {
        const auto curve = MathSO::fireRateCalculationFactor();
        interval = 1 / std::pow(curve.getA() * (curve.getB() + points - handOverPoints()), curve.getC());
    }
    return limitInterval(interval, MathSO::MAX_FIRE_RATE());
}

// Solves the curve of fireInterval for points, without the weapon factor. By default 16 shots a
// second give 16 ^ (1 / 0.31) / 34.5 - 28.5 + 91, rounded to 285; on the linear curve they give 14
// * 280 / 20 = 196.
float pointsFor(float shotsPerSecond) {
    if (!MathSO::usesPowerCurve()) return linearPoints(shotsPerSecond);
    const auto curve = MathSO::fireRateCalculationFactor();
    return roundEven(std::pow(shotsPerSecond, 1 / curve.getC()) / curve.getA() - curve.getB() + handOverPoints());
}

void reportTopFireRateOnce() {
    // Outside the menu it returns before the key is written, so a later call can still report.
    if (!GameManager::instance() || GameManager::gameState() != GameState::Menu) return;
    if (Preferences::hasKey(MathSO::KEY_FIRERATE_EVENT)) return;
    Preferences::setInt(MathSO::KEY_FIRERATE_EVENT, 1);
    AnalyticsManager::eventWithParams("Fire_Rate_Maxed_2", {{"level", InventoryManager::level()}});
}

/// Never below zero, whatever the tuning says: an upgrade must not pay the player.
float upgradeCost(std::string_view initialKey, std::string_view incrementalKey, int level) {
    // With the defaults, level 3 costs 100 + 100 * 2 = 300.
    return std::max(RemoteService::getFloat(initialKey, 100) +
                        RemoteService::getFloat(incrementalKey, 100) * float(subtractSaturated(level, 1)),
                    0.f);
}

} // namespace

void FireRateCalculationFactors::fields(Fields& f) {
    f("a", a)("b", b)("c", c);
}

std::string FireRateCalculationFactors::getJsonString() const {
    return toJson(*this);
}

FireRateCalculationFactors FireRateCalculationFactors::create(std::string_view text) {
    if (text.empty()) return {};
    try {
        FireRateCalculationFactors factors;
        readJson(text, factors);
        return factors;
    } catch (const ContentError&) {
        // Fresh defaults, since a failed read may already have changed some of the factors above.
        return {};
    }
}

void MathSO::fields(Fields& f) {
    f("_dataSo", _dataSo)("_instantData", _instantData)("initYearValue", initYearValue);
    f("initIncomeValue", initIncomeValue);
}

float MathSO::maxFireRate() {
    return float(RemoteService::getInt(RemoteKeys::fire_rate_per_second_max_integer, 16));
}

float MathSO::maxPlayerBPS() {
    return float(RemoteService::getInt(RemoteKeys::player_fire_rate_limit_float, 16));
}

float MathSO::fireRateCalculationLimit() {
    return RemoteService::getFloat(RemoteKeys::fire_rate_calculation_limit_float, 8.5f);
}

float MathSO::fireRateMaxFactor() {
    return float(RemoteService::getInt(RemoteKeys::fire_rate_max_factor_integer, 280));
}

FireRateCalculationFactors MathSO::fireRateCalculationFactor() {
    return FireRateCalculationFactors::create(
        RemoteService::getString(RemoteKeys::fire_rate_calculation_factors_text, ""));
}

bool MathSO::usesPowerCurve() {
    return RemoteService::getBool(RemoteKeys::fire_rate_calculation_changer_boolean, true);
}

float MathSO::getFireRateAtLevel(float totalCollectable, bool hasDualWeapon, bool hasTripleWeapon) const {
    const float factor = weaponFactor(hasDualWeapon, hasTripleWeapon);
    const float interval = fireInterval(totalCollectable, usesPowerCurve(), factor);
    if (interval <= topInterval) reportTopFireRateOnce();
    // The linear interval is kept beside the returned one, held to the fixed topInterval and not
    // to the remote maximum.
    _instantData->oldFireRate = limitInterval(linearInterval(totalCollectable, factor), topInterval);
    return interval;
}

float MathSO::getBPSForGraphic(float totalCollectable, bool newCalculation, bool hasDualWeapon, bool hasTripleWeapon) {
    return 1 / fireInterval(totalCollectable, newCalculation, weaponFactor(hasDualWeapon, hasTripleWeapon));
}

float MathSO::getPlayerMaxCollectable() {
    return pointsFor(maxPlayerBPS());
}

float MathSO::getMaxCollectable() {
    return pointsFor(maxFireRate());
}

float MathSO::getRangeAtLevel(int level, float collectable) {
    const auto scale = float(RemoteService::getInt(RemoteKeys::fire_range_max_factor_integer, 280));
    // Level 15 with nothing collected gives 14 * 60 / 280 + 30 = 33 by default. fmax and fmin pass
    // over NaN, so 0 points on a scale of 0 give 20.
    const float range =
        std::fmin(std::fmax((float(subtractSaturated(level, 1)) + collectable) * 60 / scale + 30, 20.f), 90.f);
    Log::info("Inventory::RangeAtLevel: {0}, collectable: {1}, level: {2}", range, collectable, level);
    return range;
}

float MathSO::getIncomeAtLevel(int level) const {
    return initIncomeValue + initIncomeValue * float(subtractSaturated(level, 1)) / 10;
}

int MathSO::getInitYearAtLevel(int level, int permanentYear) const {
    if (LevelManager::isCalendarLevel()) {
        const InitStats& stats = LevelManager::instance()->currentLevel()->initStats;
        if (stats.overrideYear) return stats.initYear;
    }
    // Exact in 64 bits, whatever the factor and the saved values, then held to the range of a year.
    const std::int64_t factor = RemoteService::getInt(RemoteKeys::upgrade_year_factor_integer, 1);
    // By default, level 5 with 3 permanent years gives 3 + 1800 + 1 * 4 = 1807.
    return narrowSaturated<int>(std::int64_t(permanentYear) + initYearValue + factor * (std::int64_t(level) - 1));
}

int MathSO::getEndGameReward(float sessionCollectedMoney, int extraMoney) {
    return toInt(float(extraMoney) + sessionCollectedMoney);
}

float MathSO::getFireRateUpgradeCost(int level) {
    return upgradeCost(RemoteKeys::upgrade_cost_fire_rate_initial_integer,
                       RemoteKeys::upgrade_cost_fire_rate_incremental_integer, level);
}

float MathSO::getInitYearUpgradeCost(int level) {
    return upgradeCost(RemoteKeys::upgrade_cost_year_initial_integer, RemoteKeys::upgrade_cost_year_incremental_integer,
                       level);
}

float MathSO::getRangeUpgradeCost(int level) {
    return upgradeCost(RemoteKeys::upgrade_cost_range_initial_integer,
                       RemoteKeys::upgrade_cost_range_incremental_integer, level);
}

float MathSO::getIncomeUpgradeCost(int level) {
    return upgradeCost(RemoteKeys::upgrade_cost_income_initial_integer,
                       RemoteKeys::upgrade_cost_income_incremental_integer, level);
}

float MathSO::getPowerUpgradeCost(int level) {
    return upgradeCost(RemoteKeys::upgrade_cost_fire_power_initial_integer,
                       RemoteKeys::upgrade_cost_fire_power_incremental_integer, level);
}

int MathSO::GetRevengeCost() const {
    // Tens of levels, rounded up: by default levels 1 to 10 cost 250 and level 11 costs 500.
    return ceilToInt(float(_dataSo->level) / 10) *
           RemoteService::getInt(RemoteKeys::meta_revenge_required_money_integer, 250);
}

float MathSO::difficultyCoefficient(float factor) {
    const int stretches = InventoryManager::level() / 80; // whole stretches of 80 levels
    // With a factor of 0.1, level 79 gives 1, level 160 gives 1.2, and the cap holds from level
    // 800.
    return std::min(float(stretches) * factor + 1, 2.f);
}

} // namespace ys
