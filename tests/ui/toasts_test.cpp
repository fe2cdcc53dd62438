/*
 * Sends toast requests through the toast manager, by event or by Enqueue, and checks when each
 * shows, how it ends and what it reports. SetUp shortens the showing to one second, and the waits
 * rely on that: 0.6 s after a request the first toast is up, and about a second later the next one
 * in the queue. The later tests follow a new era, whose toast can lead on to a pet offer that
 * holds back the start of a run.
 */
#include "driver/bot/bot.h"
#include "driver/bot/level_jump.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/scenes.h"
#include "framework/events/behaviour.h"
#include "popups/base/popup_manager.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/records/backpack_so.h"
#include "progress/settlement/meta_so.h"
#include "run/flow/game_manager.h"
#include "support/run_fixture.h"
#include "ui/toasts/slide_toasts.h"
#include "ui/toasts/ui_new_era_toast.h"

namespace ys {
namespace {

class ToastTest : public RunTest {
protected:
    // The time is set before the track loads, so that the toasts come up with it.
    void SetUp() override {
        remote("meta_notification_time_float", "1");
        loadTrack();
    }

    // Each call makes a record of its own, so two attacks requested in one frame keep their two
    // names.
    static void attackBy(const std::string& name) {
        auto attack = std::make_shared<ReceivedAttackSaveData>();
        attack->playerName = name;
        attack->emojiType = EmojiType(3);
        ToastManager::instance()->dispatchEvent(Events::ON_SHOW_RECIEVE_ATTACKED_TOAST, attack);
    }
    static void fillMagazine() { ToastManager::instance()->dispatchEvent(Events::ON_MAGAZINE_SLOT_FULLED_TOAST); }

    // Counts the lines that hold both meta_notification and the status, so other messages to the
    // publisher don't disturb the count.
    int reported(std::string_view status) const {
        return int(std::ranges::count_if(outbox("publisher"), [&](const std::string& line) {
            return line.find("meta_notification") != line.npos && line.find(status) != line.npos;
        }));
    }
};

TEST_F(ToastTest, ShowsRequestsInTurnAlsoOfOneKind) {
    attackBy("Ada");
    attackBy("Ben");
    fillMagazine();
    stepSeconds(0.6f);
    EXPECT_TRUE(shows("Ada"));
    EXPECT_FALSE(shows("revolver is full"));
    stepSeconds(1);
    EXPECT_TRUE(shows("Ben"));
    stepSeconds(1);
    EXPECT_TRUE(shows("revolver is full"));
    stepSeconds(1);
    EXPECT_FALSE(shows("revolver is full"));
    EXPECT_EQ(reported("declined"), 3);
}

// The builder throws while it fills in the first toast. The toast still shows with its own text,
// the error is logged once, and Ada follows a second later.
TEST_F(ToastTest, ABuilderThatFailsHoldsNothingUp) {
    ToastManager::instance()->Enqueue<UIFullMagazineToast>(
        [](UIFullMagazineToast&) { throw std::runtime_error("no"); });
    attackBy("Ada");
    stepSeconds(0.6f);
    EXPECT_TRUE(shows("revolver is full"));
    stepSeconds(1);
    EXPECT_TRUE(shows("Ada"));
    EXPECT_EQ(logged("could not be filled in: no"), 1);
}

// The tap at 0.4 s ends the showing early and must report accepted without a declined beside it.
// Ben's toast then runs out untapped and reports declined, so the tap was not carried over to the
// next showing of the same kind.
TEST_F(ToastTest, TapIsReportedForItsOwnShowingOnly) {
    attackBy("Ada");
    stepSeconds(0.4f);
    tapButton("AttackToast/Banner");
    stepSeconds(0.5f);
    EXPECT_FALSE(shows("Ada"));
    EXPECT_EQ(reported("accepted"), 1);
    EXPECT_EQ(reported("declined"), 0);
    attackBy("Ben");
    stepSeconds(1.2f);
    EXPECT_EQ(reported("declined"), 1);
}

// Switching the parent off and on disables and enables the toast as well. Its resting height must
// not be worked out anew from a moved position then, or it would drift.
TEST_F(ToastTest, KeepsItsPlaceWhenItsLayerIsSwitched) {
    SceneObject& toast = findObject<UIFullMagazineToast>()->object();
    const float restY = toast.position().y;
    toast.parent()->setActive(false);
    toast.parent()->setActive(true);
    EXPECT_FLOAT_EQ(toast.position().y, restY);
}

// First the attack is the current toast and the magazine waits behind it, and the start of the run
// clears both.
TEST_F(ToastTest, RunEndsTheAttackAndWhatWaitsButNotTheMagazine) {
    attackBy("Ada");
    fillMagazine();
    GameManager::setGameState(GameState::GamePlay);
    stepSeconds(0.6f);
    EXPECT_FALSE(shows("Ada"));
    EXPECT_FALSE(shows("revolver is full"));

    // Now the magazine toast is the current one, with nothing before it, and it stays up through
    // the same call.
    fillMagazine();
    GameManager::setGameState(GameState::GamePlay);
    stepSeconds(0.6f);
    EXPECT_TRUE(shows("revolver is full"));
}

TEST_F(ToastTest, LeavesTheMenusButtonsAndCountersInView) {
    attackBy("Ada");
    stepSeconds(0.5f);
    const Rect banner = RectTransform::of(findObject<UIReceiveAttackToast>()->object()).worldRect();
    const auto canvas = findObjectNamed("Base Canvas");
    for (const char* name : {"MoneyBox", "BulletBox", "GunOffers", "CalendarSlot", "PassSlot"}) {
        const Rect other = RectTransform::of(*canvas->findDescendant(name)).worldRect();
        // The gap on each axis is the distance between the centres less half of both sizes, and is
        // negative where the two overlap. Centres 300 apart with heights of 200 and 100 leave 150.
        // One positive axis is enough to keep two boxes apart, hence the larger one is checked.
        const Vec2 gap = glm::abs(other.center() - banner.center()) - (other.size() + banner.size()) / 2.f;
        EXPECT_GT(std::max(gap.x, gap.y), 0) << name;
    }
}

TEST_F(ToastTest, NoneShowsInACalendarLevel) {
    Bot bot(game(), PlayStyle::idle);
    jumpToDay(bot, 3);
    fillMagazine();
    stepSeconds(0.5f);
    // The day's title proves that the jump reached the level; otherwise the absent toast would say
    // nothing.
    EXPECT_TRUE(shows("3. Days"));
    EXPECT_FALSE(shows("revolver is full"));
}

TEST_F(ToastTest, APetClaimedByWayOfTheNewEraIsNotOfferedAgainAtHome) {
    InventoryManager::addSkipitTicket(1);
    InventoryManager::addMoreYearAsPermanent(55);
    // Each button comes up through the tap before it, from the toast to the claim and then home,
    // so 0.8 s pass before each tap.
    for (const char* button : {"NewEraToast/Container/Card", "CLAIM", "Bar/Home"}) {
        stepSeconds(0.8f);
        tapButton(button);
    }
    stepSeconds(0.5f);
    EXPECT_TRUE(InventoryManager::getCurrentPetSO());
    EXPECT_FALSE(shows("NEW PET"));
    EXPECT_TRUE(GameManager::instance()->isAvailableToStart);
}

TEST_F(ToastTest, NewEraGivesTheFirstUltimateAndHoldsTheStartForThePet) {
    InventoryManager::backpackSo().ultimateSaveDatas.clear(); // without the first era's gift
    InventoryManager::addMoreYearAsPermanent(55);             // past one era, into the next
    stepSeconds(1);
    EXPECT_TRUE(shows("Wild Frontier"));
    EXPECT_EQ(InventoryManager::backpackSo().selectedUltimateId, "damage");
    EXPECT_TRUE(InventoryManager::backpackSo().GetOrCreatePetSaveDataById("double")->offerEnabled);
    // The pet's offer blocks the start until it is answered, here by Decline further down.
    EXPECT_FALSE(GameManager::instance()->isAvailableToStart);

    stepSeconds(3);
    EXPECT_FALSE(shows("Wild Frontier"));
    tapButton("Decline");
    step(30);
    EXPECT_TRUE(GameManager::instance()->isAvailableToStart);

    // A later ultimate is treated differently from the first: nuke is offered and stays unclaimed,
    // while damage was selected at once.
    InventoryManager::addMoreYearAsPermanent(300);
    stepSeconds(1);
    const auto nuke = InventoryManager::backpackSo().GetOrCreateUltimateSaveDataById("nuke");
    EXPECT_TRUE(nuke->offerEnabled);
    EXPECT_FALSE(nuke->isClaimed);
    EXPECT_EQ(findObjects<UIToastUltimateItem>().size(), 1u);
}

/// Eras whose pet and ultimate name nothing that the game has.
class UnknownEraToastTest : public ToastTest {
protected:
    // The eras must be in place before the base SetUp, which loads the track. Counted from 1800,
    // the 30 years added in the test give 1830, past the 1820 at which Odd Days begins.
    void SetUp() override {
        remote("era_data_json", R"([{"title": "Old Days", "startYear": 1800},
            {"title": "Odd Days", "startYear": 1820, "cannonId": "nobody", "ultimateId": "nothing"}])");
        ToastTest::SetUp();
    }
};

// Ids that name nothing must not stop the celebration: the title and the confetti come, while the
// ultimate's item, the pet popup and the selection are left out.
TEST_F(UnknownEraToastTest, OnlyCelebrates) {
    InventoryManager::addMoreYearAsPermanent(30);
    stepSeconds(1);
    EXPECT_TRUE(shows("Odd Days"));
    EXPECT_TRUE(findObjectNamed("NewEraToast")->findDescendant("Confetti")->activeInHierarchy());
    EXPECT_TRUE(findObjects<UIToastUltimateItem>().empty());
    EXPECT_TRUE(GameManager::instance()->isAvailableToStart); // no pet popup holds the start
    EXPECT_NE(InventoryManager::backpackSo().selectedUltimateId, "nothing");
}

} // namespace
} // namespace ys
