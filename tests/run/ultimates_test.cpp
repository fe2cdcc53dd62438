/*
 * Plays short runs and checks the ultimates: what starts one, what it changes while in use, how
 * its cooldown is timed and shown, and when the tutorial hints pause the game. load writes the
 * chosen id into the backpack record and sets the hint flag; then the tests start the run and
 * activate by double tap, by the button or straight through UltimateManager. Effects are read back
 * from shared state such as the manager's global factors, InstantData and the inventory.
 */
#include "engine/content/data_asset.h"
#include "engine/render/material.h"
#include "platform/device_clock.h"
#include "platform/preferences.h"
#include "popups/tutorial/ultimate_hints.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/stats/instant_data.h"
#include "run/bullets/bullet_factory.h"
#include "run/flow/game_manager.h"
#include "run/levels/level_manager.h"
#include "run/player/player_controller.h"
#include "run/ultimates/ultimate_manager.h"
#include "run/weapons/weapon_controller.h"
#include "support/run_fixture.h"
#include "track/props/hits.h"
#include "ui/backpack/nav_backpack_content.h"

#include <map>

namespace ys {
namespace {

struct Ultimates : RunTest {
    // A stored 1 keeps the double tap hint from pausing tests that are about something else;
    // withHint stores 0, which lets it show.
    void load(const std::string& id, std::string_view track = {}, bool withHint = false) {
        loadTrack(track, [&] {
            loadAsset<BackpackSO>("records/backpack")->selectedUltimateId = id;
            Preferences::setInt(UIDoubleTapTutorial::KEY_TUTORIAL_DOUBLE_TAP, withHint ? 0 : 1);
        });
    }
    void tapTwice(int framesBetween = 5) {
        tap({540, 800});
        step(framesBetween);
        tap({540, 800});
    }
    // A failed ASSERT leaves just this helper and not the calling test, which would go on with an
    // ultimate that is not in use.
    void startAndActivate() {
        startRun();
        step(2);
        tapTwice();
        ASSERT_TRUE(ultimate().isInUse());
    }
    void waitForEnd() {
        ASSERT_TRUE(stepUntil([] { return !ultimate().isInUse(); }));
    }
    void nextLevel() {
        // The handle turns empty when the old level's player is gone. Without that wait,
        // waitForMenu would be asked while the old level is still there.
        const Handle<PlayerController> old = player();
        LevelManager::instance()->goToNextLevel();
        ASSERT_TRUE(stepUntil([&] { return !old; }));
        waitForMenu();
    }
    static BaseUltimateSO& ultimate() { return *UltimateManager::instance()->selectedUltimateSO(); }
    static bool hasAura(const WeaponController& weapon) {
        return bool(weapon.object().findDescendant("WeaponAura(Clone)"));
    }
    static bool hasAura() { return hasAura(*player().weapons()[0]); }
};

TEST_F(Ultimates, OnlyTwoQuickTapsAfterTheStartActivate) {
    load("fire_rate");
    tapTwice();
    EXPECT_FALSE(ultimate().isInUse()) << "the first touch only starts the run";
    stepSeconds(1);
    // At 60 frames a second, 19 frames are about 0.32 s and too slow, while the 13 below are about
    // 0.22 s and count. The seconds in between keep the last tap of one pair from joining the
    // first of the next.
    tapTwice(19);
    EXPECT_FALSE(ultimate().isInUse());
    stepSeconds(1);
    tapTwice(13);
    EXPECT_TRUE(ultimate().isInUse());

    stepSeconds(4.9f);
    EXPECT_TRUE(ultimate().isInUse());
    EXPECT_EQ(ultimate().screenEffectMat()->getFloat("_Progress"), 1);
    stepSeconds(0.2f);
    tapTwice();
    EXPECT_FALSE(ultimate().isInUse()) << "it cools down";
    advanceClock(20);
    EXPECT_NEAR(ultimate().remainingCooldownTime(), 40, 0.5f);
    advanceClock(40);
    EXPECT_TRUE(ultimate().isReadyToUse());
}

struct EachUltimate : Ultimates, testing::WithParamInterface<std::string> {
    /// Watches a second of the run for what the ultimate does.
    bool works() {
        // The start values are taken before the frames run, because money_bullet and slow_motion
        // are judged by the change over that second. An id without a sign in the map makes at()
        // throw.
        const float z = runnerPosition().z;
        const float money = InventoryManager::money();
        bool fans = false;
        // Bullets come and go, so they are looked for in each frame. A sideways part above 0.2 of
        // a unit direction means more than about 11 degrees off straight ahead.
        for (int frame = 0; frame < 60; ++frame, step())
            for (const auto& bullet : findObjects<Bullet>()) fans |= std::abs(bullet->object().forward().x) > 0.2f;
        const std::map<std::string, bool> signs{
            {"fire_rate", InstantData::fireRate() < 0.34f},
            {"damage", UltimateManager::globalPowerFactor == 2},
            {"money_bullet", player().weapons()[0]->finish().isGoldenFormActive() && InventoryManager::money() > money},
            {"spread_shot", fans},
            {"slow_motion", runnerPosition().z - z < 5.5f},
            {"plus_year", InstantData::year() == 1820},
            {"auto_aim", player().object().forward().x > 0.1f},
        };
        return signs.at(GetParam());
    }
};

TEST_P(EachUltimate, OutlastsAWeaponChangeEndsCleanlyAndWorksOnTheNextLevel) {
    // The row of enemy boxes stands 3 to the right, from z 10 to 10 + 11 * 6 = 76, so auto_aim has
    // something to turn towards and its sign can ask for a positive x.
    load(GetParam(), R"({"extends": "track/doors/money", "position": [0, 0, 18]},
        {"layer": "Enemy", "position": [3, 0, 10], "BoxCollider": {"size": [1, 4, 1], "isTrigger": true},
         "repeat": {"count": 12, "step": [0, 0, 6]}})");
    for (int level = 0; level < 2; ++level) {
        startAndActivate();
        player().updateYear(10);
        step(2);
        EXPECT_TRUE(works()) << level;
        EXPECT_EQ(hasAura(), GetParam() != "money_bullet");
        if (level == 1) {
            // Side weapons that join during the use take it on too.
            InventoryManager::useDualWeapon();
            InventoryManager::useTripleWeapon();
            step(2);
            ASSERT_EQ(player().weapons().size(), 3u);
            for (const auto& weapon : player().weapons())
                EXPECT_TRUE(GetParam() == "money_bullet" ? weapon->finish().isGoldenFormActive() : hasAura(*weapon));
        }
        if (level == 0) {
            // Left in the middle of its use.
            nextLevel();
            EXPECT_FALSE(ultimate().isInUse());
            EXPECT_GT(ultimate().remainingCooldownTime(), 50);
            // One product checks both factors: a power factor left at 2 would give 2 with the
            // speed back at 1.
            EXPECT_EQ(UltimateManager::globalSpeedFactor * UltimateManager::globalPowerFactor, 1);
            UltimateManager::instance()->resetCooldown();
        }
    }
    waitForEnd();
    stepSeconds(1.1f);
    EXPECT_FALSE(works());
    EXPECT_FALSE(hasAura());
    EXPECT_EQ(ultimate().screenEffectMat()->getFloat("_Progress"), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EachUltimate,
                         testing::Values("fire_rate", "damage", "money_bullet", "spread_shot", "slow_motion",
                                         "plus_year", "auto_aim"),
                         [](const auto& info) { return info.param; });

TEST_F(Ultimates, TheNukeReachesAlongTheGroundOnly) {
    struct Target : Component, IShootableItem {
        void onShootItem(float value, AttackType) override { taken += value; }
        float taken = 0;
    };
    remote("ultimates_data_json", R"([{"id": "nuke", "levelDatas": [{"duration": 1, "radius": 5, "damage": 7}]}])");
    load("nuke");
    startRun();
    const auto place = [](Vec3 offset) {
        const auto object = SceneObject::create("Target");
        object->setPosition(runnerPosition() + offset);
        object->setActive(false);
        return object->addComponent<Target>();
    };
    // Along the ground the first target is 5 away and just within the radius, though the straight
    // line is about 5.8. The second is 6 away. No frame runs before the checks, so the damage has
    // to be dealt inside activateUltimate.
    const auto beside = place({5, 3, 0}), ahead = place({0, 0, 6});
    UltimateManager::instance()->activateUltimate();
    EXPECT_EQ(beside->taken, 7);
    EXPECT_EQ(ahead->taken, 0);
}

TEST_F(Ultimates, SurviveShortOrUnknownRemoteRowsAndEndWithTheRun) {
    remote("ultimates_data_json", R"([{"id": "what"}, {"id": "slow_motion", "levelDatas": [{"duration": 9}]}])");
    remote("era_data_json", R"([{"startYear": 1800, "ultimateId": "what"}, {"startYear": 1900, "ultimateId": "damage"},
                                {"startYear": 2000, "ultimateId": "slow_motion"}])");
    load("slow_motion");
    // Level 4 lies beyond the single remote row, and the duration still comes from that row: 9.
    loadAsset<BackpackSO>("records/backpack")->GetOrCreateCurrentUltimateSaveData()->level = 4;
    EXPECT_EQ(ultimate().duration(), 9);
    EXPECT_EQ(UltimateManager::instance()->ultimates().at(0)->duration(), 5);

    startRun();
    int completions = 0;
    UltimateManager::instance()->activateUltimate([&] { ++completions; });
    stepSeconds(1);
    EXPECT_GT(BulletFactory::bring(BulletType::Level1_1)->onHit(), 0) << "the era table names no golden bullets";
    GameManager::setGameState(GameState::GameOver);
    EXPECT_EQ(UltimateManager::globalSpeedFactor, 1);
    EXPECT_FALSE(hasButton("UltimateButton"));
    // Goes past the 9 seconds the use would have lasted, so a completion given at the run's end
    // and again by the timer would count 2.
    stepSeconds(10);
    EXPECT_EQ(completions, 1);
}

TEST_F(Ultimates, TheButtonCountsDownAndOffersALimitedRefill) {
    load("damage");
    EXPECT_FALSE(hasButton("UltimateButton"));
    startRun();
    tapButton("UltimateButton");
    waitForEnd();
    stepSeconds(0.7f);
    EXPECT_TRUE(shows("01:00") || shows("00:59"));
    // This text would appear if 59.5 seconds were rounded up without carrying into the minutes.
    EXPECT_FALSE(shows("00:60"));

    tapButton("REFILL");
    ASSERT_TRUE(stepUntil([] { return ultimate().isReadyToUse(); }));
    stepSeconds(1);
    tapButton("UltimateButton");
    waitForEnd();
    // The text is matched in part: about 00:55 contains 00:5. One refill has been used in this
    // run, and no other is offered.
    stepSeconds(5);
    EXPECT_TRUE(shows("00:5") && !shows("REFILL"));
}

TEST_F(Ultimates, ACooldownNeverReadsLongerThanItselfWhenTheClockWasMovedBack) {
    load("damage");
    const auto record = InventoryManager::backpackSo().GetOrCreateUltimateSaveDataById("damage");
    record->isClaimed = true;
    // Without a limit the rest would be 3600 + 18 + 60 = 3678 seconds, or 61:18. The extra 18 keep
    // it at 61:1x for some eight seconds, long enough for the checks below to catch it.
    record->lastUseTime = DeviceClock::now().addHours(1).addSeconds(18).ticks; // used "later" than now
    EXPECT_EQ(ultimate().remainingCooldownTime(), ultimate().cooldown());
    EXPECT_EQ(ultimate().cooldownRatio(), 1);

    tapButton("Bar/Backpack");
    tapButton("EquipmentTab");
    findObject<NavBackpackContent>()->ScrollToUltimates(0.1f, {});
    stepSeconds(0.5f);
    EXPECT_TRUE(shows("01:00")) << "the card's timer";
    EXPECT_FALSE(shows("61:1"));

    tapButton("Bar/Home");
    stepSeconds(0.5f);
    startRun();
    stepSeconds(0.6f);
    EXPECT_TRUE(shows("01:00") || shows("00:59")) << "the button's countdown";
    EXPECT_FALSE(shows("61:1"));
}

TEST_F(Ultimates, TheHintsPauseForADoubleTapAndThenForTheCooldownOnce) {
    load("fire_rate", {}, true);
    startRun();
    // The hint comes about 5 seconds into a run, so the 6 seconds on the next level are enough to
    // tell that it does not return.
    stepSeconds(5.1f);
    EXPECT_TRUE(GameManager::isPause && shows("DOUBLE TAP"));
    tapTwice();
    waitForEnd();
    EXPECT_FALSE(GameManager::isPause);
    stepSeconds(1.1f);
    EXPECT_TRUE(GameManager::isPause);
    tapButton("Continue");
    EXPECT_FALSE(GameManager::isPause);

    nextLevel();
    UltimateManager::instance()->resetCooldown();
    startRun();
    stepSeconds(6);
    EXPECT_FALSE(GameManager::isPause);
}

TEST_F(Ultimates, TheHintDoesNotPauseAfterTheUltimateHasEnded) {
    load("nuke", {}, true);
    startAndActivate();
    // Closes the cooldown hint. The 6 seconds then pass the time at which the double tap hint
    // would have paused the run.
    tapButton("Continue");
    stepSeconds(6);
    EXPECT_FALSE(GameManager::isPause);
}

TEST_F(Ultimates, TheHintGoesWhenTheRunEndsUnderIt) {
    load("nuke", {}, true);
    startRun();
    ASSERT_TRUE(stepUntil([] { return shows("DOUBLE TAP"); }));
    GameManager::setGameState(GameState::GameOver);
    stepSeconds(2);
    EXPECT_FALSE(GameManager::isPause || shows("DOUBLE TAP"));
}

TEST_F(Ultimates, UnequippingTakesTheButtonAndTheHintAway) {
    load("nuke", {}, true);
    // The hint flag is on, so the missing pause below is due to the missing ultimate.
    UltimateManager::instance()->unselectUltimate();
    startRun();
    stepSeconds(6);
    EXPECT_FALSE(hasButton("UltimateButton"));
    EXPECT_FALSE(GameManager::isPause);
}

} // namespace
} // namespace ys
