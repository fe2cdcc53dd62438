#include "engine/canvas/image.h"
#include "framework/events/events.h"
#include "meta/battle/meta_battle_reward.h"
#include "meta/effects/ui_icon_spawner.h"
#include "meta/players/player_widgets.h"
#include "meta/villagers/npc_waypoint_controller.h"
#include "meta/widgets/ui_partable_progress_bar.h"
#include "progress/leaderboard/leaderboard_assets.h"
#include "support/meta_fixture.h"
#include "ui/widgets/ui_progress_bar.h"

namespace ys {

namespace {

class MetaWidgetsTest : public MetaTest {
protected:
    void SetUp() override {
        loadTrack();
        enterSettlement();
    }
};

TEST_F(MetaWidgetsTest, SegmentsFillInTurn) {
    const auto bar = findObject<UIPartableProgressBar>();
    bar->SetProgressBarCount(4);
    bar->setProgress(0.6f);
    const auto segments = bar->getComponentsInChildren<UIProgressBar>();
    const float expected[] = {1, 1, 0.4f, 0};
    ASSERT_EQ(segments.size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(segments[i]->Progress(), expected[i], 1e-5f);
    bar->SetProgressBarCount(0);
    EXPECT_EQ(bar->object().childCount(), 1);
}

TEST_F(MetaWidgetsTest, RoutesLoopOrTurnRound) {
    const std::tuple<const char*, int, std::vector<int>> cases[] = {{"Restart", 3, {1, 2, 0, 1, 2}},
                                                                    {"Restart", 1, {0, 0}},
                                                                    {"YoYo", 3, {1, 2, 1, 0, 1}},
                                                                    {"YoYo", 2, {1, 0, 1, 0}}};
    for (const auto& [loop, count, visits] : cases) {
        const auto definition = fmt::format(
            R"({{"NPCWaypointController": {{"_loopType": "{}"}}, "children": [{{"name": "P", "repeat": {}, "Waypoint": {{}}}}]}})",
            loop, count);
        const auto route = instantiate(templateFromJson(definition))->getComponent<NPCWaypointController>();
        for (const int index : visits) {
            route->replaceCurrentWaypointWithTarget();
            EXPECT_EQ(route->currentItemIndex(), index) << loop << " over " << count;
        }
    }
}

TEST_F(MetaWidgetsTest, IconsAllLandAndTheirPoolGrowsOnlyWhenEmpty) {
    const auto spawner = UIIconSpawner::instance();
    int landed = 0;
    for (int i = 0; i < 129; ++i) {
        EXPECT_EQ(spawner->object().childCount(), 128);
        spawner->Builder()
            .SetType(UIIconSpawner::IconType::Star)
            .SetDelay(0.1f)
            .SetOnReached([&] { ++landed; })
            .Spawn();
    }
    EXPECT_EQ(spawner->object().childCount(), 129);
    ASSERT_TRUE(stepUntil([&] { return !spawner->IsAnyActiveSequence(); }, 1));
    EXPECT_EQ(landed, 129);

    const MetaBattleReward tickets{
        .Type = MetaRewardType::Skipit, .Value = 2.7f, .SourceRectTransform = RectTransform::of(spawner->object())};
    EventBus::dispatch(spawner, Events::ON_META_BATTLE_REWARD_RECEIVED, tickets);
    step(15);
    EXPECT_EQ(spawner->getComponentsInChildren<Image>().size(), 2u);
}

TEST_F(MetaWidgetsTest, ALeagueBeyondTheBadgesWearsTheLast) {
    const auto stats = instantiate(Template<UIMetaPlayerStats>("meta/widgets/player_stats"));
    stats->SetLeague(99);
    EXPECT_EQ(stats->getComponentInChildren<UILeagueImage>()->getComponent<Image>()->sprite(),
              loadAsset<LeagueSpriteAtlasSO>("leagues/badges")->items.back().activeSprite);
}

} // namespace

} // namespace ys
