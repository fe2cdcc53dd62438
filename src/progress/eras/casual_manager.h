#pragma once

#include "framework/data/text_asset.h"
#include "framework/singletons/singleton.h"
#include "progress/records/backpack_so.h"
#include "progress/settlement/meta_types.h"

namespace ys {

class DataSO;
class InventorySO;
class MetaSO;
struct PetJsonData;

/// A row of the document "era_data_json". An era lasts until the next row's start.
struct EraJsonData {
    std::string title;
    int startYear = 0;
    std::string cannonId; // its pet; blank for none
    std::string ultimateId;

    void fields(Fields& f);
    bool hasPet() const;
    bool hasUltimate() const;
};

/// The saved rows of the pets and ultimates of some eras.
struct EraSaveDatas {
    std::vector<std::shared_ptr<PetSaveData>> pets;
    std::vector<std::shared_ptr<UltimateSaveData>> ultimates;
};

/// Owns the era and pet tables, unlocks what the eras bring, and rolls the simulated attacks on the settlement. It
/// lives in the boot scene, because it counts levels.
class CasualManager : public BaseSingleton<CasualManager> {
public:
    CasualManager();
    ~CasualManager() override;
    void fields(Fields& f) override;
    /// Called at the start of every run; works once a launch.
    void initialize();

    const std::vector<EraJsonData>& EraJsonDatas() const { return _eraJsonDatas; }
    /// Null, and -1, before the first era.
    const EraJsonData* GetEraByYear(int year, int* eraIndex = nullptr) const;
    const EraJsonData* GetEraByIndex(int eraIndex) const;
    /// Its start and the next era's; the largest int for the last. `era` must be a row of the table itself.
    std::pair<int, int> GetWeaponEraYearRange(const EraJsonData& era) const;
    /// Of every era that has begun by that year; missing rows are made.
    EraSaveDatas GetSaveDatasByYear(int year) const;

    static bool IsMetaEnabled() { return instance() && instance()->_isMetaEnabled; }
    static bool IsMetaLocked();

    // Simulated attacks: casual_manager_attacks.cpp

    /// Needs a leaderboard manager in the scene. Seeding the game's generator first makes it repeatable.
    MetaBattlePlayerData GetRandomBattlePlayerData() const;
    /// Of an attack at the next level load; grows with the levels completed since the last.
    float ReceiveAttackChance() const;
    float GetReceiveAttackChance() const { return ReceiveAttackChance(); }
    int GetOfflineReceiveAttackCount() const;
    const std::vector<MetaBattleRewardList>& BattleRewardJsonDatas() const { return _battleRewardJsonDatas; }

private:
    void onAwake() override;
    void onEnable() override;
    void onDisable() override { removeAllListeners(); }
    void onLevelCompleted();
    void OnLevelLoaded();

    // These two tell whether they changed anything.
    bool giveFirstPet();
    bool unlockReachedEras();
    void rollAttack();
    void rollOfflineAttacks();

    Handle<MetaSO> _metaSo;
    Handle<DataSO> _dataSo;
    Handle<BackpackSO> _backpackSo;
    Handle<InventorySO> _inventorySo;
    TextAsset _eraDefaultJson;
    TextAsset _petsDefaultJson;
    TextAsset _battleRewardsDefaultJson;
    bool _isMetaEnabled = false;
    bool _isInitialized = false;
    std::vector<EraJsonData> _eraJsonDatas;
    std::vector<PetJsonData> _petJsonDatas;
    std::vector<MetaBattleRewardList> _battleRewardJsonDatas;
    int _currentBattleLevel = 0; // levels completed since launch
    int _lastBattleLevel = 0;    // its value at the last attack
    float _battleSuccessRate = 0;
};

} // namespace ys
