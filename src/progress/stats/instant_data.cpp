/*
 * Keeps the stats of the current run in one shared asset and puts the static InstantData in front
 * of it. Changes made through InstantData pass only while its component exists, whereas reads go
 * straight to the asset. Changing the year signals its listeners, and collecting fire rate sends a
 * game event; the other stats change silently.
 */
#include "progress/stats/instant_data.h"

#include "engine/content/fields.h"
#include "framework/events/events.h"
#include "framework/remote/remote_service.h"
#include "platform/log.h"
#include "progress/stats/math_so.h"
#include "run/flow/game_manager.h"

namespace ys {

REGISTER(InstantDataSO);
REGISTER(InstantData);

namespace {

// On the linear curve, a factor of 40 and a maximum of 12 BPS give 40 / 20 * (12 - 2) = 20 points.
float maxOutOfPlayPoints() {
    if (MathSO::usesPowerCurve()) return MathSO::getPlayerMaxCollectable();
    return MathSO::fireRateMaxFactor() / 20 * (MathSO::maxPlayerBPS() - 2);
}

} // namespace

// Returns a reference so that the caller can change the count in place. Unlike a std::map it adds
// no row, so call Add first for a new weapon.
int& CollectedWeaponAndBullet::operator[](const WeaponSO* weapon) {
    for (auto& row : datas)
        if (row.weaponSO.get() == weapon) return row.count;
    throw std::out_of_range("[CollectedWeaponAndBullet] the weapon has no entry");
}

bool CollectedWeaponAndBullet::ContainsKey(const WeaponSO* weapon) const {
    return std::ranges::any_of(datas, [&](const auto& row) { return row.weaponSO.get() == weapon; });
}

std::vector<Handle<WeaponSO>> CollectedWeaponAndBullet::Keys() const {
    std::vector<Handle<WeaponSO>> weapons;
    for (const auto& row : datas) weapons.push_back(row.weaponSO);
    return weapons;
}

void InstantDataSO::fields(Fields& f) {
    f("day", day)("fireRate", fireRate)("fireRange", fireRange)("firePower", firePower);
    f("collectedRange", collectedRange)("lastYearStatResult", lastYearStatResult)("moneyEarned", moneyEarned);
    f("lastLeaderboardRank", lastLeaderboardRank)("leaderboardScore", leaderboardScore);
    f("endGameWeaponPopupSequence", endGameWeaponPopupSequence)("_year", _year)("oldFireRate", oldFireRate);
    f("_collectedOutFireRate", _collectedOutFireRate)("_collectedInFireRate", _collectedInFireRate);
}

void InstantDataSO::setYear(int year) {
    // The new year is stored before the listeners run, so one that reads year() already sees it.
    // Setting the same year signals as well.
    _yearChangeEvent(std::exchange(_year, year), year);
}

void InstantDataSO::addCollectedFireRate(float collected) {
    // Points won in play cannot fall below zero: 3 with -5 added gives 0. Points from outside play
    // are capped instead: with a maximum of 20, 18 and 5 more give 20.
    if (GameManager::gameState() == GameState::GamePlay)
        _collectedInFireRate = std::max(_collectedInFireRate + collected, 0.f);
    else
        _collectedOutFireRate = std::min(_collectedOutFireRate + collected, maxOutOfPlayPoints());
    if (const auto game = GameManager::instance())
        game->dispatchEvent(Events::FIRE_RATE_COLLECTION_CHANGED, _collectedInFireRate);
}

void InstantDataSO::onReset() {
    day = lastYearStatResult = moneyEarned = lastLeaderboardRank = leaderboardScore = 0;
    fireRate = fireRange = firePower = collectedRange = 0;
    _collectedOutFireRate = _collectedInFireRate = 0;
    endGameWeaponPopupSequence = EndGameWeaponPopupSequence::None;
    collectedWeaponAndBulletDataList = {};
    Log::info("[CollectedBullet]:: Clear");
}

InstantDataSO& InstantData::stats() {
    // Loaded on first use and kept from then on, so the stats outlast the component and its scene.
    static Handle<InstantDataSO> asset;
    if (!asset) asset = loadAsset<InstantDataSO>("progress/instant_data");
    return *asset;
}

void InstantData::setYear(int value) {
    if (instance()) stats().setYear(value);
}

void InstantData::addCollectedFireRate(float collected) {
    if (instance()) stats().addCollectedFireRate(collected);
}

void InstantData::onReset() {
    if (instance()) stats().onReset();
}

} // namespace ys
