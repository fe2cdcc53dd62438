/*
 * Plays the start menu through taps and stepped frames, and checks what starts a run, what an
 * upgrade or a gun costs, what gets saved and whether things on the screen cover each other. A
 * test sets its remote values and ad outcome first, then loads the track, where a callback can put
 * the player on a given level, and then taps and reads the state back. Money, tickets and guns are
 * shared by the steps of a test, so their order matters: an upgrade paid with money changes what
 * the next tap pays with.
 */
#include "engine/canvas/rect_transform.h"
#include "engine/content/data_asset.h"
#include "engine/content/fields.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "framework/audio/audio_player.h"
#include "framework/save/encrypted_database.h"
#include "platform/links.h"
#include "progress/inventory/inventory_manager.h"
#include "run/flow/game_manager.h"
#include "run/levels/data_so.h"
#include "run/pets/pet_level_object.h"
#include "services/ads/ads_manager.h"
#include "services/ads/px_advertisement_manager.h"
#include "support/run_fixture.h"
#include "support/screen_layout.h"
#include "track/doors/door_controller.h"
#include "track/doors/weapon_doors.h"
#include "ui/hud/ui_year_controller.h"
#include "ui/layout/ui_safe_area.h"
#include "ui/settings/contact_us_ui.h"
#include "ui/toasts/slide_toasts.h"
#include "ui/toasts/toast_manager.h"
#include "ui/upgrades/ui_dual_gun_button.h"
#include "ui/upgrades/upgrade_button_ui.h"

namespace ys {
namespace {

class StartMenu : public RunTest {
protected:
    /// Every level's first pair of doors stands at 48, behind the pet and the second gun's door.
    static constexpr std::string_view firstDoors =
        R"({"extends": "track/door_pair", "position": [0, 0, 48], "with": {"right": "range"}})";
    // Hands out the loaded asset itself, not a copy, so a level written here reaches the game, and
    // a switch tapped in the settings can be checked here.
    static DataSO& data() { return *loadAsset<DataSO>("records/data"); }
    // The state tells what the next tap would cost: a ticket under Skipit, a video under Ads. The
    // menu and the tile must both exist, since neither lookup is checked.
    static UpgradeState stateOf(std::string_view tile) {
        return findObjectNamed("StartMenu")->findDescendant(tile)->getComponent<UpgradeButtonUI>()->state();
    }
    // Without this wait a tile could be tapped while no ad is ready, and the test would check
    // another case than the one it means.
    void waitForVideo() {
        ASSERT_TRUE(stepUntil([] { return AdsManager::instance()->hasRewardedVideo(); }));
    }
};

// Tries two taps that must not start a run: one on a tile, and one on free screen while
// isAvailableToStart is false. The five frames after the flag is set again show that the blocked
// tap was not kept for later. startRun then works from the same state, so the menu was not simply
// stuck.
TEST_F(StartMenu, OnlyANewTouchOnFreeScreenStartsTheRun) {
    loadTrack({}, [] { data().level = 2; });
    EXPECT_TRUE(shows("Level 2"));
    InventoryManager::addMoney(1000);
    tapButton("Range");
    GameManager::instance()->isAvailableToStart = false;
    tap({540, 800});
    GameManager::instance()->isAvailableToStart = true;
    step(5);
    EXPECT_EQ(GameManager::gameState(), GameState::Menu);
    startRun();
    EXPECT_FALSE(hasButton("Range"));
}

// Walks the three ways to pay in their order. The 100 money pays for the first tap and leaves the
// ticket alone, the ticket pays for the second, and with both gone the third plays a video. The
// Range level stands at 3 after the ticket and at 4 after the video.
TEST_F(StartMenu, AnUpgradeTakesMoneyThenATicketThenAVideo) {
    loadTrack();
    waitForVideo();
    EXPECT_FALSE(hasButton("Power"));
    InventoryManager::addMoney(100);
    InventoryManager::addSkipitTicket(1);
    tapButton("Range");
    EXPECT_EQ(InventoryManager::money(), 0);
    EXPECT_EQ(InventoryManager::skipItCount(), 1);
    EXPECT_EQ(stateOf("Range"), UpgradeState::Skipit);
    tapButton("Range");
    EXPECT_EQ(InventoryManager::skipItCount(), 0);
    EXPECT_EQ(InventoryManager::rangeUpgradeLevel(), 3);
    EXPECT_EQ(stateOf("Range"), UpgradeState::Ads);
    tapButton("Range");
    // The level rises some frames after the tap, once the video is through, so this waits instead
    // of checking at once.
    EXPECT_TRUE(stepUntil([] { return InventoryManager::rangeUpgradeLevel() == 4; }));
    EXPECT_TRUE(shows("Level 4"));
    EXPECT_TRUE(stepUntil([] { return GameManager::instance()->isAvailableToStart; }));
}

TEST_F(StartMenu, AHiddenPowerTileIsNeverUpdated) {
    setting("adOutcome", "none");
    loadTrack();
    stepSeconds(1);
    // Counts the publisher's lines that hold both the not-ready message and the tile's name. The
    // name is passed with its quotes, which keeps it from matching inside a longer word.
    const auto notReady = [this](std::string_view type) {
        return std::ranges::count_if(outbox("publisher"), [&](const std::string& line) {
            return line.find("ad_is_not_ready") != line.npos && line.find(type) != line.npos;
        });
    };
    // FireRate is the control: a count above 0 proves that a tile in view does report a missing
    // ad, so the 0 for Power means that the hidden tile was left alone, not that nothing reports.
    EXPECT_GT(notReady("\"FireRate\""), 0);
    EXPECT_EQ(notReady("\"Power\""), 0);
    EXPECT_FALSE(hasButton("Power"));
}

// The remote value brings up the Power tile, and adOutcome makes its video fail. The test waits
// for the failure in the log before it reads the level: right after the tap the level would be 1
// even if a failed video were about to raise it.
TEST_F(StartMenu, AFailedVideoBuysNothing) {
    setting("adOutcome", "fail");
    remote("upgrade_fire_power_button_availability_boolean", "true");
    loadTrack();
    waitForVideo();
    tapButton("Power");
    EXPECT_TRUE(stepUntil([this] { return logged("::onButtonClick] Rewarded video has failed!") == 1; }));
    EXPECT_EQ(InventoryManager::powerUpgradeLevel(), 1);
}

// Level 4 is the edge: the next test loads level 5 and finds the offer there.
TEST_F(StartMenu, OffersNoGunOnTheFirstLevels) {
    loadTrack({}, [] { data().level = 4; });
    EXPECT_FALSE(findObject<UIDualGunButton>());
}

// Starts with two tickets so that the count tells what paid: DUAL takes one, TRIPLE plays a video
// although a ticket is left, and 2 - 1 = 1 remains.
TEST_F(StartMenu, TheSecondGunTakesATicketAndTheThirdAlwaysAVideo) {
    loadTrack({}, [] { data().level = 5; });
    InventoryManager::addSkipitTicket(2);
    tapButton("DUAL");
    EXPECT_TRUE(InventoryManager::hasDualWeapon());
    tapButton("TRIPLE");
    ASSERT_TRUE(stepUntil([] { return InventoryManager::currentRun().hasTripleWeapon; }));
    step();
    EXPECT_EQ(InventoryManager::skipItCount(), 1);
    EXPECT_FALSE(findObject<UIDualGunButton>());

    boot(); // again in this process, as the tools do
    waitForMenu();
    EXPECT_FALSE(InventoryManager::hasDualWeapon()) << "the guns were for a run that this launch does not play";
    EXPECT_FALSE(InventoryManager::currentRun().hasTripleWeapon);
}

TEST_F(StartMenu, TheTilesStandClearOfTheBanner) {
    loadTrack();
    ASSERT_TRUE(stepUntil([] { return UISafeArea::isBannerReady; }));
    // The area for the tiles begins at the banner's height less 32, so a banner of 200 would put
    // its lower edge at 168.
    EXPECT_FLOAT_EQ(RectTransform::of(*findObjectNamed("AboveBanner")).offsetMin().y,
                    PXAdvertisementManager::Instance().GetBannerHeight() - 32);
    step();
    const Rect year = RectTransform::of(*findObject<UIYearController>()->object().find("Plate")).worldRect();
    const Rect tile = RectTransform::of(findObject<UpgradeButtonUI>()->object()).worldRect();
    // Two boxes are clear of each other in height when their centres are farther apart than half
    // of both heights together: more than 150 for heights of 100 and 200. The difference is
    // signed, so the tile must also be the lower one.
    EXPECT_GT(year.center().y - tile.center().y, (year.size().y + tile.size().y) / 2) << "under the year marker";
}

TEST_F(StartMenu, AnOffsetFarOffTheScreenStillLeavesTheTilesAndTheFooterOnIt) {
    // Tries a huge offset in each direction. Unless the layout limits it, either would push the
    // tiles and the footer out of reach.
    for (const char* offset : {"1e30", "-1e30"}) {
        remote("footer_menu_offset_android_float", offset);
        loadTrack();
        ASSERT_TRUE(stepUntil([] { return UISafeArea::isBannerReady; }));
        step();
        EXPECT_TRUE(hasButton("Bar/Home")) << offset;
        EXPECT_TRUE(hasButton("Tiles/Range")) << offset;
    }
}

// The two flags have opposite senses: a tap turns haptics off by setting disableHaptic to true,
// and sound off by setting sound to false.
TEST_F(StartMenu, ASwitchClicksAndSavesItsFlag) {
    loadTrack();
    tapButton("SettingsButton");
    stepSeconds(1);
    tapButton("Haptics/Switch");
    EXPECT_TRUE(data().disableHaptic);
    EXPECT_TRUE(AudioPlayer::IsPlaying(AudioFX::UIButtonClick));
    tapButton("Sound/Switch");
    EXPECT_FALSE(data().sound);
}

// Compares the pickup's label with the menu's boxes and the other texts in the world. The label is
// itself one of those world texts, so it is left out by name, or it would count as covering
// itself.
TEST_F(StartMenu, ThePetPickupLeavesTheFirstDoorsAndTheMenuReadable) {
    loadTrack(firstDoors, [] { data().level = 5; });
    const auto pickup = findObject<PetLevelObject>();
    ASSERT_TRUE(pickup);
    const ScreenBox label = boxOnScreen(*pickup->object().getComponentInChildren<Text>());
    std::vector<ScreenBox> readable = boxesOnScreen("StartMenu");
    for (ScreenBox& text : worldTextsOnScreen())
        if (text.name != label.name) readable.push_back(std::move(text));
    EXPECT_EQ(overlapsBetween({label}, readable), std::vector<std::string>{});
}

// The door's mesh, not its text, is what could cover the doors behind it. Texts whose path starts
// with the door's own path belong to it and are left out.
TEST_F(StartMenu, TheSecondGunsDoorLeavesTheFirstDoorsReadable) {
    remote("double_shoot_rewarded_popup_availability_boolean", "true");
    loadTrack(firstDoors, [] { data().level = 4; });
    const auto door = findObject<DualWeaponDoor>();
    ASSERT_TRUE(door);
    const std::string path = door->object().path();
    std::vector<ScreenBox> behind;
    for (ScreenBox& text : worldTextsOnScreen())
        if (!text.name.starts_with(path)) behind.push_back(std::move(text));
    // With nothing behind the door, the comparison below would pass without testing anything.
    ASSERT_FALSE(behind.empty());
    const ScreenBox gate = boxOnScreen(path, door->object().getComponent<MeshRenderer>()->bounds());
    EXPECT_EQ(overlapsBetween({gate}, behind), std::vector<std::string>{});
}

TEST_F(StartMenu, ToastsRestClearOfTheDoorsTheGunOfferAndTheTopBar) {
    // Level 4 puts the second gun's door on the road, level 5 offers the gun in the menu and shows the pet.
    for (const int level : {4, 5}) {
        remote("double_shoot_rewarded_popup_availability_boolean", level == 4 ? "true" : "false");
        loadTrack(firstDoors, [level] { data().level = level; });
        // Makes sure that the level really sets the scene for its case: the door on 4, none on 5.
        ASSERT_EQ(bool(findObject<DualWeaponDoor>()), level == 4);
        for (const bool attack : {false, true}) {
            if (attack)
                ToastManager::instance()->Enqueue<UIReceiveAttackToast>();
            else
                ToastManager::instance()->Enqueue<UIFullMagazineToast>();
            // A second lets the toast slide in, so that its boxes are taken where it rests.
            stepSeconds(1);
            const std::vector<ScreenBox> toast = boxesOnScreen(attack ? "AttackToast" : "FullMagazineToast");
            ASSERT_FALSE(toast.empty());
            std::vector<ScreenBox> around = worldTextsOnScreen();
            for (const char* part : {"StartMenu", "TopBar"})
                for (ScreenBox& box : boxesOnScreen(part)) around.push_back(std::move(box));
            EXPECT_EQ(overlapsBetween(toast, around), std::vector<std::string>{}) << "level " << level;
            // Toasts show in turn, so this one must go at once, or the next kind would wait behind
            // it.
            ToastManager::instance()->HideAllImmediately();
        }
    }
}

TEST_F(StartMenu, SupportCanReadThePlayersStateFromTheMail) {
    loadTrack({}, [] { data().level = 3; });
    tapButton("SettingsButton");
    stepSeconds(1);
    tapButton("CONTACT");
    EXPECT_NE(Links::last().find("Yearshot%20Feedback"), std::string::npos);

    // Builds a body of its own instead of taking the one in the link, then goes the way back: from
    // JSON to the cipher, and from the cipher to the player's state as text. The level set before
    // the load and the game state of an open menu must both turn up there.
    EmailBody body;
    readJson(EmailBody().getEmailBody(EmailContent()), body);
    const std::string state = EncryptedDatabase::DecryptString(EncryptedDatabase::ENCRYPT_KEY(), body.cipher);
    EXPECT_NE(state.find(R"("gamestate": "Menu")"), std::string::npos) << state;
    EXPECT_NE(state.find(R"("level": 3)"), std::string::npos) << state;
}

} // namespace
} // namespace ys
