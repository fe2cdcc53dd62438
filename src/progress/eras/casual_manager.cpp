/*
 * Loads the era and pet tables on waking, then brings the saved rows up to date with them when a
 * run first starts. Eras are found by year, and the index found decides which pets and ultimates
 * are offered or given. The lookups rely on the eras being in order of start year, which is
 * checked while reading. Saved state lives in the backpack records, so each path that changes them
 * ends in SaveGame. Completed levels are counted here for the simulated attacks.
 */
#include "progress/eras/casual_manager.h"

#include "engine/core/format.h"
#include "framework/events/events.h"
#include "framework/remote/custom_json_utility.h"
#include "framework/remote/remote_service.h"
#include "framework/save/encrypted_database.h"
#include "framework/util/saturating.h"
#include "platform/log.h"
#include "progress/definitions/game_data.h"
#include "progress/definitions/pet_so.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/records/inventory_so.h"
#include "progress/settlement/meta_so.h"
#include "progress/stats/instant_data.h"
#include "run/levels/data_so.h"

namespace ys {

REGISTER(CasualManager);

void EraJsonData::fields(Fields& f) {
    f("title", title)("startYear", startYear)("cannonId", cannonId)("ultimateId", ultimateId);
}

bool EraJsonData::hasPet() const {
    return !trim(cannonId).empty();
}

bool EraJsonData::hasUltimate() const {
    return !trim(ultimateId).empty();
}

// Defined here because the header only declares PetJsonData, and a vector of it cannot be
// destroyed without the full type.
CasualManager::CasualManager() = default;

CasualManager::~CasualManager() = default;

void CasualManager::fields(Fields& f) {
    f("_metaSo", _metaSo)("_dataSo", _dataSo)("_backpackSo", _backpackSo)("_inventorySo", _inventorySo);
    f("_eraDefaultJson", _eraDefaultJson)("_petsDefaultJson", _petsDefaultJson);
    f("_battleRewardsDefaultJson", _battleRewardsDefaultJson);
}

void CasualManager::onAwake() {
    BaseSingleton::onAwake();
    _isMetaEnabled = RemoteService::getBool(RemoteKeys::meta_availability_boolean, false);
    _battleSuccessRate = RemoteService::getFloat(RemoteKeys::meta_recieve_attack_success_rate_float, 0.3f);
    CustomJsonUtility::readRemote(RemoteKeys::era_data_json, _eraDefaultJson, [this](const Reader& document) {
        readValue(document, _eraJsonDatas);
        if (_eraJsonDatas.empty()) document.fail("there are no eras");
        // Equal start years pass: the earlier of two such eras then lasts no time, and
        // GetEraByYear gives the later one.
        for (std::size_t i = 1; i < _eraJsonDatas.size(); ++i)
            if (_eraJsonDatas[i].startYear < _eraJsonDatas[i - 1].startYear)
                document.fail("the era '" + _eraJsonDatas[i].title + "' starts before the one above it");
    });
    CustomJsonUtility::readRemote(RemoteKeys::pets_data_json, _petsDefaultJson, [this](const Reader& document) {
        readValue(document, _petJsonDatas);
        // GetLevelJsonDataByLevel needs at least one row to clamp to.
        for (const PetJsonData& pet : _petJsonDatas)
            if (pet.levelDatas.empty()) document.fail("the pet '" + pet.id + "' has no levels");
    });
}

void CasualManager::onEnable() {
    addListener(Events::LEVEL_LOADED, &CasualManager::OnLevelLoaded);
    addListener(Events::LEVEL_COMPLETED, &CasualManager::onLevelCompleted);
}

void CasualManager::initialize() {
    if (_isInitialized) return;
    for (const PetJsonData& row : _petJsonDatas)
        if (const auto pet = GameData::getPetDataById(row.id)) pet->jsonData = row;

    // This must come before unlockReachedEras, which would turn the first pet into an offer;
    // giveFirstPet leaves offered pets alone.
    bool changed = giveFirstPet();
    changed |= unlockReachedEras();
    if (_isMetaEnabled) {
        CustomJsonUtility::TryParseRemote(RemoteKeys::meta_battle_rewards_data_json, _battleRewardsDefaultJson,
                                          _battleRewardJsonDatas);
        rollOfflineAttacks();
        // Rolling moves lastPlayTimestamp even when no attack falls due, so there is always
        // something to save.
        changed = true;
    }
    if (changed) EncryptedDatabase::SaveGame();
    _isInitialized = true;
    Log::info("[CasualManager::initialize()]");
}

bool CasualManager::giveFirstPet() {
    const int legacyLevel = InventoryManager::petLevel();
    const int firstLevel = RemoteService::getInt(RemoteKeys::cannonpet_rewarded_popup_level_first_integer, 5);
    // A player goes on if past the first level set remotely, or if an older pet level exists. With
    // the default 5 and no older level, that starts at level 6.
    if (InventoryManager::level() <= firstLevel && legacyLevel < 0) return false;

    const auto era = std::ranges::find_if(_eraJsonDatas, &EraJsonData::hasPet);
    if (era == _eraJsonDatas.end()) return false;
    const auto row = _backpackSo->GetOrCreatePetSaveDataById(era->cannonId);
    if (row->isClaimed || row->offerEnabled) return false;

    row->isClaimed = true;
    const auto* pet = findBy(_petJsonDatas, &PetJsonData::id, era->cannonId);
    // The older level counts from 0 and the table from 1, so 2 becomes 3. The table's size caps
    // it: 9 becomes 5 for a pet with five levels.
    if (pet && legacyLevel >= 0) row->level = std::min(addSaturated(legacyLevel, 1), int(pet->levelDatas.size()));
    return true;
}

bool CasualManager::unlockReachedEras() {
    int reached = -1;
    // Before the first era this stores -1, so the span below is empty. With eras from 1900, 1950
    // and 2000, the year 1960 gives 1 and the first two eras are visited.
    GetEraByYear(InventoryManager::getYearAtLevel(), &reached);

    bool changed = false;
    for (const EraJsonData& era : std::span(_eraJsonDatas).first(reached + 1)) {
        if (era.hasPet()) {
            const auto pet = _backpackSo->GetOrCreatePetSaveDataById(era.cannonId);
            // A pet already claimed or on offer is left as it is, so repeated launches change
            // nothing.
            if (!pet->isClaimed && !pet->offerEnabled) pet->offerEnabled = changed = true;
        }
        if (!era.hasUltimate()) continue;
        const auto ultimate = _backpackSo->GetOrCreateUltimateSaveDataById(era.ultimateId);
        if (ultimate->isUnlocked() || ultimate->offerEnabled) continue;
        // The first one is a gift.
        (_backpackSo->hasAnyUnlockedUltimate() ? ultimate->offerEnabled : ultimate->isClaimed) = true;
        changed = true;
    }
    return changed;
}

void CasualManager::onLevelCompleted() {
    // Counted before the early return, since the chance of an attack depends on every completed
    // level.
    ++_currentBattleLevel;
    // The saved year never goes down; a run that ends in an earlier year leaves it alone.
    if (InstantData::year() < _backpackSo->lastSeenWeaponYear) return;
    _backpackSo->lastSeenWeaponYear = InstantData::year();
    EncryptedDatabase::SaveGame();
}

const EraJsonData* CasualManager::GetEraByYear(int year, int* eraIndex) const {
    int index = 0;
    for (const EraJsonData& era : _eraJsonDatas) {
        // Null for the last era, which therefore has no upper bound.
        const EraJsonData* next = GetEraByIndex(index + 1);
        if (era.startYear <= year && (!next || year < next->startYear)) break;
        ++index;
    }
    // When no era matched, index has run past the end and this gives null.
    const EraJsonData* era = GetEraByIndex(index);
    if (eraIndex) *eraIndex = era ? index : -1;
    return era;
}

const EraJsonData* CasualManager::GetEraByIndex(int eraIndex) const {
    return eraIndex >= 0 && eraIndex < int(_eraJsonDatas.size()) ? &_eraJsonDatas[eraIndex] : nullptr;
}

std::pair<int, int> CasualManager::GetWeaponEraYearRange(const EraJsonData& era) const {
    for (int index = 0; index < int(_eraJsonDatas.size()); ++index) {
        // Compared by address, so a copy with equal values is not found.
        if (&_eraJsonDatas[index] != &era) continue;
        const EraJsonData* next = GetEraByIndex(index + 1);
        return {era.startYear, next ? next->startYear : std::numeric_limits<int>::max()};
    }
    throw std::invalid_argument("[CasualManager::GetWeaponEraYearRange] the era is not a row of the table");
}

EraSaveDatas CasualManager::GetSaveDatasByYear(int year) const {
    EraSaveDatas rows;
    for (const EraJsonData& era : _eraJsonDatas) {
        // The table is in order of start year, so no later row can have begun either.
        if (era.startYear > year) break;
        if (era.hasPet()) rows.pets.push_back(_backpackSo->GetOrCreatePetSaveDataById(era.cannonId));
        if (era.hasUltimate()) rows.ultimates.push_back(_backpackSo->GetOrCreateUltimateSaveDataById(era.ultimateId));
    }
    return rows;
}

bool CasualManager::IsMetaLocked() {
    // This test comes first because it also covers a missing instance, which the next operand
    // dereferences.
    return !IsMetaEnabled() ||
           instance()->_dataSo->level < RemoteService::getInt(RemoteKeys::meta_level_first_integer, 4);
}

} // namespace ys
