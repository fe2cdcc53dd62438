#pragma once

#include "framework/data/base_data_asset.h"
#include "platform/date.h"
#include "popups/base/popup_type.h"
#include "progress/records/rows.h"
#include "progress/records/upgrade_type.h"

namespace ys {

class BaseInventoryItem;

struct ProductOfferData {
    std::string productJsonId;
    std::string offerId;

    void fields(Fields& f);
};

struct OpenedPopupDataItem {
    PopupType popupType = PopupType::None;
    int openedLevel = 0;

    void fields(Fields& f);
};

struct SkipitUpgradeData {
    UpgradeType upgradeType = UpgradeType::None;
    int upgradeCount = 0;

    void fields(Fields& f);
};

/// The player's progress in one battle pass.
struct BattlePassSaveData {
    int passId = 0;
    int passScore = 0; // inside the current level
    int passLevel = 0; // levels completed
    bool hasLevelUp = false;
    bool activatePass = false; // the premium track is open
    int lastSeenClaimedLevel = 0;
    std::vector<int> claimedFreeRewardList; // level indices
    std::vector<int> claimedPassRewardList;

    void fields(Fields& f);
};

/// One owned item: a count with no finish time, or a finish time with no count.
struct ItemSaveData {
    std::string id;
    float value = 0;
    std::int64_t finishTime = 0; // date ticks
    /// Not saved: the inventory manager links it by id.
    Handle<BaseInventoryItem> ItemSo;

    void fields(Fields& f);
    int ValueInt() const;
    void setValueInt(int count) { value = float(count); }
    DateTime FinishTime() const { return {finishTime}; }
    void setFinishTime(DateTime time) { finishTime = time.ticks; }
    bool IsUnlimited() const { return FinishTime() == DateTime::max(); }
};

/// The saved money, upgrades and collections. InventoryManager holds the rules that change them.
class InventorySO : public BaseDataAsset {
public:
    InventorySO() { InventorySO::reset(); }
    void fields(Fields& f) override;
    int getSaveDataOrderId() const override { return 1; }
    std::string saveName() const override { return "VelnoCore.InventorySO"; }
    void reset() override;

    /// Mends a negative balance.
    float Money();
    /// Stops at 0 and announces the balance; does not save.
    void setMoney(float balance);
    int LeaderboardScore() const { return leaderboardScore; }
    void setLeaderboardScore(int score) { leaderboardScore = score; }
    void addBattlePassScore(int score);

    float money;
    int upgradeFireRateLevel;
    int upgradeYearLevel;
    int upgradeRangeLevel;
    int upgradeIncomeLevel;
    int upgradePowerLevel;
    int gloveProgress; // percent
    bool isGloveProgressCompleted;
    int gloveCompletedLevel;
    int leaderboardScore;
    int leagueID; // -1 before the first placement
    int lastShownRank;
    bool isThereLeagueUp;
    std::vector<std::string> purchasedOfferIds;
    std::vector<ProductOfferData> lastOfferIds;
    Rows<BattlePassSaveData> battlePassSaveDataList;
    int bestScoreIndex; // the furthest end-game wall
    int gloveLevel;
    int magazineLevel;
    int petLevel; // of the earlier single-pet scheme; -1 for none
    int endgameWeaponLevel;
    int permanentYear;
    int bulletDoorLevel;
    int bossGateLevel;
    std::vector<OpenedPopupDataItem> openedPopupDatas;
    std::vector<SkipitUpgradeData> skipitUpgradeDatas;
    Rows<ItemSaveData> items;
};

} // namespace ys
