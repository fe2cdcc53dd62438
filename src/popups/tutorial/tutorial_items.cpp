/*
 * Conditions under which the particular tutorials may start. They combine a look at the player's
 * progress with isDue(), which compares the level with a remotely set minimum and the game state
 * with the one the tutorial needs. The answers depend on the moment, so they are worked out anew
 * for every call.
 */
#include "popups/tutorial/tutorial_items.h"

#include "engine/content/fields.h"
#include "framework/remote/remote_keys.h"
#include "framework/remote/remote_service.h"
#include "popups/tutorial/menu_steps.h"
#include "progress/definitions/game_data.h"
#include "progress/eras/casual_manager.h"
#include "progress/inventory/inventory_manager.h"
#include "run/flow/game_manager.h"
#include "run/ultimates/ultimate_manager.h"

namespace ys {

REGISTER(PetTutorialItemSO);
REGISTER(UltimateTutorialItemSO);
REGISTER(UltimateUsageTutorialItemSO);
REGISTER(WeaponTutorialItemSO);

namespace {

// Asks with the largest int as the year, a bound that no era's year can exceed.
EraSaveDatas allEraRecords() {
    return CasualManager::instance()->GetSaveDatasByYear(std::numeric_limits<int>::max());
}

bool hasClaimedUltimate() {
    return std::ranges::any_of(allEraRecords().ultimates, [](const auto& row) { return row->isClaimed; });
}

// The minimum itself is enough: with the pet tutorial's default of 6, level 6 passes and level 5
// does not. The state must match exactly.
bool isDue(RemoteKeys::Key minLevelKey, int defaultMinLevel, GameState state) {
    return InventoryManager::level() >= RemoteService::getInt(minLevelKey, defaultMinLevel) &&
           GameManager::gameState() == state;
}

} // namespace

// An open offer is enough for a pet, whereas the ultimate tutorials insist on a claimed one.
bool PetTutorialItemSO::isConditionMet() {
    const auto isWithinReach = [](const auto& row) { return row->isClaimed || row->offerEnabled; };
    return std::ranges::any_of(allEraRecords().pets, isWithinReach) &&
           isDue(RemoteKeys::tutorial_pet_required_min_level_integer, 6, GameState::Menu);
}

bool UltimateTutorialItemSO::isConditionMet() {
    return hasClaimedUltimate() && isDue(RemoteKeys::tutorial_ultimate_required_min_level_integer, 5, GameState::Menu);
}

void UltimateUsageTutorialItemSO::fields(Fields& f) {
    TutorialItemSO::fields(f);
    f("requiredTutorial", requiredTutorial);
}

bool UltimateUsageTutorialItemSO::isConditionMet() {
    // requiredTutorial must be assigned in the content, as its flag is the first thing read.
    if (!requiredTutorial->isCompleted || !UltimateManager::instance()->hasSelectedUltimate() ||
        !hasClaimedUltimate() ||
        !isDue(RemoteKeys::tutorial_ultimate_usage_required_min_level_integer, 5, GameState::GamePlay))
        return false;
    // Reached only when all the tests have passed, so a refusal leaves the cooldowns alone. Since
    // a yes changes the backpack's data, ask only when the tutorial is to start right away.
    for (const auto& row : InventoryManager::backpackSo().ultimateSaveDatas) row->lastUseTime = 0;
    return true;
}

bool WeaponTutorialItemSO::isConditionMet() {
    return hasReachedWeapon() && isDue(RemoteKeys::tutorial_weapon_required_min_level_integer, 2, GameState::Menu);
}

// Takes the weapon from the tutorial's own steps, so that the condition and the step that points
// at it cannot drift apart. Only the first such step counts.
bool WeaponTutorialItemSO::hasReachedWeapon() const {
    const EraJsonData* firstEra = CasualManager::instance()->GetEraByIndex(0);
    if (!firstEra) return false;
    const auto [start, end] = CasualManager::instance()->GetWeaponEraYearRange(*firstEra);
    for (const auto& step : steps) {
        const auto weaponStep = step.as<TouchWeaponStatsButtonStep>();
        if (!weaponStep) continue;
        // The index counts from 0 at the start of the era. If the era began in year 0 and a weapon
        // took 10 years, index 1 would give year 10.
        const int year = start + weaponStep->weaponIndex * GameData::yearsPerWeapon;
        // The era's end is exclusive, the last weapon year inclusive. The later of the last seen
        // and the current year decides, so a weapon seen earlier still counts when the current
        // year is lower.
        return year < end && year <= GameData::GetMaxWeaponYear() &&
               year <= std::max(InventoryManager::backpackSo().lastSeenWeaponYear, InventoryManager::getCurrentYear());
    }
    throw std::logic_error(assetName() + " has no TouchWeaponStatsButtonStep");
}

} // namespace ys
