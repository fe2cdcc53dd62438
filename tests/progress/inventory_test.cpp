/*
 * Pins the sums and records behind what a player owns: upgrade costs, the stats a run starts with,
 * the fire-rate and range formulas, tickets, timed items and badges. Tests that write upgrade
 * levels or years straight into saved() must call initialize() before the run's InstantData shows
 * them, and updateWeaponStats() before reading the derived range and fire rate. Remote factors are
 * looked up when they are needed, so they can be changed after start(). Lists from hear() keep
 * events in order, which lets a test show that a refused or free action sent nothing.
 */
#include "platform/preferences.h"
#include "platform/remote_source.h"
#include "progress/definitions/game_data.h"
#include "progress/definitions/glove_so.h"
#include "progress/definitions/pet_so.h"
#include "progress/definitions/weapon_so.h"
#include "progress/inventory/inventory_items.h"
#include "progress/shop/offer_meta_data_holder.h"
#include "progress/stats/instant_data.h"
#include "progress/stats/math_so.h"
#include "run/flow/game_manager.h"
#include "support/progress_fixture.h"

#include <limits>

namespace ys {

class InventoryTest : public ProgressTest {
protected:
    /// One that holds the state but starts no run.
    static void addGameManager() {
        const auto holder = SceneObject::create("Game");
        // The holder stays inactive until the component has been disabled; otherwise the component
        // could begin its work as soon as it is added.
        holder->setActive(false);
        holder->addComponent<GameManager>()->setEnabled(false);
        holder->setActive(true);
    }
};

TEST_F(InventoryTest, AnUpgradeNeverCostsLessThanNothing) {
    start();
    // The third price would be 30 - 70 = -40. Held at 0, it makes the third and fourth buys free
    // instead of paying the player: 150 - 100 - 30 leaves 20.
    RemoteSource::values()["upgrade_cost_range_incremental_integer"] = "-70";
    Inventory::addMoney(150);
    for (int buy = 0; buy < 4; ++buy) Inventory::upgrade(UpgradeType::Range, PaymentType::Money);
    EXPECT_EQ(Inventory::getUpgradeCost(UpgradeType::Range), 0);
    EXPECT_EQ(Inventory::money(), 20); // 100, then 30, then nothing
}

TEST_F(InventoryTest, UpgradesChargeTheirCostOnlyWhenPaidWithMoney) {
    start();
    // Just short of the first cost of 100, so rounding the balance up would wrongly let the
    // purchase through. It is added before the listeners exist and so is missing from their lists.
    Inventory::addMoney(99.9f);
    const auto balances = hear(Events::ON_MONEY_CHANGED);
    const auto upgrades = hear(Events::ON_UPGRADE);
    Inventory::upgrade(UpgradeType::Range, PaymentType::Money);
    EXPECT_TRUE(upgrades->empty());

    Inventory::upgrade(UpgradeType::Range, PaymentType::SkipIt);
    // The ticket raised the level, and with it the cost, but took no money.
    EXPECT_EQ(Inventory::getUpgradeCost(UpgradeType::Range), 200);
    // Takes more than there is; the balance stops at 0, which is the first value in the list
    // below.
    Inventory::addMoney(-500);
    Inventory::addMoney(200);
    Inventory::upgrade(UpgradeType::Range, PaymentType::Money);

    EXPECT_EQ(Inventory::rangeUpgradeLevel(), 3);
    EXPECT_EQ(*balances, (std::vector<float>{0, 200, 0}));
    EXPECT_EQ(upgrades->size(), 2u);
    // Only gains count: 99.9 + 200 is 299.9, given as a whole number, and the loss of 500 takes
    // nothing off.
    EXPECT_EQ(InstantData::moneyEarned(), 299);

    // Two upgrades but one message: the one paid with a ticket is no money transaction.
    ASSERT_EQ(outbox("publisher").size(), 1u);
    const Document paid = Document::parse(outbox("publisher")[0], "transaction");
    EXPECT_EQ(paid.root()["level"].asInt(), Inventory::level() - 1);
    EXPECT_EQ(paid.root()["amount"].asInt(), -200);
    EXPECT_EQ(paid.root()["final_amount"].asInt(), 0);
}

TEST_F(InventoryTest, ARunStartsFromUpgradesGloveAndYear) {
    start();
    saved().upgradeFireRateLevel = 5;
    saved().upgradeYearLevel = 16;
    saved().upgradePowerLevel = 6;
    saved().permanentYear = 20;
    saved().gloveLevel = 2;
    Inventory::instance()->initialize();
    Inventory::updateWeaponStats();

    // Levels count from 1, so year level 16 adds 15: 1800 + 20 + 15 = 1835.
    EXPECT_EQ(InstantData::year(), 1835);
    // Fire-rate level 5 gives 4 points, glove 2 gives 10, and the year gives the other 6.
    EXPECT_EQ(InstantData::collectedFireRate(), 4 + 10 + 6);
    EXPECT_EQ(InstantData::collectedRange(), 10 + 6);
    EXPECT_FLOAT_EQ(InstantData::fireRate(), 14.f / 48);
    EXPECT_FLOAT_EQ(Inventory::firePower(1835), 2 + 1.5f + 1);

    Inventory::addMoreYears(-40);
    Inventory::updateWeaponStats();
    // 1835 - 40 = 1795 lies before the first year, so the year's share turns negative, from 6 to
    // -2, while the glove's 10 stays.
    EXPECT_EQ(InstantData::collectedRange(), 10 - 2);
}

TEST_F(InventoryTest, TheFormulasGiveTheirFigures) {
    start();
    const auto math = loadAsset<MathSO>("progress/math");
    // The result is the time between shots, so smaller is faster. More points shorten it, down to
    // 0.0625 at 300, while the dual and triple flags lengthen it, from 0.5 to 0.7143 and 0.8333 at
    // 0 points.
    const struct {
        float points;
        bool dual, triple;
        float interval;
    } cases[] = {{0, false, false, 0.5f},     {0, true, false, 0.7143f},   {0, true, true, 0.8333f},
                 {-20, false, false, 1},      {91, false, false, 0.1176f}, {100, true, false, 0.1085f},
                 {300, false, false, 0.0625f}};
    for (const auto& c : cases)
        EXPECT_NEAR(math->getFireRateAtLevel(c.points, c.dual, c.triple), c.interval, 1e-4) << c.points;
    // Called for what it leaves behind: the result is dropped and oldFireRate() is read instead.
    math->getFireRateAtLevel(150, true, false);
    EXPECT_NEAR(InstantData::oldFireRate(), 0.1124f, 1e-4);

    EXPECT_EQ(MathSO::getPlayerMaxCollectable(), 285);
    EXPECT_EQ(MathSO::getRangeAtLevel(1, 140), 60);
    EXPECT_EQ(MathSO::getRangeAtLevel(1, -999), 20);
    EXPECT_EQ(math->getIncomeAtLevel(11), 2);
    data().level = 81;
    EXPECT_EQ(math->GetRevengeCost(), 2250);
    EXPECT_EQ(MathSO::difficultyCoefficient(0.5f), 1.5f);

    // A factor that would spoil the formula must still end at the shortest interval, not at zero
    // or below.
    remote("fire_rate_calculation_factors_text", R"({"a": -5})");
    EXPECT_EQ(math->getFireRateAtLevel(100, false, false), 0.0625f);
    // Turning this off changes the factors in use, and the cap on points moves from 285 to 196
    // with them.
    remote("fire_rate_calculation_changer_boolean", "false");
    EXPECT_EQ(MathSO::getPlayerMaxCollectable(), 196);
}

TEST_F(InventoryTest, FireRatePointsArePooledByWhereTheyWereWon) {
    start();
    addGameManager();
    GameManager::setGameState(GameState::GamePlay);
    Inventory::addAdditionalFireRate(400);
    EXPECT_EQ(InstantData::collectedFireRate(), 400);
    EXPECT_FALSE(Preferences::hasKey(MathSO::KEY_FIRERATE_EVENT));
    Inventory::addAdditionalFireRate(-500);

    // During play the points passed 285 and no event was noted. In the menu the same call stops at
    // 285 and writes the key.
    GameManager::setGameState(GameState::Menu);
    Inventory::addAdditionalFireRate(1000);
    EXPECT_EQ(InstantData::collectedFireRate(), 285);
    EXPECT_TRUE(Preferences::hasKey(MathSO::KEY_FIRERATE_EVENT));
}

TEST_F(InventoryTest, YearListenersDieWithTheirOwner) {
    start();
    std::vector<std::pair<int, int>> changes;
    const auto owner = SceneObject::create("Owner");
    InstantData::addListener(owner.get(), [&](int from, int to) { changes.emplace_back(from, to); });
    InstantData::setYear(1810);
    owner->destroyImmediately();
    InstantData::setYear(1820);
    // The year starts at 1800, and the change to 1820 is not heard because the owner was destroyed
    // before it.
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1800, 1810}}));

    InstantData::instance()->destroyComponentImmediately();
    // With the component gone the new year is dropped, and year() keeps giving the last one it
    // had.
    InstantData::setYear(1900);
    EXPECT_EQ(InstantData::year(), 1820);
}

TEST_F(InventoryTest, GloveProgressFillsAndRestarts) {
    start();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Inventory::increaseGloveProgress().completed);
    EXPECT_EQ(Inventory::increaseGloveProgress().oldFraction, 0.75f);
    EXPECT_TRUE(Inventory::increaseGloveProgress().completed);
    EXPECT_TRUE(OfferMetaDataHolder::isGloveProgressCompleted);
    // The two answers differ: the holder remembers that the progress was filled, while the
    // inventory does not count it as completed here.
    EXPECT_FALSE(Inventory::isGloveProgressCompleted());

    Inventory::upgradeGloveLevel(99);
    // 99 is held at the highest glove there is. The progress is cleared too, and nothing is left
    // to upgrade.
    EXPECT_EQ(Inventory::gloveLevel(), GameData::maxGloveLevel());
    EXPECT_EQ(saved().gloveProgress, 0);
    EXPECT_FALSE(Inventory::hasGloveToUpgrade());
}

TEST_F(InventoryTest, YearsAndCountersAtTheIntegerLimitsStayAtThem) {
    constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    start();
    const struct {
        const char* factor;
        int upgradeLevel, permanentYear, startYear;
    } years[] = {{"2147483647", 5, 0, most}, {"-2147483648", 5, 0, least}, {"1", most, 0, most}, {"1", 3, most, most}};
    for (const auto& c : years) {
        SCOPED_TRACE(c.factor);
        remote("upgrade_year_factor_integer", c.factor);
        saved().upgradeYearLevel = c.upgradeLevel;
        saved().permanentYear = c.permanentYear;
        Inventory::instance()->initialize();
        EXPECT_EQ(InstantData::year(), c.startYear);
        // Pushes further in the direction of the limit already reached, so wrapping would show.
        Inventory::addMoreYears(c.startYear > 0 ? 10 : -10);
        EXPECT_EQ(InstantData::year(), c.startYear);
        // The weapon's power follows the decades from the first year, on whichever side of it the year lies.
        EXPECT_EQ(Inventory::getBaseFirePower(c.startYear) > 0, c.startYear > GameData::firstYear);
    }

    remote("glove_rewarded_popup_percentage_incremental_integer", "2147483647");
    saved().gloveProgress = 25;
    // 25 plus the largest integer would wrap to a negative number; the progress must end at 100
    // instead.
    EXPECT_TRUE(Inventory::increaseGloveProgress().completed);
    EXPECT_EQ(saved().gloveProgress, 100);

    saved().upgradeFireRateLevel = least;
    // Level arithmetic on the smallest integer must not wrap into a huge price.
    EXPECT_EQ(Inventory::getUpgradeCost(UpgradeType::FireRate), 0);
}

TEST_F(InventoryTest, PetsAndPrizesAreWonInOrder) {
    start();
    const auto added = hear(Events::ON_NEW_PET_ADDED);
    const auto upgraded = hear(Events::ON_PET_UPGRADED);
    for (const char* id : {"cannon", "double", "shotgun"}) {
        ASSERT_EQ(Inventory::getNextToBuyPetSO()->id, id);
        Inventory::purchaseThePetBy(Inventory::getNextToBuyPetSO());
    }
    // Only the first purchase brings a new pet; the two after it are reported as upgrades.
    EXPECT_EQ(added->size(), 1u);
    EXPECT_EQ(upgraded->size(), 2u);

    // There is nothing to hold before the first upgrade. After 20 the level has stopped at the
    // number of weapons, and the one in hand is also the one on show.
    EXPECT_FALSE(Inventory::getCurrentEndGameWeaponToUseHand());
    for (int i = 0; i < 20; ++i) Inventory::upgradeEndGameWeapon();
    EXPECT_EQ(Inventory::endgameWeaponLevel(), GameData::endgameWeaponCount());
    EXPECT_EQ(Inventory::getCurrentEndGameWeaponToUseHand().get(), Inventory::getEndGameWeaponToShowcase().get());
}

TEST_F(InventoryTest, TicketsAreCountedInOneRowAndLimitedPerLevel) {
    start();
    const auto counts = hear(Events::SHOP_SKIPIT_TICKET_USE);
    Inventory::addSkipitTicket(3);
    Inventory::decreaseSkipitTicket(5);
    Inventory::addSkipitTicket(2);
    Inventory::GiveUnlimitedInventoryItem<SkipitTicketItemSO>();
    Inventory::decreaseSkipitTicket(4);
    // 3 - 5 stops at 0, then 2 are added. Unlimited tickets show as 9999, and using 4 of them
    // sends no further count.
    EXPECT_EQ(*counts, (std::vector{3, 0, 2, 9999}));
    EXPECT_EQ(saved().items.size(), 1u);

    for (int uses = 0; uses < 3; ++uses) {
        // Two uses are allowed for one upgrade type; the third is refused until the data is reset.
        EXPECT_EQ(Inventory::isSkipitTicketAvailableForType(UpgradeType::Range), uses < 2);
        Inventory::skipitTicketUsedFor(UpgradeType::Range);
    }
    Inventory::resetSkipitData();
    EXPECT_TRUE(Inventory::isSkipitTicketAvailableForType(UpgradeType::Range));
}

TEST_F(InventoryTest, TimedItemsAddUpRunOutAndRestart) {
    start();
    const auto giveHour = [] { Inventory::GiveInventoryItem<NoAdsItemSO>(TimeSpan::fromHours(1)); };
    // The clock moves on with every call, so the minutes add up over the test.
    const auto ownedAfter = [this](int minutes) {
        advanceClock(minutes * 60);
        step();
        return Inventory::boughtNoAds();
    };
    giveHour();
    EXPECT_TRUE(ownedAfter(30));
    // Given at minute 30, this hour joins what is left of the first and the end moves from 60 to
    // 120. Minute 119 is still covered and 219 is not.
    giveHour();
    EXPECT_TRUE(ownedAfter(89));
    EXPECT_FALSE(ownedAfter(100));
    // After running out, the hour counts from now, so minute 219 + 59 is covered. Added to the old
    // end at 120 it would already be over.
    giveHour();
    EXPECT_TRUE(ownedAfter(59));
    Inventory::RemoveInventoryItem<NoAdsItemSO>();
    EXPECT_TRUE(saved().items.empty());
}

TEST_F(InventoryTest, BadgesAndPopupsAreNotedOnce) {
    start();
    const auto notices = hear(Events::ON_UPDATE_NAV_MENU_NOTIFY);
    Inventory::addNavMenuNotifyTo(NavigationMenuType::Shop);
    Inventory::addNavMenuNotifyTo(NavigationMenuType::Shop);
    EXPECT_EQ(notices->size(), 1u);
    Inventory::updateIsThereLeagueUpStatus(true);
    // Removing the leaderboard's badge also clears the league-up status behind it.
    Inventory::removeNavMenuNotifyFrom(NavigationMenuType::Leaderboard);
    EXPECT_FALSE(Inventory::hasLeagueUp());

    Inventory::setOfferedPopupAsShowedBefore(PopupType::DualWeapon);
    EXPECT_FALSE(Inventory::isAvailableToOpenPopupAtThisLevel(PopupType::DualWeapon));
    // The record holds for the level it was made at, so the next level makes the popup available
    // again without a reset.
    ++data().level;
    EXPECT_TRUE(Inventory::isAvailableToOpenPopupAtThisLevel(PopupType::DualWeapon));
}

} // namespace ys
