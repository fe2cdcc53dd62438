/*
 * Checks what a loaded track shows over the game: floating texts, the year marker, counter boxes
 * with their fly-in icons, pop-in score boxes and tooltips. The tests change the inventory or call
 * a manager, step time, and read texts, child counts and rectangles back from the live scene.
 * Boxes and icons react over many frames, so the waits between the calls are part of what is
 * tested. The last test goes without a track, to see tooltips that have no canvas to stand on.
 */
#include "engine/canvas/rect_transform.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "meta/widgets/ui_meta_box.h"
#include "popups/rewards/rewards_popup.h"
#include "progress/inventory/inventory_manager.h"
#include "progress/settlement/meta_types.h"
#include "progress/stats/instant_data.h"
#include "support/run_fixture.h"
#include "ui/fly_in/ui_spawner_controller.h"
#include "ui/fly_in/ui_spawners.h"
#include "ui/hud/floating_text_manager.h"
#include "ui/hud/ui_counters.h"
#include "ui/hud/ui_year_controller.h"
#include "ui/tooltips/tool_tips.h"

namespace ys {
namespace {

class Hud : public RunTest {
protected:
    void SetUp() override { loadTrack(); }

    template <class T>
    static std::string textOf() {
        // The text is found even on an inactive child, but the component itself is looked up
        // without that option, so its own object should be active.
        return findObject<T>()->template getComponentInChildren<Text>(Search::All)->text();
    }
    template <class Spawner>
    static int flying() {
        // Icons on their way are children of the spawner's object, so its child count is the
        // number in the air.
        return findObject<Spawner>()->object().childCount();
    }
};

TEST_F(Hud, FloatingTextsAreSignedKeptApartAndGoneAfterTheirRise) {
    const Vec3 point(0, 2, 10);
    // A zero amount makes no text, so three calls leave two.
    FloatingTextManager::showText(point, 0, FloatingTextType::Year);
    FloatingTextManager::showText(point, 12, FloatingTextType::Money);
    FloatingTextManager::showText(point, -2.5f, FloatingTextType::Star); // has no row
    const auto texts = findObjects<UIFloatingText>();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->getComponentInChildren<Text>()->text(), "+12");
    EXPECT_EQ(texts[1]->getComponentInChildren<Text>()->text(), "-2.5");
    // Both were asked for at the same point and would cover each other if they weren't moved
    // apart.
    EXPECT_NE(texts[0]->object().position(), texts[1]->object().position());
    stepSeconds(1.6f);
    EXPECT_FALSE(findObject<UIFloatingText>());
}

TEST_F(Hud, TheYearCountsUpByTensWhileFarBehindAndDownByOnes) {
    const auto marker = findObject<UIYearController>();
    const auto after = [&](int target, int steps) {
        marker->updateTheYears(target);
        // Updates are called by hand, with no frame between them, so the number of counting steps
        // is exact.
        for (int i = 0; i < steps; ++i) marker->update();
        return textOf<UIYearController>();
    };
    // Fifteen steps of ten lead from 1800 to 1950. The gap is then 100, which no longer counts as
    // far, so the next five steps add one each.
    EXPECT_EQ(after(2050, 15), "1950");
    EXPECT_EQ(after(2050, 5), "1955");
    EXPECT_EQ(after(1800, 5), "1950");
}

TEST_F(Hud, MoneyFliesToItsBoxAndLeavesItAtItsOwnSize) {
    InventoryManager::addMoney(1234);
    UISpawnerController::spawn(SpawnerType::Money);
    UISpawnerController::spawn(SpawnerType::Money);
    // Two spawns of ten icons each. The box already shows the new sum while they fly, unlike the
    // ammunition box below.
    EXPECT_EQ(flying<UIMoneySpawner>(), 20);
    EXPECT_EQ(textOf<UIMoneyBox>(), "1.2K");
    const auto target = findObject<UIMoneySpawner>()->targetUI;
    // Arriving icons make the target swell. Many such pulses overlap, and the size must still end
    // at exactly 1 rather than drift.
    ASSERT_TRUE(stepUntil([&] { return target->localScale().x > 1.1f; }, 2));
    stepSeconds(1);
    EXPECT_EQ(flying<UIMoneySpawner>(), 0);
    EXPECT_FLOAT_EQ(target->localScale().x, 1);
}

TEST_F(Hud, AmmunitionIsCountedWhenItsFlyInHasArrived) {
    const auto box = findObject<UICollectedBulletBox>(Search::All);
    EXPECT_FALSE(box->object().activeSelf()) << "the settlement is locked";
    box->object().setActive(true);
    // Read after the box is switched on, since the lookup needs it active. The count has to stay
    // at this value until the icon lands, between 0.5 and 0.8 seconds after the spawn.
    const std::string before = textOf<UICollectedBulletBox>();
    ASSERT_TRUE(InventoryManager::addMetaBullet(MetaMagazineBulletType::Normal));
    UISpawnerController::spawn(SpawnerType::Bullet);
    stepSeconds(0.5f);
    EXPECT_EQ(textOf<UICollectedBulletBox>(), before);
    stepSeconds(0.3f);
    EXPECT_EQ(textOf<UICollectedBulletBox>(), toText(*parseInt(before) + 1));
}

TEST_F(Hud, ABurstOfScoreSendsStarsOnceAndPopInBoxesStack) {
    for (int i = 0; i < 3; ++i) {
        InventoryManager::addLeaderboardScore(10);
        stepSeconds(0.2f);
    }
    EXPECT_EQ(flying<UIStartSpawner>(), 0);
    EXPECT_EQ(textOf<UITreasureBox>(), toText(InstantData::leaderboardScore()));
    InventoryManager::addMetaCurrency(5);
    stepSeconds(0.6f);
    EXPECT_EQ(flying<UIStartSpawner>(), 5);

    SceneObject& score = findObject<UITreasureBox>()->object().child(0);
    SceneObject& meta = findObject<UIMetaBox>()->object().child(0);
    // Both boxes are up at once, so the later one takes the place below: 120 * 1.15625 = 138.75
    // units lower.
    EXPECT_NEAR(score.position().y - meta.position().y, 120 * 1.15625f, 0.1f);
    // The score box is still up 2.8 seconds after the last score was added, and gone by 4.0.
    stepSeconds(2);
    EXPECT_TRUE(score.activeSelf());
    stepSeconds(1.2f);
    EXPECT_FALSE(score.activeSelf() || meta.activeSelf());
}

TEST_F(Hud, PopInBoxesStayClearOfAWholeScreenPopupsTitle) {
    RewardsPopup::RequestPopup({{RewardsPopupItemData{{}, "Bricks", "x30"}}}, {});
    stepSeconds(0.5f);
    InventoryManager::addLeaderboardScore(10);
    InventoryManager::addMetaCurrency(30);
    stepSeconds(1);
    const Rect title = RectTransform::of(*findObject<RewardsPopup>()->object().findDescendant("Title")).worldRect();
    // The first child is the part that comes and goes. Its parent stays and gives the name for the
    // failure message.
    for (SceneObject* box :
         {&findObject<UITreasureBox>()->object().child(0), &findObject<UIMetaBox>()->object().child(0)}) {
        ASSERT_TRUE(box->activeSelf());
        EXPECT_FALSE(overlaps(RectTransform::of(*box).worldRect(), title)) << box->parent()->name();
    }
}

TEST_F(Hud, TooltipsRefillStayOnScreenAndCloseByTimeOrPress) {
    const auto pivot = SceneObject::create("Pivot");
    // Close to the right edge of a screen 1080 wide, so a box centred here would stick out unless
    // it is pushed back.
    pivot->setPosition({1000, 900, 0});
    const RewardItemJsonData money{.scriptItemId = "money", .value = "50"};
    ChestToolTipManager::instance()->show({money, money, money, money, money}, *pivot);
    // The second call replaces the five items of the first. Of its three rewards the unknown one
    // is left out, so two remain.
    ChestToolTipManager::instance()->show({money, {.scriptItemId = "unknown"}, money}, *pivot);
    stepSeconds(0.3f);
    EXPECT_EQ(findObjects<ChestToolTipContainerItem>().size(), 2u);
    const Rect box = RectTransform::of(findObject<ChestToolTipContainer>()->object()).worldRect();
    EXPECT_LE(box.x + box.width, 1080);
    stepSeconds(2);
    EXPECT_FALSE(findObject<ChestToolTipContainer>());

    TextToolTipManager::instance()->show("Not yet", *pivot);
    stepSeconds(0.3f);
    EXPECT_TRUE(shows("Not yet"));
    // The press lands away from the pivot and closes the tooltip well before its time is up.
    tap({540, 800});
    stepSeconds(0.3f);
    EXPECT_FALSE(shows("Not yet"));
}

using BareScene = GameTest;

// A tooltip without its canvas must end in a log message, not in a crash.
TEST_F(BareScene, TooltipsWithoutABaseCanvasShowNothing) {
    boot("");
    instantiate(templateFromJson(R"({"extends": "ui/tooltips/managers"})"));
    const auto pivot = SceneObject::create("Pivot");
    TextToolTipManager::instance()->show("Not here", *pivot);
    step(10);
    EXPECT_FALSE(shows("Not here"));
    EXPECT_EQ(logged("has no \"Base Canvas\""), 2);
}

} // namespace
} // namespace ys
