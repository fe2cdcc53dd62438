/*
 * Plays the tutorials through the screen, by tapping where the hand points or by letting the bot
 * follow, and checks that each one starts, ends, restarts or cancels without leaving the run held
 * or the clock stopped. loadVeteran() writes the level, year and finished tutorials into the
 * records right after booting, then waits until a tutorial is active or the start is free.
 * Outcomes are read from the tutorial assets, the name kept in Preferences and the events in the
 * publisher's outbox, whose counts add up over a whole test.
 */
#include "driver/bot/bot.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core/time.h"
#include "platform/preferences.h"
#include "popup_fixture.h"
#include "popups/tutorial/tutorial_items.h"
#include "popups/tutorial/tutorial_manager.h"
#include "popups/tutorial/tutorial_so.h"
#include "popups/tutorial/tutorial_step_so.h"
#include "popups/tutorial/ultimate_hints.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/records/inventory_so.h"
#include "run/ultimates/ultimate_manager.h"
#include "support/screen_layout.h"
#include "ui/backpack/ui_player_stats.h"
#include "ui/hud/ultimate_ui.h"
#include "ui/navigation/footer_nav_menu.h"

#include <random>

namespace ys {
namespace {

// The tests read and also change such assets, which relies on every loadAsset() call for a path
// giving the same object.
TutorialItemSO& tutorial(const std::string& name) {
    return *loadAsset<TutorialItemSO>("tutorials/" + name);
}

bool isTutorialActive() {
    return TutorialManager::instance()->hasActiveTutorial();
}

struct TutorialTest : PopupTest {
    // Set in the constructor so that a test can still turn it off before it boots.
    TutorialTest() { remote("tutorial_availability_boolean", "true"); }

    static BackpackSO& backpack() { return *loadAsset<BackpackSO>("records/backpack"); }

    /// Boots a save at level 6 that starts in 1820, and has done the tutorials of these classes.
    void loadVeteran(std::vector<std::string> done = {}) {
        boot();
        levelRecord().level = 6;
        loadAsset<InventorySO>("records/inventory")->permanentYear = 20;
        for (const std::string& name : done)
            loadAsset<TutorialSO>("records/tutorial")->tutorials.push_back({name, true});
        ASSERT_TRUE(stepUntil([] { return GameManager::playerController && !SceneManager::instance()->isLoading(); }));
        // With the switch off or everything done no tutorial ever becomes active, so a free start
        // has to end the wait as well.
        ASSERT_TRUE(stepUntil([] { return isTutorialActive() || GameManager::instance()->isAvailableToStart; }));
    }
    Vec2 waitForHand() {
        EXPECT_TRUE(stepUntil([] { return findObject<TutorialHand>(); }, 5));
        // The hand's position and tap coordinates run in opposite vertical directions; without the
        // flip, taps at this point would land mirrored.
        return flipY(Vec2(findObject<TutorialHand>()->position()));
    }
    /// The text of the step on screen, and the card behind it.
    static std::vector<ScreenBox> speechOnScreen() {
        std::vector<ScreenBox> speech = boxesOnScreen("Content/Speech");
        for (const auto& overlay : findObjects<CTutorialUI>())
            if (const auto card = overlay->object().find("Content/Speech/Card"); card->activeInHierarchy())
                speech.push_back({card->path(), RectTransform::of(*card).worldRect()});
        return speech;
    }
    void followToMenu() { Bot(game(), PlayStyle::idle).reachStartMenu(); }
    /// Up to the hand that asks for the double tap.
    void startUsageTutorial() {
        // The ultimate tutorial is left undone on purpose: followToMenu() works through it, and
        // the one about using the ultimate can then come up in the run. The names are class names
        // as the record keeps them, not the asset names that tutorial() takes.
        loadVeteran({"WeaponTutorialItemSO", "PetTutorialItemSO"});
        followToMenu();
        startRun();
    }
};

TEST_F(TutorialTest, NothingExistsWhileTheSwitchIsOff) {
    remote("tutorial_availability_boolean", "false");
    loadVeteran();
    EXPECT_TRUE(GameManager::instance()->isAvailableToStart);
    EXPECT_FALSE(findObject<CTutorialUI>(Search::All));
    EXPECT_EQ(events("tutorial_start"), 0);
}

TEST_F(TutorialTest, OneRunsForEachLevelLoadAndHoldsTheStartUntilItEnds) {
    loadVeteran();
    const Vec2 tab = waitForHand();
    EXPECT_EQ(Preferences::getString(TutorialItemSO::KEY_TUTORIAL_NAME), "weapon");

    tap({540, 900});
    GameManager::setGameState(GameState::Menu); // must neither restart it nor lose the continuation
    // The same spot as before shows that the stray tap and the repeated menu state did not move
    // the step on.
    EXPECT_EQ(waitForHand(), tab);
    EXPECT_FALSE(GameManager::instance()->isAvailableToStart);
    tap(tab);
    EXPECT_EQ(findObject<FooterNavMenu>()->currentMenuItem()->menuType(), NavigationMenuType::Backpack);

    followToMenu();
    GameManager::setGameState(GameState::Menu);
    EXPECT_EQ(events("tutorial_start"), 1);
    // The name is stored while its tutorial is running and must be gone once it has ended.
    EXPECT_FALSE(Preferences::hasKey(TutorialItemSO::KEY_TUTORIAL_NAME));

    // The level number stays 6: it is the new load, not a new level, that lets the next tutorial
    // start.
    reloadAt(6);
    EXPECT_TRUE(tutorial("weapon").isCompleted);
    EXPECT_EQ(Preferences::getString(TutorialItemSO::KEY_TUTORIAL_NAME), "ultimate");
}

TEST_F(TutorialTest, NoneStartsWhenTheLastOpeningPopupLeadsToTheSettlement) {
    remote("meta_availability_boolean", "true");
    boot();
    levelRecord().level = 6;
    loadAsset<InventorySO>("records/inventory")->permanentYear = 20;
    ASSERT_TRUE(stepUntil([] { return isOpen(PopupType::MetaUnlocked); }));
    stepSeconds(0.5f);
    tapButton("GoToBase");
    ASSERT_TRUE(stepUntil([] {
        return SceneManager::instance()->CurrentScene() == "MetaScene" && !SceneManager::instance()->isLoading();
    }));
    // The chain ended by leaving for another scene, so its end must not start a tutorial in the
    // scene being left.
    EXPECT_EQ(events("tutorial_start"), 0);

    tapButton("Bar/Home");
    ASSERT_TRUE(stepUntil([] {
        // There may be no manager yet while the run scene comes back, so the pointer is tested
        // before it is asked.
        const auto tutorials = TutorialManager::registeredInstance();
        return tutorials && tutorials->hasActiveTutorial();
    }));
    EXPECT_EQ(events("tutorial_start"), 1);
    EXPECT_EQ(events("tutorial_uncompleted"), 0);
}

TEST_F(TutorialTest, TheWeaponTutorialNeedsItsLevelAndTheSecondWeapon) {
    loadTrack();
    // The years 1809 and 1810 lie on either side of the second weapon's start. The first row has
    // the year but not the level, the second the level but not the year.
    for (const auto& [level, year, due] : {std::tuple{1, 1810, false}, {2, 1809, false}, {2, 1810, true}}) {
        levelRecord().level = level;
        backpack().lastSeenWeaponYear = year;
        EXPECT_EQ(tutorial("weapon").isConditionMet(), due) << level << " " << year;
    }
}

TEST_F(TutorialTest, OneThatWasLeftAtAnyStepStartsAgainAndCanBeFinished) {
    loadVeteran({"WeaponTutorialItemSO"});
    const int steps = int(tutorial("ultimate").steps.size());
    // Round 0 leaves at the first hand, round 1 after one tap, and so on up to the last step. Each
    // reload must begin at the first step again, or the taps of the next round would run past the
    // intended one.
    for (int done = 0; done < steps; ++done) {
        for (int i = 0; i < done; ++i) tap(waitForHand());
        // Waiting for the next hand makes sure the last tap was taken before the scene is left.
        waitForHand();
        reloadAt(6);
        // Every round abandons one tutorial, so the running total is done + 1.
        EXPECT_EQ(events("tutorial_uncompleted"), done + 1);
    }
    followToMenu();
    EXPECT_TRUE(tutorial("ultimate").isCompleted);
    EXPECT_EQ(backpack().selectedUltimateId, "fire_rate");
}

TEST_F(TutorialTest, APetIsEquippedOnlyIfItIsOwned) {
    loadVeteran({"WeaponTutorialItemSO", "UltimateTutorialItemSO"});
    for (const bool owned : {false, true}) {
        const auto pet = backpack().GetOrCreatePetSaveDataById("cannon");
        pet->isClaimed = owned;
        pet->offerEnabled = !owned;
        // Keeps the two entries from loadVeteran() and drops the pet entry that the first round
        // added, so the pet tutorial is due again.
        loadAsset<TutorialSO>("records/tutorial")->tutorials.resize(2);
        reloadAt(6);
        followToMenu();
        EXPECT_TRUE(tutorial("pet").isCompleted);
        // The tutorial completes either way; without ownership the selection must stay empty.
        EXPECT_EQ(backpack().selectedPetId, owned ? "cannon" : "");
    }
    EXPECT_EQ(events("tutorial_cancelled"), 0);
}

TEST_F(TutorialTest, TheTextsLeaveTheBackpacksStatsAndHeadingInSight) {
    loadVeteran();
    std::vector<std::string> overlaps;
    for (const char* name : {"weapon", "ultimate", "pet"}) {
        // The limit of 12 steps keeps a tutorial that never ends from looping forever; the
        // completion check after the loop then fails.
        for (int step = 0; step < 12 && isTutorialActive(); ++step) {
            stepSeconds(1.2f);
            // Overlaps matter only while the backpack's stats are on screen, so steps shown
            // elsewhere are not measured.
            if (findObject<UIPlayerStats>()) {
                const std::vector<ScreenBox> speech = speechOnScreen();
                std::vector<ScreenBox> page = boxesOnScreen("BackpackPage/Body/Stats");
                for (ScreenBox& heading : boxesOnScreen("BackpackPage/Body/Heading"))
                    page.push_back(std::move(heading));
                // Collected over all three tutorials and compared once at the end, so one failure
                // lists every overlap with its tutorial.
                for (std::string& overlap : overlapsBetween(speech, page))
                    overlaps.push_back(std::string(name) + ": " + overlap);
            }
            if (const auto hand = findObject<TutorialHand>())
                tap(flipY(Vec2(hand->position())));
            else if (hasButton("Continue"))
                tapButton("Continue");
        }
        EXPECT_TRUE(tutorial(name).isCompleted) << name;
        // Has an effect by the last round, where the pet tutorial needs an owned pet to equip.
        backpack().GetOrCreatePetSaveDataById("cannon")->isClaimed = true;
        reloadAt(6);
    }
    EXPECT_EQ(overlaps, std::vector<std::string>{});
}

TEST_F(TutorialTest, TheDoubleTapHoldsTheRunAndTheTextStopsTheClock) {
    startUsageTutorial();
    loadAsset<TutorialItemStepSO>("tutorials/steps/ultimate_info")->transitionOutDuration = 0.5f;
    const Vec2 middle = waitForHand();
    const float z = runnerPosition().z;
    stepSeconds(6);
    // Exact equality on purpose: the runner must not creep forward at all while the double tap is
    // awaited.
    EXPECT_EQ(runnerPosition().z, z);
    // After six seconds the prompt has stopped asking, yet the double tap that follows must still
    // work.
    EXPECT_FALSE(findObject<UIDoubleTapTutorial>()->isAskingForTaps());

    tap(middle);
    tap(middle);
    EXPECT_TRUE(UltimateManager::HasAnyActiveUltimate());
    ASSERT_TRUE(stepUntil([] { return Time::scale() == 0; }, 3));
    tapButton("Speech/Continue");
    ASSERT_TRUE(stepUntil([] { return !isTutorialActive(); }, 2));
    EXPECT_FALSE(GameManager::isPause);
    EXPECT_EQ(events("tutorial_finish"), 1);
}

TEST_F(TutorialTest, TheDoubleTapTextLeavesTheDoorsTheGunOfferAndTheButtonInSight) {
    remote("double_shoot_rewarded_popup_availability_boolean", "true");
    startUsageTutorial();
    waitForHand();
    stepSeconds(1);
    const std::vector<ScreenBox> speech = speechOnScreen();
    // With no text found there could be no overlap either, and the test would pass without having
    // checked anything.
    ASSERT_FALSE(speech.empty());
    std::vector<ScreenBox> around = worldTextsOnScreen();
    for (const char* name : {"DualGun(Clone)", "UltimateButton", "Glove"}) {
        const auto shown = findObjectNamed(name);
        ASSERT_TRUE(shown) << name;
        around.push_back({shown->path(), RectTransform::of(*shown).worldRect()});
    }
    EXPECT_EQ(overlapsBetween(speech, around), std::vector<std::string>{});
}

TEST_F(TutorialTest, AStepWithoutItsTargetCancelsForGoodAndFreesTheRun) {
    startUsageTutorial();
    findObject<UltimateUI>()->object().setActive(false);
    ASSERT_TRUE(stepUntil([] { return !isTutorialActive(); }, 3));
    expectError("UltimateUI selectable is null!");
    EXPECT_FALSE(GameManager::isPause);
    // Cancelling marks it completed, so it is not offered again on a later load.
    EXPECT_TRUE(tutorial("ultimate_usage").isCompleted);
    EXPECT_EQ(events("tutorial_cancelled"), 1);
    // The very double tap that the cancelled tutorial was waiting for; it must not bring up the
    // text that stops the clock.
    tap({540, 900});
    tap({540, 900});
    stepSeconds(2);
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(TutorialTest, WildTappingGetsThroughAllOfThem) {
    loadVeteran();
    // A fixed seed, and the sequence of std::mt19937 is set by the standard, so each run taps the
    // same points and a failure can be repeated.
    std::mt19937 random(7);
    const auto tapWildly = [&] {
        // The cap turns a tutorial that cannot be passed into a failed assertion instead of an
        // endless loop.
        for (int taps = 0; isTutorialActive() && taps < 20'000; ++taps)
            tap({float(random() % 1080), float(random() % 1920)});
        ASSERT_FALSE(isTutorialActive());
    };
    for (int load = 0; load < 3; ++load) {
        ASSERT_TRUE(stepUntil(isTutorialActive));
        tapWildly();
        waitForMenu();
        startRun();
        tapWildly();
        EXPECT_EQ(Time::scale(), 1);
        reloadAt(6);
    }
    // Weapon, ultimate and pet, one for each of the three loads, plus the one inside a run that
    // teaches using the ultimate.
    EXPECT_EQ(events("tutorial_completed"), 4);
    waitForMenu();
}

TEST_F(TutorialTest, FromANewSaveTheBotMeetsEveryTutorialAndBothHints) {
    boot();
    int hints = 0;
    // Adds one for a pause and nothing for the resume, so each hint is counted once.
    EventBus::add(Events::ON_GAME_PAUSE, levelRecord(), [&](bool paused) { hints += paused; });
    Bot bot(game(), PlayStyle::good);
    while (levelRecord().level < 7) bot.playLevel();
    EXPECT_EQ(events("tutorial_completed"), 4);
    EXPECT_EQ(events("tutorial_finish"), 1);
    EXPECT_EQ(hints, 2);
}

} // namespace
} // namespace ys
