#pragma once

#include "framework/data/base_data_asset.h"
#include "progress/records/rows.h"
#include "progress/settlement/meta_types.h"

namespace ys {

class AvatarPackSO;
class EmojiPackSO;

/// One slot of the revolver.
struct MagazineSaveData {
    int id = 0; // the slot
    MetaMagazineBulletType type = MetaMagazineBulletType::None;
    MetaMagazineBulletType oldType = MetaMagazineBulletType::None; // what a rocket replaced, until that was shown
    bool isLoaded = false;

    void fields(Fields& f);
};

struct BuildingAreaSaveData {
    BuildingAreaState state = BuildingAreaState::Locked;
    int currency = 0; // built into it

    void fields(Fields& f);
};

struct SettlementSaveData {
    Rows<BuildingAreaSaveData> buildingAreas;

    void fields(Fields& f);
};

/// One simulated attack on the player.
struct ReceivedAttackSaveData {
    std::string playerName;
    int avatarId = 0;
    int countryId = 0;
    int leagueId = 0;
    MetaAttackType attackType = MetaAttackType::Failed;
    EmojiType emojiType = EmojiType::None;
    int lootValue = 0;
    std::int64_t time = 0;         // local date ticks
    bool isNew = false;            // until the list has shown it
    bool isSeen = false;           // once it was played back
    bool isBattleFinished = false; // once the player has answered it

    void fields(Fields& f);
};

/// The saved state of the settlement game: currency, shields, the revolver, what is built and who attacked it.
class MetaSO : public BaseDataAsset {
public:
    static constexpr int magazineSlots = 6;
    static constexpr int maxShields = 3;

    void fields(Fields& f) override;
    void savedFields(Fields& f) override;
    std::string saveName() const override { return "_Meta.Scripts.ScriptableObjects.MetaSO"; }
    void reset() override;

    int Currency() const { return currentMetaCurrency; }
    /// Stops at 0, announces the balance and saves.
    void setCurrency(int balance);
    bool IsShieldMaxed() const { return currentShieldCount >= maxShields; }

    bool CanAddBullet(MetaMagazineBulletType type) const;
    /// -1 when all are taken.
    int GetAvailableBulletSlotId() const;
    bool HasAvailableSlot() const { return GetAvailableBulletSlotId() >= 0; }
    /// In a full magazine a rocket replaces a normal bullet. Saves.
    bool AddBullet(MetaMagazineBulletType type, std::shared_ptr<MagazineSaveData>* record = nullptr);
    void RemoveBullet(std::shared_ptr<MagazineSaveData> bullet);
    int GetBulletCount(MetaMagazineBulletType type) const;
    bool IsAnyUnreloadedBullet() const;

    /// The player's settlement among those saved, 0 while none is: a damaged save may hold any number.
    int currentSettlementIndex() const;
    float GetCurrentTotalCurrency() const;
    /// The index of the last area built; -1 for none.
    int GetCurrentBaseStatus() const;

    // None of these saves.
    /// Records the attack, unless nothing is built. A shield turns a success into BrokeShield.
    void ReceiveAttack(const MetaBattlePlayerData& playerData, MetaAttackType attackType);
    /// Damages areas in random order until the loot is covered.
    void ReceiveAttack(int metaCurrency);
    /// The mildest first.
    std::vector<std::shared_ptr<ReceivedAttackSaveData>> GetUnseenReceivedAttacks() const;
    bool IsAnyUnseenReceivedAttack() const { return !GetUnseenReceivedAttacks().empty(); }
    int GetNewAttacksCount() const;
    /// Keeps the ten latest successes and the ten latest others.
    void RemoveOldReceivedAttacks();

    Handle<AvatarPackSO> avatarPackSo;
    Handle<EmojiPackSO> emojiPackSo;
    int currentSettlementId = 0;
    int currentShieldCount = 0;
    int currentMetaCurrency = 0;
    int avatarId = 0;
    int lastRocketCollectedLevel = -1;
    bool isMetaPopupShow = false;
    std::int64_t lastPlayTimestamp = 0; // local date ticks; 0 for never
    Rows<MagazineSaveData> magazineSaveDatas;
    Rows<SettlementSaveData> settlementSaveDatas;
    Rows<ReceivedAttackSaveData> receivedAttackSaveDatas; // in order of arrival

private:
    /// Empty while no settlement is saved.
    const Rows<BuildingAreaSaveData>& currentAreas() const;
};

} // namespace ys
