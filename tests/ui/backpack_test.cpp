/*
 * Opens the backpack page in a running game and checks its cards, offers, stats and layout through
 * what a player would see or press. Saved data is changed first and the page opened afterwards,
 * because it shows the state it finds. Presses are followed by a wait for the page to move, except
 * where a test needs the frames in between. Two smaller groups at the end try the preview camera
 * and the remaining-time text without a track.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/rect_transform.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "platform/device_clock.h"
#include "progress/definitions/game_data.h"
#include "progress/definitions/pet_so.h"
#include "progress/inventory/inventory_items.h"
#include "progress/inventory/inventory_manager.h"
#include "run/ultimates/ultimate_manager.h"
#include "support/engine_fixture.h"
#include "support/run_fixture.h"
#include "support/screen_layout.h"
#include "ui/backpack/equipment_cards.h"
#include "ui/backpack/nav_backpack_content.h"
#include "ui/backpack/navigation_item_popup.h"
#include "ui/backpack/player_previewer.h"
#include "ui/backpack/ui_player_stats.h"

namespace ys {
namespace {

using enum UICategoryContentItemState;

// Helpers for driving the page and reading it back. The page has to be open for page(), which
// dereferences what it finds without a check; a page that was not opened yet is found with
// Search::All instead.
struct BackpackTest : RunTest {
    static NavBackpackContent& page() { return *findObject<NavBackpackContent>(); }
    static BackpackSO& saved() { return InventoryManager::backpackSo(); }
    static UICategoryContentItemState stateOf(Handle<UICategory> category, int card) {
        return category->Items().at(card)->State();
    }
    void press(std::string_view button) {
        tapButton(button);
        stepSeconds(0.8f);
    }
    void view(Handle<UICategory> category, int card) {
        // The handler is called directly instead of tapping the screen, so the card need not be
        // scrolled into view.
        category->Items().at(card).as<UICategoryBackpackItem>()->ViewButton()->onClick();
        stepSeconds(0.5f);
    }
    void openEquipment() {
        press("Bar/Backpack");
        press("EquipmentTab");
    }
    /// Year, fire rate, range and power, as the stats block above the lists shows them.
    static std::vector<std::string> playerStats() {
        std::vector<std::string> values;
        const SceneObject& block = findObject<UIPlayerStats>()->object();
        for (const char* row : {"Year", "FireRate", "Range", "Power"})
            values.push_back(block.find(std::string(row) + "/Value")->getComponent<Text>()->text());
        return values;
    }
    /// The values of the item popup's stats rows, in order.
    static std::vector<std::string> popupStats() {
        std::vector<std::string> values;
        for (const auto& row : findObject<NavigationItemPopup>()->object().findDescendant("Rows")->children())
            values.push_back(row->find("Value")->getComponent<Text>()->text());
        return values;
    }
};

TEST_F(BackpackTest, ListsEveryWeaponEvenWhenLeftHalfBuilt) {
    loadTrack();
    tapButton("Bar/Backpack");
    // The page is switched off right after the tap, with no wait in between, to catch it before
    // its list is complete. Opening it again must neither lose cards nor add them twice.
    page().object().setActive(false);
    press("Bar/Home");
    press("Bar/Backpack");
    int cards = 0;
    for (const auto& era : page().categories()) cards += int(era->Items().size());
    // One weapon per decade, both ends included: up to 2150 that is 350 / 10 + 1 = 36 cards.
    EXPECT_EQ(cards, (GameData::GetMaxWeaponYear() - 1800) / 10 + 1);

    int calls = 0;
    page().ScrollTopToBottom(0, [&] { ++calls; });
    step();
    EXPECT_TRUE(shows("Year 2150"));
    page().ScrollBottomToTop(0.3f, [&] { ++calls; });
    stepSeconds(0.5f);
    EXPECT_TRUE(shows("Powder Age"));
    EXPECT_EQ(calls, 2);
}

TEST_F(BackpackTest, ScrollsOfAnEmptyListAnswerAtOnce) {
    loadTrack();
    NavBackpackContent& unseen = *findObject<NavBackpackContent>(Search::All);
    int calls = 0;
    unseen.ScrollBottomToTop(0.3f, [&] { ++calls; });
    // No step follows, so both callbacks must have run before the calls returned, in spite of the
    // 0.3 seconds asked for.
    unseen.ScrollTopToBottom(0.3f, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

TEST_F(BackpackTest, TheOfferedWeaponIsClaimedForTenYears) {
    loadTrack();
    saved().weaponOfferEnabled = true;
    // Cards go by decades and the first era holds two, 1800 and 1810. The second therefore starts
    // with 1820, which counts as seen by 1825, while 1830 is still locked.
    saved().lastSeenWeaponYear = 1825;
    InventoryManager::addSkipitTicket(1);
    press("Bar/Backpack");
    const auto first = page().categories()[0], second = page().categories()[1];
    EXPECT_EQ(stateOf(first, 1), Rewarded);
    EXPECT_EQ(stateOf(second, 0), Deactive);
    EXPECT_EQ(stateOf(second, 1), Locked);

    press("CLAIM");
    EXPECT_EQ(InventoryManager::getYearAtLevel(), 1810);
    EXPECT_EQ(stateOf(first, 1), Active);
    EXPECT_EQ(stateOf(second, 0), Deactive);
    EXPECT_TRUE(first->DescriptionObject()->text().starts_with("2/2"));
}

TEST_F(BackpackTest, TheStatsShowThePointsThatUpgradesAndDecadesAdd) {
    loadTrack();
    using Texts = std::vector<std::string>;
    press("Bar/Backpack");
    // Fire-rate and range points, not the interval or the distance: a new player has none of them yet.
    EXPECT_EQ(playerStats(), (Texts{"1800", "0", "30", "1"}));
    const auto powderAge = page().categories()[0];
    view(powderAge, 0);
    EXPECT_EQ(popupStats(), (Texts{"+0", "+0", "+0"}));
    view(powderAge, 1);
    // Card 1 is the weapon of 1810. These values are what claiming it adds to the player's stats
    // at the end of this test.
    EXPECT_EQ(popupStats(), (Texts{"+2", "+2", "+0.5"}));
    press("Window/CloseButton");

    press("Bar/Home");
    InventoryManager::addMoney(100);
    press("Tiles/FireRate");
    saved().weaponOfferEnabled = true;
    InventoryManager::addSkipitTicket(1);
    press("Bar/Backpack");
    EXPECT_EQ(playerStats(), (Texts{"1800", "1", "30", "1"}));

    press("CLAIM");
    // Fire rate goes from 1 to 3 and power from 1 to 1.5, just as the popup promised. The two
    // range points raise the shown range by 0.43 only.
    EXPECT_EQ(playerStats(), (Texts{"1810", "3", "30.43", "1.5"}));
}

TEST_F(BackpackTest, APetIsClaimedLevelledToItsLastAndUnequipped) {
    loadTrack();
    const auto cannon = saved().GetOrCreatePetSaveDataById("cannon");
    cannon->offerEnabled = true;
    InventoryManager::addSkipitTicket(1);
    InventoryManager::addMoney(500'000);
    openEquipment();
    press("CLAIM");
    EXPECT_EQ(stateOf(page().petsCategory(), 0), Equipped);

    view(page().petsCategory(), 0);
    const auto& levels = GameData::getPetDataById("cannon")->jsonData->levelDatas;
    // Levels count from 1 but the list from 0, so levels[level] holds the price of the next level.
    // At level 1 that is levels[1]; at the last level there is no such entry, and the loop ends
    // before the button is pressed.
    for (int level = 1; level <= int(levels.size()); ++level) {
        const float before = InventoryManager::money();
        EXPECT_EQ(cannon->level, level);
        if (level == int(levels.size())) break;
        press("LevelUp");
        // Exact comparison works because whole amounts up to 2^24, far above the 500,000 given
        // here, have no rounding error in a float.
        EXPECT_EQ(before - InventoryManager::money(), levels[level].cost);
    }
    stepSeconds(1.5f);
    EXPECT_TRUE(shows("MAX"));
    EXPECT_FALSE(hasButton("LevelUp"));

    // The claim has already equipped the pet, so this button now takes it off.
    press("Buttons/Equip");
    press("Window/CloseButton");
    EXPECT_EQ(saved().selectedPetId, "");
    for (const char* event : {"pet_claim", "pet_stats_clicked", "pet_upgrade", "pet_unequip"})
        EXPECT_GT(logged(event), 0) << event;
    EXPECT_EQ(stateOf(page().petsCategory(), 0), Active);
}

TEST_F(BackpackTest, UltimatesShowTheirCooldownAndTakeEachOthersPlace) {
    loadTrack();
    saved().GetOrCreateUltimateSaveDataById("damage")->isClaimed = true;
    const auto first = saved().GetOrCreateUltimateSaveDataById("fire_rate");
    first->isClaimed = true;
    press("Bar/Backpack");
    // Sets the last use so that 5.9 seconds of cooldown remain. With a cooldown of 60, for
    // example, it would lie 54.1 seconds back.
    first->lastUseTime =
        DeviceClock::now().addSeconds(5.9 - GameData::GetUltimateDataById("fire_rate")->cooldown()).ticks;
    // A plain tap, since the 0.8 seconds that press() waits, together with the 0.3 below, would
    // bring the countdown to 4.8 and the text to 00:04.
    tapButton("EquipmentTab");
    page().ScrollToUltimates(0.1f, {});
    stepSeconds(0.3f);
    EXPECT_TRUE(shows("00:05"));

    const auto ultimates = page().ultimatesCategory();
    // The toggles are used in turn: the second takes the place of the first, and the third, which
    // was not claimed, must leave that choice alone.
    for (const auto& card : {ultimates->Items()[0], ultimates->Items()[1], ultimates->Items()[2]})
        card->object().findDescendant("Toggle")->getComponent<Button>()->onClick();
    EXPECT_EQ(stateOf(ultimates, 0), Active);
    EXPECT_EQ(stateOf(ultimates, 1), Equipped);
    EXPECT_EQ(stateOf(ultimates, 2), Locked);
    EXPECT_EQ(UltimateManager::instance()->selectedUltimateSO()->id, "damage");

    stepSeconds(8);
    EXPECT_FALSE(shows("00:0"));
    view(ultimates, 0);
    EXPECT_TRUE(shows("Increase %"));
}

TEST_F(BackpackTest, ThePageSlidesInClearOfTheTopBar) {
    loadTrack();
    tapButton("Bar/Backpack");
    const auto money = findObjectNamed("MoneyBox");
    std::vector<ScreenBox> topBar = boxesOnScreen("TopBar");
    // The money box is added by hand so that it counts as part of the top bar.
    topBar.push_back({money->path(), RectTransform::of(*money).worldRect()});
    std::vector<std::string> overlaps;
    // Looks at the frames of the slide itself, which is why the page was opened without a wait.
    // Overlaps are collected with their frame number, so a failure lists all of them.
    for (int frame = 0; frame < 15; ++frame, step())
        for (std::string& overlap : overlapsBetween(boxesOnScreen("BackpackPage"), topBar))
            overlaps.push_back(fmt::format("frame {}: {}", frame, overlap));
    EXPECT_EQ(overlaps, std::vector<std::string>{});
}

TEST_F(BackpackTest, TheTabsEndWhereTheScrolledListsBegin) {
    loadTrack();
    openEquipment();
    drag({540, 1500}, {540, 1100}); // the lists go on under the tabs
    stepSeconds(0.5f);
    EXPECT_EQ(overlapsBetween(boxesOnScreen("Body/Tabs"), boxesOnScreen("Body/Sheet")), std::vector<std::string>{});
}

using Previewer = EngineTest;

// At 6 degrees a frame, 4000 frames make about 419 radians. 360 radians are some 57.3 turns, not a
// whole number, so setting the angle back there would make the camera jump. At a distance of 8 a
// normal step is 2 * 8 * sin(3°) = 0.84, just under the limit of 1.
TEST_F(Previewer, TheCameraCirclesWithoutAJumpWhenItsAngleComesRound) {
    const auto stage = spawn(R"({"PlayerPreviewer": {"_previewerCamera": "Camera", "_distance": 8, "_rotateSpeed": 360},
                                 "children": [{"name": "Camera", "Camera": {}}]})");
    const auto camera = stage->find("Camera");
    step();
    Vec3 last = camera->localPosition();
    float longestStep = 0;                       // 6 degrees a frame move it 0.84
    for (int frame = 0; frame < 4000; ++frame) { // its angle passes 360 radians
        step();
        longestStep = std::max(longestStep, glm::distance(last, camera->localPosition()));
        last = camera->localPosition();
    }
    EXPECT_LT(longestStep, 1);
}

// Smaller units are cut off, not rounded: 159,300 seconds are 1 day, 20 hours and 15 minutes, and
// the minutes are dropped. An even hour stands alone, and several minutes lose their seconds, as
// 190 shows, but a single minute keeps them even at 0.
TEST(TimedItem, SaysTheTimeLeftInItsTwoLargestUnits) {
    const std::pair<int, const char*> cases[] = {
        {159'300, "1 day 20 hours"}, {19'800, "5 hours 30 minutes"}, {3600, "1 hour"},
        {190, "3 minutes"},          {60, "1 minute 0 seconds"},     {45, "45 seconds"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(UIItemStatInfoBox::GetRemainingTimeString(TimeSpan::fromSeconds(seconds)), text);
}

} // namespace
} // namespace ys
