#include "driver/bot/bot.h"
#include "engine/core/format.h"
#include "support/prop_fixture.h"

namespace ys {
namespace {

using CampaignTrack = PropTest;

TEST_F(CampaignTrack, TheBotPassesASlidingSawWhereverItWillBeWhenTheBotComes) {
    // Where the saw stands at the sight of it, and so the lane that will be clear, differs with its place and pace.
    for (const auto& [z, speed] : {std::pair{40, 2.f}, {91, 2.f}, {102, 1.5f}, {130, 1.5f}}) {
        loadProps(fmt::format(
            R"({{"extends": "track/obstacles/sliding_saw", "position": [0, 0, {}], "with": {{"speed": {}}}}},
                                 {{"extends": "track/finish", "position": [0, 0, 200]}})",
            z, speed));
        Bot bot(game(), PlayStyle::good);
        bot.buysUpgrades = false;
        bot.playRun();
        EXPECT_EQ(penalties, std::vector<int>{}) << z;
        penalties.clear();
    }
}

} // namespace
} // namespace ys
