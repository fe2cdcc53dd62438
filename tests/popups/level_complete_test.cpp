/*
 * Ends a run with a known reward and checks what each way out of the level complete popup pays.
 * endRun comes first, since it notes the money that leave later subtracts; between the two a test
 * picks an exit with press or multiplyAt. leave keeps tapping both exits, so a reward paid twice
 * would show in the sum it returns.
 */
#include "popups/popup_fixture.h"
#include "services/ads/ads_manager.h"

namespace ys {

class LevelCompleteTest : public PopupTest {
protected:
    /// Ends the run with a reward of 100.
    void endRun() {
        startRun();
        // Belongs to the current run, so it is set after startRun, and before GameOver brings up
        // the popup.
        InventoryManager::currentRun().extraMoney = 100;
        GameManager::setGameState(GameState::GameOver);
        ASSERT_TRUE(stepUntil([] { return isOpen(PopupType::LevelComplete); }));
        _moneyBefore = InventoryManager::money();
    }
    /// Taps once the buttons have sprung into place.
    void press(std::string_view button) {
        ASSERT_TRUE(stepUntil([&] { return hasButton(button); }));
        stepSeconds(0.3f);
        tapButton(button);
    }
    /// Presses the pay button as the needle enters that piece.
    void multiplyAt(std::string_view caption) {
        // Waits first for the needle to be elsewhere. If it already stood in the piece, it could
        // move on before the tap and another factor would be paid.
        ASSERT_TRUE(stepUntil([&] { return hasButton("Multiply") && !shows(caption); }));
        ASSERT_TRUE(stepUntil([&] { return shows(caption); }));
        tapButton("Multiply");
    }
    /// Taps both exits for as long as they are there, and gives what was paid by the time the next level stands.
    float leave() {
        const auto run = GameManager::instance();
        hammer({"Multiply", "Continue"}, 3);
        EXPECT_TRUE(stepUntil([run] { return !run; }));
        waitForMenu();
        // Turns false if the scene is loaded once more during the next three seconds, which is how
        // a second load is caught.
        const auto next = GameManager::instance();
        stepSeconds(3);
        EXPECT_TRUE(next) << "The scene was loaded twice";
        return InventoryManager::money() - _moneyBefore;
    }

private:
    float _moneyBefore = 0;
};

TEST_F(LevelCompleteTest, AVideoPaysTheRewardTimesTheNeedleOnce) {
    loadTrack();
    // The run's reward is 100, so the factors 3, 2 and 1.5 pay 300, 200 and 150.
    for (const auto& [caption, paid] : {std::pair{"CLAIM x3", 300.f}, {"CLAIM x2", 200.f}, {"CLAIM x1.5", 150.f}}) {
        endRun();
        multiplyAt(caption);
        EXPECT_EQ(leave(), paid);
    }
    // The event keeps its name whatever the factor was, so the three rounds add up to 3.
    EXPECT_EQ(events("claimx3"), 3);
}

TEST_F(LevelCompleteTest, ATicketPaysOnceAlsoWithoutAds) {
    loadTrack();
    InventoryManager::addSkipitTicket(5);
    for (const int ticketsLeft : {4, 3}) {
        endRun();
        multiplyAt("CLAIM x3");
        EXPECT_EQ(leave(), 300);
        EXPECT_EQ(InventoryManager::skipItCount(), ticketsLeft);
        // The first round runs with the ads manager in place and the second without it, and the
        // ticket must pay in both.
        if (const auto ads = AdsManager::instance()) ads->destroyComponentImmediately();
    }
}

TEST_F(LevelCompleteTest, EveryOtherExitGoesOnWithoutPay) {
    // At 1 percent a level the glove does not fill in these few rounds, so its offer cannot get in
    // the way.
    remote("glove_rewarded_popup_percentage_incremental_integer", "1");
    loadTrack();
    for (const char* outcome : {"skip", "fail"}) {
        setting("adOutcome", outcome);
        endRun();
        press("Multiply");
        EXPECT_EQ(leave(), 0) << outcome;
    }
    // The pay button is ignored while the plain claim that was pressed first still springs.
    setting("adOutcome", "finish");
    endRun();
    press("Continue");
    tapButton("Multiply");
    EXPECT_EQ(leave(), 0);

    endRun();
    press("Continue");
    ASSERT_TRUE(stepUntil([] { return !isOpen(PopupType::LevelComplete); }));
    // Falls between the closing of the popup and the arrival of the next scene, when the finished
    // run is still there to be touched.
    tap({540, 800});
    EXPECT_EQ(GameManager::gameState(), GameState::Menu) << "A finished run was started again";
    EXPECT_EQ(leave(), 0);
}

TEST_F(LevelCompleteTest, AFullGloveIsOfferedEverySecondLevelUntilItIsTaken) {
    remote("glove_rewarded_popup_percentage_incremental_integer", "50");
    // Beyond the five levels played here, so the rating popup does not come up in between.
    remote("rate_us_popup_level_first_integer", "99");
    loadTrack();
    std::vector<int> offeredAt;
    for (int level = 1; level <= 5; ++level) {
        levelRecord().level = level;
        endRun();
        ASSERT_TRUE(stepUntil([] { return hasButton("Continue") || isOpen(PopupType::UnlockItem); }));
        if (isOpen(PopupType::UnlockItem)) {
            offeredAt.push_back(level);
            tapButton(level == 2 ? "Decline" : "Pay");
            if (level != 2) tapButton("ClaimItem");
        }
        press("Continue");
        stepSeconds(0.3f);
        leave();
    }
    // At 50 percent a level the glove is full at level 2. Declined there, it fills again and is
    // offered at level 4, where it is taken.
    EXPECT_EQ(offeredAt, (std::vector{2, 4}));
    EXPECT_EQ(InventoryManager::gloveLevel(), 1);
}

} // namespace ys
