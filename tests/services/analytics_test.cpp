/*
 * Drives levels, popups and transactions and checks what analytics sends out. Events reach it
 * through changes of the game state, through raise, which dispatches on AnalyticsManager, or
 * through direct calls to Marlune. The results are read back from the outboxes, parsed with sent
 * or as raw text with lines, and from OfferMetaData snapshots, which carry the session's counters.
 */
#include "engine/core/enums.h"
#include "meta/battle/meta_battle_reward.h"
#include "platform/http.h"
#include "platform/links.h"
#include "popups/base/popup_events.h"
#include "progress/stats/instant_data.h"
#include "run/flow/game_manager.h"
#include "run/levels/data_so.h"
#include "run/levels/level_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/publisher/marlune.h"
#include "services/publisher/marlune_core.h"
#include "support/calendar_day.h"
#include "support/run_fixture.h"

namespace ys {
namespace {

class AnalyticsTest : public RunTest {
protected:
    /// The publisher's records of that type.
    std::vector<Document> sent(std::string_view type) const {
        // Compares the parsed type, so a record that merely mentions the name elsewhere is left
        // out. The order of the outbox is kept, which lets callers take back() as the last one
        // sent.
        std::vector<Document> records;
        for (const auto& line : outbox("publisher"))
            if (const auto record = Document::parse(line, "outbox"); record.root()["type"].asText() == type)
                records.push_back(record);
        return records;
    }
    // type_identity_t keeps data out of the deduction: T comes from the event alone, and braced
    // lists such as {2, UpgradeType::FireRate, PaymentType::RewardedAd} can then be converted to
    // it. Events raised without data use the default.
    template <class T>
    static void raise(EventName<T> event, std::type_identity_t<T> data = {}) {
        AnalyticsManager::instance()->dispatchEvent(event, data);
    }
    int lines(std::string_view name, std::string_view text) const {
        return int(
            std::ranges::count_if(outbox(name), [&](const std::string& line) { return line.find(text) != line.npos; }));
    }
};

TEST_F(AnalyticsTest, ALevelKeepsItsNumberToTheEndAndReportsItsMilestone) {
    loadTrack();
    EXPECT_EQ(sent("level_started").size(), 1u);
    startRun();
    loadAsset<DataSO>("records/data")->level = 70;
    // Passing the finish moves the counter on from 70, while the records that follow still have to
    // name 70, the level that was played.
    GameManager::setGameState(GameState::EndGame_Default);
    raise(Events::LEVEL_END_STARTED);
    GameManager::setGameState(GameState::GameOver);

    for (const auto type : {"level_end_started", "level_completed"}) {
        const auto records = sent(type);
        ASSERT_FALSE(records.empty()) << type;
        EXPECT_EQ(records.back().root()["level"].asInt(), 70) << type;
    }
    // The attribution names pad the level to three digits, the app-events name does not.
    EXPECT_EQ(lines("attribution", "lvl070"), 1);
    EXPECT_EQ(lines("attribution", "new070"), 1);
    EXPECT_EQ(lines("app-events", "lvl70"), 1);
    const auto snapshot = OfferMetaData::Builder("test").Build();
    EXPECT_EQ(snapshot.session.levelCompletes, 1);
    EXPECT_EQ(snapshot.lastLevelState, "SUCCESS");
    EXPECT_EQ(Http::pending(), 0) << "nothing goes out without a host";
}

TEST_F(AnalyticsTest, OnlyALevelWhoseCounterAdvancedCountsOneBack) {
    loadTrack();
    const Handle<GameManager> old = GameManager::instance();
    goToTestDay("boss");
    ASSERT_TRUE(stepUntil([&] { return !old; }));
    waitForMenu();
    loadAsset<DataSO>("records/data")->level = 12;
    // A calendar level leaves the counter at 12, so taking one back after the finish would report
    // 11.
    for (const GameState state : {GameState::GamePlay, GameState::EndGame_Default, GameState::GameOver}) {
        GameManager::setGameState(state);
        EXPECT_EQ(AnalyticsManager::getLevel(), 12) << "a calendar level in " << enumName(state);
    }
    LevelManager::forgetCalendarLevel();
    LevelManager::instance()->goToNextLevel();
    ASSERT_TRUE(stepUntil([&] { return !GameManager::instance() || !LevelManager::isCalendarLevel(); }));
    waitForMenu();
    // The finish line advances the counter, a run that ends before it does not.
    for (const auto& path : {std::vector{GameState::GamePlay, GameState::GameOver},
                             std::vector{GameState::GamePlay, GameState::EndGame_Default, GameState::GameOver}}) {
        // Both paths start at 12. The first never reaches the finish and leaves it there; the
        // second raises it to 13, and getLevel has to take one back to stay at 12.
        const int played = loadAsset<DataSO>("records/data")->level;
        for (const GameState state : path) {
            GameManager::setGameState(state);
            EXPECT_EQ(AnalyticsManager::getLevel(), played) << "in " << enumName(state);
        }
        GameManager::setGameState(GameState::Menu);
    }
    EXPECT_EQ(loadAsset<DataSO>("records/data")->level, 13);
}

TEST_F(AnalyticsTest, TransactionsCountWhatTheyMove) {
    loadTrack();
    const float before = OfferMetaData::Builder("test").Build().session.currencyTransactionAmount;
    Marlune::Transaction("money", 1, -100, 5, "upgrade");
    Marlune::Transaction("meta_currency", 1, 40, 45, "meta_battle_reward");
    const auto snapshot = OfferMetaData::Builder("test").Build();
    // Amounts count without their sign: 100 + 40 = 140, not -60.
    EXPECT_EQ(snapshot.session.currencyTransactionAmount - before, 140);
    EXPECT_GE(snapshot.total.currencyTransactionAmount, snapshot.session.currencyTransactionAmount);
}

TEST_F(AnalyticsTest, BusEventsGetTheirNames) {
    loadTrack();
    using enum BasePopupCloseReason;
    raise(Events::POPUP_CLOSED, {PLAYER_CLOSE, PopupType::LevelComplete});
    raise(Events::POPUP_CLOSED, {WATCHED_ADS, PopupType::BiggerClip});
    // The same reason gets different names: a skipped BiggerClip is rw_skipped, a skipped
    // ShopOffer popup_dismissed.
    raise(Events::POPUP_CLOSED, {SKIPPED, PopupType::BiggerClip});
    raise(Events::POPUP_CLOSED, {SKIPPED, PopupType::ShopOffer});
    raise(Events::POPUP_DISPLAYED, {PopupType::RateUs});
    raise(Events::POPUP_ITEM_RECEIVED, "Glove");
    raise(Events::UPGRADE_BUTTON_UPGRADED, {2, UpgradeType::FireRate, PaymentType::RewardedAd});
    raise(Events::ON_META_BATTLE_REWARD_RECEIVED, {MetaRewardType::MetaCurrency, 7.9f});
    raise(Events::ON_TOAST_CLICK);
    // The second click must not send meta_first_landing again.
    raise(Events::ON_TOAST_CLICK);
    raise(Events::SEND_ENDGAME_WEAPON_EVENT, 4);
    const auto unlocksBefore = sent("weapon_unlock").size();
    for (const int year : {1809, 1811, 1815}) InstantData::setYear(year);

    for (const auto type :
         {"LevelComplete", "rw_ad_impression_BiggerClip", "rw_skipped_BiggerClip", "popup_dismissed_ShopOffer",
          "popup_showed_RateUs", "Popup_Offer_Glove_Received", "FireRate_upgraded_with_RewardedAd", "meta_currency",
          "meta_first_landing", "end_game_weapon_claimed"})
        EXPECT_EQ(sent(type).size(), 1u) << type;
    EXPECT_EQ(sent("weapon_unlock").size(), unlocksBefore + 1);
    // 7.9 is cut to 7, not rounded.
    EXPECT_EQ(sent("meta_currency").at(0).root()["amount"].asInt(), 7);
    EXPECT_EQ(sent("end_game_weapon_claimed").at(0).root()["params"]["stringVals"]["level"].asText(), "4");
}

TEST_F(AnalyticsTest, ParametersKeepTheirKindsAndTheFirstFourOfEach) {
    loadTrack();
    // The year that is added to the event takes one of the four integer places, so d is the one
    // dropped. The limit is counted per kind: share and on still fit, with on sent as the string
    // True.
    AnalyticsManager::eventWithParams("test", {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"share", 0.5f}, {"on", true}});
    expectError("You cannot set more than 4");
    EXPECT_EQ(
        lines("publisher",
              R"("stringVals":{"on":"True"},"intVals":{"a":1,"b":2,"c":3,"year":1800},"doubleVals":{"share":0.5})"),
        1);
}

TEST_F(AnalyticsTest, LocalOffersAreRare) {
    loadTrack();
    std::vector<int> levelsWithOffer;
    for (int level = 1; level <= 80; ++level) {
        MarluneCore::noteLevelStarted(level, "");
        // Two requests for each of 80 levels make 160, and three bring an offer. The callback
        // refers to level, so the steps below give an answer that comes in a later frame the time
        // to arrive before level changes.
        for (const auto trigger : {"level_loaded", "not_enough_money"})
            Marlune::IsOfferEligibleToShow(OfferMetaData::Builder(trigger).Build(),
                                           [&](std::optional<OfferData> offer) {
                                               if (offer && offer->Show) levelsWithOffer.push_back(level);
                                           });
        step(2);
    }
    EXPECT_EQ(levelsWithOffer, (std::vector{14, 21, 39}));

    remote("pandro_is_live_ops_tool_enabled", "false");
    int refusals = 0;
    // The refusal is an empty optional, given within the call, since no step follows.
    Marlune::IsOfferEligibleToShow({}, [&](std::optional<OfferData> offer) { refusals += !offer; });
    EXPECT_EQ(refusals, 1);
    expectError("Live-Ops Tool Disabled");
}

TEST_F(AnalyticsTest, PublisherViewsShowThePlayersId) {
    setting("supportAddress", "help@example.org");
    loadTrack();
    const std::string id = MarluneCore::instance()->userId;
    Marlune::ShowSupportView("A&B", "Hi");
    // The ampersand in the subject must be escaped as %26, or it would end the subject and begin
    // another field of the link. The player's id is added two line breaks below the message.
    EXPECT_TRUE(Links::last().starts_with("mailto:help@example.org?subject=A%26B&body=Hi%0A%0AMarlune%20ID%3A%20" + id +
                                          "%0AIDFV"));

    Marlune::ShowSettingsView();
    step();
    // One step shows the view still loading; the id is there half a second later.
    EXPECT_TRUE(shows("LOADING"));
    stepSeconds(0.5f);
    EXPECT_TRUE(shows(id));
    tapButton("Popup/Panel/CloseButton");
    EXPECT_FALSE(shows(id));
}

} // namespace
} // namespace ys
