#pragma once

#include "engine/canvas/sprite.h"
#include "framework/singletons/singleton.h"
#include "platform/date.h"
#include "progress/records/upgrade_type.h"

namespace ys {

class BackpackSO;
class BaseInventoryItem;
class DataSO;
class EndGameWeaponSO;
class GloveSO;
class InventorySO;
class LifeTimeEventSO;
class MagazineSO;
class MathSO;
class MetaSO;
class PetSO;
class WeaponSO;
struct BattlePassSaveData;
struct ItemSaveData;
enum class BattlePassRewardType;
enum class MetaMagazineBulletType;
enum class NavigationMenuType;
enum class PopupType;

/// What a start year is worth, as the weapon offer compares it.
struct WeaponOfferData {
    Sprite sprite;
    float fireRate = 0;
    float fireRange = 0;
    float firePower = 0;
    Handle<WeaponSO> weaponSO;
};

/// One step of the bar that leads to the next glove.
struct GloveProgressStep {
    Handle<GloveSO> current;
    Handle<GloveSO> next;
    float oldFraction = 0;
    float newFraction = 0;
    bool completed = false;
};

/// The one door to the player's saved progress, and to the run stats that follow from it. Changes save and send their
/// event unless noted. Every scene that calls it must hold one; without it, a call throws.
class InventoryManager : public BaseSingleton<InventoryManager> {
public:
    void fields(Fields& f) override;
    /// Starts a run: clears the run stats and derives them from the saved progress.
    void initialize();

    /// The state of the current run; not saved, and a new launch starts without it.
    struct RunState {
        bool hasTripleWeapon = false;
        bool _instantDualWeapon = false;
        float sessionCollectedMoney = 0;
        int extraMoney = 0; // from money doors and money bullets
        int scoreAtThisLevel = 0;
        int minDualWeaponLevel = 0;
        Handle<PetSO> collectedPetSO; // picked up in this run, its popup still due
    };
    static RunState& currentRun();

    // Money and upgrades: inventory_manager.cpp

    static int level();
    static bool disableAds();
    static BackpackSO& backpackSo();
    static float money();
    /// A negative value spends; the balance stops at 0.
    static void addMoney(float value);
    static int getEndGameReward();

    static int fireRateUpgradeLevel() { return getUpgradeLevel(UpgradeType::FireRate); }
    static int yearUpgradeLevel() { return getUpgradeLevel(UpgradeType::InitYear); }
    static int rangeUpgradeLevel() { return getUpgradeLevel(UpgradeType::Range); }
    static int incomeUpgradeLevel() { return getUpgradeLevel(UpgradeType::Income); }
    static int powerUpgradeLevel() { return getUpgradeLevel(UpgradeType::Power); }
    static int getUpgradeLevel(UpgradeType type);
    static float getUpgradeCost(UpgradeType type);
    static bool isUpgradable(UpgradeType type);
    /// Only Money is charged here: the caller has shown the video or taken the tickets.
    static void upgrade(UpgradeType type, PaymentType paymentType);

    // Years and run stats: inventory_run_stats.cpp

    static int getCurrentYear();
    /// The year in which a run starts.
    static int getYearAtLevel();
    /// For this run only. The text floats above `at`, or else above the player.
    static void addMoreYears(int value, const SceneObject* at = nullptr);
    static void addMoreYearAsPermanent(int value);
    /// Raises the start year to `year`.
    static void onBoughtYear(int year);
    static Handle<WeaponSO> getLevelInitWeapon();
    static bool hasWeaponToUpgrade();
    /// The current stats, and those with `offeredYear` more years.
    static std::pair<WeaponOfferData, WeaponOfferData> getWeaponOfferData(int offeredYear);

    static float getFireRateForStats();
    /// Seconds between shots.
    static float getFireRateAtLevel();
    static float getRangeAtLevel();
    static float getIncomeAtLevel();
    static int getBaseWeaponFireRateAndRange(int year);
    static float getBaseFirePower(int year);
    static float getCurrentFirePower(int year);
    static float firePower(int year) { return getCurrentFirePower(year); }
    static float addFireRateUltimateIfActivated(float value);
    static float addDamageUltimateIfActivated(float value);
    static void addAdditionalFireRate(float value);
    static void addAdditionalRange(float value);
    /// Grants, or takes back, the fire-rate and range points that the run's year is worth.
    static void updateWeaponStats();
    static void fireRateUltimate(bool activated);
    /// Fire power is worked out for each shot, so there is nothing to refresh.
    static void damageUltimate(bool /*activated*/) {}
    static void addBulletByWeaponSO(Handle<WeaponSO> weapon, int count);

    // Collections: inventory_collections.cpp

    static int gloveLevel();
    static bool isGloveProgressCompleted();
    static int gloveCompletedLevel();
    /// A calendar level may lend another one.
    static Handle<GloveSO> getCurrentGlove();
    static std::pair<Handle<GloveSO>, Handle<GloveSO>> getGloveProgress(int comparedIndex = 1);
    static bool hasGloveToUpgrade();
    static Handle<GloveSO> getNextGloveSO(int comparedIndex = 1);
    static GloveProgressStep increaseGloveProgress();
    static void openedGloveUnlockPopup();
    static void upgradeGloveLevel(int amount = 1);
    static void upgradeGloveByLevel(int level);
    static void downgradeGloveLevel();

    static bool hasPet();
    static int petLevel();
    static Handle<PetSO> getCurrentPetSO();
    static Handle<PetSO> getNextToBuyPetSO();
    static void purchaseThePetBy(Handle<PetSO> petSO);
    static void upgradeNextPet();
    static bool shouldAppearPetPurchasePopup();
    /// Offers the pets and ultimates of every era up to `year`. The caller saves.
    static void UnlockEraSaveDatas(int year);

    static int magazineLevel();
    static std::pair<Handle<MagazineSO>, Handle<MagazineSO>> getMagazinePopupData();
    static bool hasMagazineToUpgrade();
    static void upgradeMagazineLevel();

    static int endgameWeaponLevel();
    static Handle<EndGameWeaponSO> getEndGameWeaponToShowcase();
    /// None until the first is won.
    static Handle<EndGameWeaponSO> getCurrentEndGameWeaponToUseHand();
    static void upgradeEndGameWeapon();
    static int bestScoreIndex();
    static void updateBestScoreIndex(int orderIndex);

    static int bulletDoorLevel();
    static void upgradeBulletDoorValueLevel();
    static int bossGateLevel();
    /// The caller saves.
    static void setBossGateLevel(int level);

    static bool hasDualWeapon();
    static void useDualWeapon();
    static void useTripleWeapon();
    static void updateInstantDualWeapon(bool status) { currentRun()._instantDualWeapon = status; }
    static void onBoughtDualWeapon();

    // Items and tickets: inventory_tickets.cpp. T is a class of inventory_items.h.

    template <class T>
    static Handle<T> GetItemSo() {
        return findItemSo(typeid(T)).template as<T>();
    }
    /// Its row, active or not.
    template <class T>
    static std::shared_ptr<ItemSaveData> GetInventoryItem() {
        return findItem(typeid(T));
    }
    template <class T>
    static bool HasInventoryItem() {
        return findActiveItem(typeid(T)) != nullptr;
    }
    template <class T>
    static bool HasInventoryItem(std::shared_ptr<ItemSaveData>& row) {
        return (row = findActiveItem(typeid(T))) != nullptr;
    }
    /// A negative count takes away.
    template <class T>
    static void GiveInventoryItem(float value) {
        giveCount(typeid(T), value);
    }
    template <class T>
    static void GiveInventoryItem(TimeSpan duration) {
        giveTime(typeid(T), duration);
    }
    template <class T>
    static void GiveUnlimitedInventoryItem() {
        giveTime(typeid(T), TimeSpan::max());
    }
    template <class T>
    static void RemoveInventoryItem() {
        removeItem(typeid(T));
    }

    static bool boughtNoAds();
    static bool isDualGunUnlimited();
    /// 9999 when unlimited.
    static int skipItCount();
    static bool isSkipItUnlimited();
    static void decreaseSkipitTicket(int count) { addSkipitTicket(-count); }
    static void addSkipitTicket(int count);
    static void onBoughtSkipIt(int count) { addSkipitTicket(count); }
    static bool isSkipitTicketAvailableForType(UpgradeType upgradeType);
    static void skipitTicketUsedFor(UpgradeType upgradeType);
    /// Renews the per-level limits on tickets and videos.
    static void resetSkipitData();

    // Pass, league, settlement, badges and popups: inventory_bookkeeping.cpp

    /// None unless a pass is running.
    static std::shared_ptr<BattlePassSaveData> getActivePassData();
    /// Gains at most one level; the rest carries over.
    static void addBattlePassScore(int score);
    static void setActiveBattlePass();
    static void addToClaimedRewardId(int itemId, BattlePassRewardType rewardType, const Action& onSaved = {});

    static int leaderboardScore();
    static int leagueID();
    static int lastShownRank();
    static bool hasLeagueUp();
    /// For this run; updateTheLeaderboard() makes it last.
    static void addLeaderboardScore(int value);
    static void updateTheLeaderboard();
    static void updateShownLastRank(int rank);
    static void updateIsThereLeagueUpStatus(bool status);
    static void updateTheLeagueID(int id);

    static int getMetaCurrency();
    static void addMetaCurrency(int value);
    static bool addMetaBullet(MetaMagazineBulletType type);
    static bool hasAvailableBulletSlot();
    static int getCurrentBulletCount();
    static int getCurrentRocketCount();
    static bool hasAvailableLevelRocket();
    static int getMetaBaseLevel();
    static void saveRocketCollectedLevel();
    static int getRocketCollectedLevel();

    static bool hasNavMenuNotifyBy(NavigationMenuType menuType);
    static void addNavMenuNotifyTo(NavigationMenuType menuType);
    static void removeNavMenuNotifyFrom(NavigationMenuType menuType);
    static bool isAvailableToOpenPopupAtThisLevel(PopupType popupType);
    static void setOfferedPopupAsShowedBefore(PopupType popupType);
    static void SetLastOfferId(std::string_view productJsonId, std::string_view offerId);

    // Commands for the buttons of developer panels.

    void addTenYears() { addMoreYears(10); }
    void upgradeHand() { upgradeGloveLevel(1); }
    void petUpgrade() { upgradeNextPet(); }
    void upgradeMagazine() { upgradeMagazineLevel(); }
    void upgradeBulletDoorValue() { upgradeBulletDoorValueLevel(); }
    void dualWeapon() { useDualWeapon(); }
    void tripleWeapon() { useTripleWeapon(); }
    void unlimitedDualWeapon() { onBoughtDualWeapon(); }
    void editor_giveItem();

private:
    using ItemKind = const std::type_info&;

    void onAwake() override;
    void onQuit() override;
    void linkItems();

    static InventorySO& saved();
    static MathSO& math();
    static MetaSO& meta();
    static int* upgradeLevelOf(UpgradeType type);

    static Handle<BaseInventoryItem> findItemSo(ItemKind kind);
    static std::shared_ptr<ItemSaveData> findItem(ItemKind kind);
    static std::shared_ptr<ItemSaveData> findActiveItem(ItemKind kind);
    static ItemSaveData& restartItem(ItemKind kind);
    static void giveCount(ItemKind kind, float value);
    static void giveTime(ItemKind kind, TimeSpan duration);
    static void removeItem(ItemKind kind);

    Handle<DataSO> _dataSO;
    Handle<MathSO> _mathSO;
    Handle<MetaSO> _metaSO;
    Handle<InventorySO> _inventorySO;
    Handle<BackpackSO> _backpackSO;
    Handle<LifeTimeEventSO> _lifeTimeEventSo;
    std::vector<Handle<BaseInventoryItem>> _itemList;
};

} // namespace ys
