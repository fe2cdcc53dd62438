/*
 * Checks the row of doors that a machine fills with bullets and that pay years to the runner.
 * load() lays the row, deliver() hands bullets straight to the machine, and passAt() runs through
 * and returns what the listener of PropTest noted. Remote values have to be set before load(),
 * because that boots the game. Most expected numbers follow from three doors in a row, five door
 * bullets to a door and five magazine bullets to a door bullet.
 */
#include "engine/content/content.h"
#include "engine/text/text.h"
#include "platform/json.h"
#include "popups/base/base_popup.h"
#include "popups/base/popup_manager.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/records/inventory_so.h"
#include "run/levels/data_so.h"
#include "support/prop_fixture.h"
#include "track/band/band_door.h"
#include "track/band/hand_machine.h"
#include "track/magazines/magazine_object.h"
#include "track/magazines/rolling_bullets_prop.h"

namespace ys {
namespace {

class BulletDoors : public PropTest {
protected:
    // The two rows belong to door levels 0 and 1. Their values differ by ten, so a number tells
    // both its row and its place: 13 is the third value of the second row.
    BulletDoors() { remote("bullet_door_value_new_json", R"(["1,2,3,4,5,6,7,8,9", "11,12,13,14,15,16,17,18,19"])"); }

    /// Doors at z = 60.
    void load(std::string more = "", const std::function<void()>& prepare = {}) {
        // `more` is pasted right behind the first object, so it has to begin with a comma unless
        // it is empty.
        loadProps(R"({"extends": "track/bullet_doors", "position": [0, 0, 60], "with": {"segments": 5}})" + more,
                  prepare);
    }
    /// Below level 80, five magazine bullets make a door bullet.
    void deliver(int doorBullets) { deliverBullets(5 * doorBullets); }
    /// And waits for the hand to carry what they make.
    void deliverBullets(int magazineBullets) {
        findObject<HandMachine>()->addBulletCount(float(magazineBullets));
        // Allows 0.3 seconds for each door bullet and never less than that: 50 magazine bullets
        // wait 3 seconds, and a single one still waits 0.3.
        stepSeconds(0.3f * std::max(1.f, float(magazineBullets) / 5));
    }
    /// The years that the runner gets for going through at `x`.
    float passAt(float x) {
        startRun();
        setRunnerX(x);
        runTo(70);
        // An entry is expected even if the door is not full; it then carries 0 years.
        EXPECT_EQ(entered.size(), 1u);
        return entered.at(0).additionalTypeLevel;
    }
    static std::string label(std::string_view door) {
        return findObjectNamed(door)->findDescendant("Years")->getComponent<Text>()->text();
    }
    // Counts the doors of every row on the track, not only of the one at z = 60.
    static int fullDoors() {
        return int(std::ranges::count_if(findObjects<BandDoor>(), [](const auto& door) { return door->isFull(); }));
    }
};

TEST_F(BulletDoors, MagazinesAndRollsRideToTheNextDoorsAndFillThemFromTheLeft) {
    remote("rolling_bullet_factor_integer", "1");
    // Clips of 24: two of them and the roll hold the 50 bullets of two doors.
    load(R"(, {"extends": "track/magazine", "position": [3, 0, 10], "with": {"value": 24}},
              {"extends": "track/magazine", "position": [-3, 0, 10], "with": {"value": 23}},
              {"extends": "track/rolling_bullets", "position": [3, 0, 14]},
              {"extends": "track/bullet_doors", "position": [0, 0, 200]},
              {"extends": "track/magazine", "position": [0, 0, 210], "with": {"value": 6}})",
         [] { loadAsset<InventorySO>("records/inventory")->magazineLevel = 7; });
    // The three hits bring 3 bullets at a factor of 1, and 24 + 23 + 3 = 50. That makes ten door
    // bullets, just enough for two doors; one bullet less would leave the second door unfilled.
    findObject<RollingBulletsProp>()->onShootItem(3, AttackType::Default);
    EXPECT_EQ(passAt(0), 2);
    EXPECT_EQ(fullDoors(), 2);
    EXPECT_FALSE(findObject<RollingBulletsProp>());
    runTo(225);
    EXPECT_FALSE(findObject<MagazineObject>()); // the last one had no doors ahead
}

TEST_F(BulletDoors, ADoorThatIsNotFullPaysNothingAndEndsTheMachine) {
    load();
    // Five of the nine fill the left door and four leave the middle one a bullet short, which is
    // where the runner passes.
    deliver(9);
    EXPECT_EQ(passAt(0), 0);
    for (const auto& door : findObjects<BandDoor>()) EXPECT_LT(door->object().position().y, -4.6f); // out of the view
    // These would complete more doors if the machine still took bullets; the count stays at the
    // one door filled before the pass.
    deliver(10);
    InventoryManager::upgradeBulletDoorValueLevel();
    EXPECT_EQ(fullDoors(), 1);
}

struct Price {
    std::string_view band;
    int level;
    int magazineBullets; // to a door bullet
};

class BulletDoorPrice : public BulletDoors, public testing::WithParamInterface<Price> {};

// The machine's price, whichever band a level lays: five magazine bullets to a door bullet, one and a half times as
// many from level 80 and twice from 160.
TEST_P(BulletDoorPrice, IsFiveMagazineBulletsScaledByTheLevel) {
    const auto [band, level, price] = GetParam();
    // The road starts without doors, so that the piece is created only after the level has been
    // set and takes its price from it.
    loadProps(R"({"name": "Road"})");
    // Set once the start menu stands: on these levels it would first offer things.
    loadAsset<DataSO>("records/data")->level = level;
    const Json piece = Content::document(fmt::format("data/levels/pieces/{}", band)).json();
    // The band's own settings are passed on to its template, so the test covers the piece as the
    // levels lay it.
    instantiate(templateFromJson(fmt::format(R"({{"extends": "{}", "with": {}}})", piece["template"].get<std::string>(),
                                             piece["with"].dump())),
                Vec3(0, 0, 60));
    step();
    // At a price of 8, 39 bullets must leave the door unfilled and the 40th must fill it. The
    // machine therefore has to keep the remainder between two deliveries.
    deliverBullets(5 * price - 1);
    EXPECT_EQ(fullDoors(), 0);
    deliverBullets(1);
    EXPECT_EQ(fullDoors(), 1);
}

// One and a half times five is 7.5, and the expected 8 shows that the price of a door bullet is
// rounded up to a whole number.
INSTANTIATE_TEST_SUITE_P(Bands, BulletDoorPrice,
                         testing::Values(Price{"short_band", 1, 5}, Price{"long_band", 1, 5},
                                         Price{"short_band", 80, 8}, Price{"long_band", 160, 10}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // each name must be unique: the first is short_band_on_level_1.
                             return fmt::format("{}_on_level_{}", info.param.band, info.param.level);
                         });

TEST_F(BulletDoors, OnTheTutorialLevelOneHitFillsADoor) {
    load();
    shootAt(0, 60);
    stepSeconds(3);
    EXPECT_EQ(fullDoors(), 1);
    EXPECT_EQ(passAt(-1.6f), 1); // between two doors, only one pays
}

TEST_F(BulletDoors, InANewTourADoorPaysTheLastBestUntilItIsReachedAgain) {
    remote("bullet_door_variation_integer", "1");
    load();
    // Fifteen bullets fill all three doors, and the next tour offers 4, 5 and 6. Five more fill
    // the left door and the last one goes into the middle, which shows +5 but is not full, so it
    // pays 3, the top of the first tour.
    deliver(21);
    EXPECT_EQ(label("Door2"), "+5");
    EXPECT_EQ(passAt(0), 3);
}

TEST_F(BulletDoors, AfterTheLastTourAnUpgradeStaysWithinTheRow) {
    remote("bullet_door_variation_integer", "1");
    load();
    // Three tours of fifteen use 45 bullets and reach the ninth value; the five left over must not
    // lead past the end of the row. After the upgrade the same place in the second row gives 19.
    deliver(50);
    EXPECT_EQ(label("Door3"), "+9");
    InventoryManager::upgradeBulletDoorValueLevel();
    EXPECT_EQ(passAt(3.2f), 19);
}

TEST_F(BulletDoors, TheExtraDoorGrowsWithEveryFurtherUnit) {
    remote("bullet_door_variation_integer", "2");
    load();
    // Fifteen bullets fill the three doors, and each of the other four raises the extra door by
    // one place from the third value: 3 + 4 = 7.
    deliver(19);
    EXPECT_EQ(passAt(-3.2f), 7);
}

TEST_F(BulletDoors, AShortRowGivesWayToTheBuiltInOne) {
    remote("bullet_door_value_new_json", R"(["1,2"])");
    load();
    expectError("Row 0 has 2 values");
    // Neither value of the rejected row is used; this number comes from the game's own table.
    EXPECT_EQ(label("Door3"), "+12");
}

TEST_F(BulletDoors, ALevelBeyondTheTableTakesItsLastRow) {
    // The table has two rows, so level 7 ends at the second, which begins with 11.
    load("", [] { loadAsset<InventorySO>("records/inventory")->bulletDoorLevel = 7; });
    EXPECT_EQ(label("Door1"), "+11");
    EXPECT_EQ(label("Door3"), "+13");
}

TEST_F(BulletDoors, TheirOfferShowsBothLevelsAndRaisesTheDoorsOnTheTrack) {
    load();
    PopupManager::GetPopup<BasePopup>(PopupType::BulletDoor)->show({}, {});
    stepSeconds(3);
    // These are the third values of the two rows, for the present level and the next.
    EXPECT_TRUE(shows("+3") && shows("+13"));
    tapButton("Pay");
    ASSERT_TRUE(stepUntil([] { return InventoryManager::bulletDoorLevel() == 1; }));
    EXPECT_EQ(label("Door1"), "+11");
}

TEST_F(BulletDoors, TheMagazineOfferReplacesTheMagazinesOnTheTrack) {
    load(R"(, {"extends": "track/magazine", "position": [0, 0, 20]})");
    const auto popup = PopupManager::GetPopup<BasePopup>(PopupType::BiggerClip);
    popup->show({}, {});
    stepSeconds(1);
    EXPECT_TRUE(shows("Level 2") && shows("8 bullets"));
    tapButton("Pay");
    ASSERT_TRUE(stepUntil([popup] { return !popup->isShown(); }));
    step();
    // The magazine is looked up only now, because the offer replaces the objects that stood on the
    // track before.
    EXPECT_EQ(findObject<MagazineObject>()->capacity(), 8);
}

} // namespace
} // namespace ys
