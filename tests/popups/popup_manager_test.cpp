/*
 * Checks when popups open and what closing them sets off: level windows, the single report to the
 * caller, and the chains that lead from one popup to the next at the start and end of a run. The
 * chain tests set remote values before the track loads and then call reloadAt(), so a fresh run
 * scene meets the chosen level. Between taps they compare the whole list of shown popups, which
 * pins the order and also rules out a second popup on top.
 */
#include "popups/conditions/condition_control.h"
#include "popups/popup_fixture.h"
#include "progress/definitions/pet_so.h"
#include "progress/records/inventory_so.h"
#include "progress/shop/offer_meta_data_holder.h"
#include "progress/stats/instant_data.h"

namespace ys {

using enum BasePopupCloseReason;

TEST(LevelWindow, OpensOnItsFirstLevelAndThenByInterval) {
    // The three numbers act as first level, last level and interval. With 5, 30, 11 the window
    // opens at 5, 16 and 27, as 38 is past the end. An interval of -1 opens every level from 3 to
    // 6, and 0 only the first. A last level below the first, as in 9 and 4, still leaves the first
    // open.
    const std::pair<LevelWindow, std::vector<int>> cases[] = {
        {{true, 5, 30, 11}, {5, 16, 27}}, {{true, 3, 6, -1}, {3, 4, 5, 6}}, {{true, 3, 9, 0}, {3}},
        {{true, 9, 4, 1}, {9}},           {{false, 3, 9, 1}, {}},
    };
    for (const auto& [window, expected] : cases) {
        std::vector<int> open;
        for (int level = 0; level < 50; ++level)
            if (window.contains(level)) open.push_back(level);
        EXPECT_EQ(open, expected);
    }
}

TEST_F(PopupTest, TheCloseReasonPicksOneCallbackAndTheRecord) {
    struct Case {
        BasePopupCloseReason reason;
        int completed, skipped;
        bool recorded;
    };
    // PLAYER_CLOSE completes without using up the level's offer, while INITIALIZE and
    // NOT_NEEDED_ANYMORE neither report nor record.
    const Case cases[] = {{INITIALIZE, 0, 0, false},   {SKIPPED, 0, 1, true}, {WATCHED_ADS, 1, 0, true},
                          {PLAYER_CLOSE, 1, 0, false}, {SKIP_IT, 1, 0, true}, {NOT_NEEDED_ANYMORE, 0, 0, false}};
    loadTrack();
    for (const Case& expected : cases) {
        SCOPED_TRACE(enumName(expected.reason));
        // A fresh level for each reason, since a record left by the one before would still block
        // the old level.
        ++levelRecord().level;
        completed = skipped = 0;
        open(PopupType::DualWeapon);
        // The second hide must add nothing, so the counts below stay at one at most.
        for (int time = 0; time < 2; ++time) PopupManager::GetPopup(PopupType::DualWeapon)->hide(expected.reason);
        EXPECT_EQ(completed, expected.completed);
        EXPECT_EQ(skipped, expected.skipped);
        EXPECT_NE(InventoryManager::isAvailableToOpenPopupAtThisLevel(PopupType::DualWeapon), expected.recorded);
    }
}

TEST_F(PopupTest, ADualWeaponWindowFromTheIntegerLimitNeverOpens) {
    remote("double_shoot_rewarded_popup_availability_boolean", "true");
    remote("double_shoot_rewarded_popup_level_first_integer", "2147483647");
    loadTrack();
    reloadAt(9); // nine levels and the wrapped first level would be a whole number of intervals apart
    // Counts just this kind, so another popup at level 9 does not disturb the check.
    EXPECT_EQ(std::ranges::count(popups().shownPopups(), PopupType::DualWeapon), 0);
}

TEST_F(PopupTest, TheBeginChainKeepsItsOrderAndItsCompletionThroughOtherRequests) {
    remote("gun_year_offer_rewarded_popup_availability_boolean", "true");
    remote("double_shoot_rewarded_popup_availability_boolean", "true");
    remote("gun_year_offer_rewarded_popup_level_first_integer", "5");
    loadTrack();
    OfferMetaDataHolder::isGloveProgressCompleted = true; // the offer check that comes first must not free the start
    reloadAt(5);
    EXPECT_EQ(popups().shownPopups(), std::vector{PopupType::DualWeapon});
    EXPECT_FALSE(GameManager::instance()->isAvailableToStart);
    // A tap on the road must not start the run while the chain holds the start.
    tap({540, 800});
    EXPECT_EQ(GameManager::gameState(), GameState::Menu);

    // An unrelated popup in the middle of the chain: closing it must neither advance the chain nor
    // lose its completion.
    popups().requestPopup(PopupType::Settings);
    tapButton("CloseButton");
    tapButton("Decline");
    EXPECT_NE(command(R"({"do": "state"})").text().find(R"("popups":["WeaponOffer"])"), std::string::npos);
    EXPECT_FALSE(GameManager::instance()->isAvailableToStart);
    tapButton("Decline");
    waitForMenu();

    // Only the dual weapon has no once-a-level rule.
    reloadAt(5);
    // One decline is enough now, because the weapon offer has been used up for level 5.
    tapButton("Decline");
    waitForMenu();
}

TEST_F(PopupTest, AnEraReachedInTheBeginChainOffersItsPetAndTheRunCanStillStart) {
    remote("gun_year_offer_rewarded_popup_availability_boolean", "true");
    setting("adOutcome", "finish");
    loadTrack();
    loadAsset<InventorySO>("records/inventory")->permanentYear = 15; // ten more years reach the second era
    reloadAt(3);
    ASSERT_EQ(popups().shownPopups(), std::vector{PopupType::WeaponOffer});
    stepSeconds(2.5f);
    tapButton("Pay");
    ASSERT_TRUE(stepUntil([] { return isOpen(PopupType::PetPurchaseOnEraUnlock); }));
    EXPECT_FALSE(isOpen(PopupType::WeaponOffer));
    stepSeconds(2.5f);
    tapButton("Decline");
    // The pet popup came in place of the weapon offer's end, so its decline has to release the
    // start that the chain was holding.
    EXPECT_TRUE(stepUntil([] { return GameManager::instance()->isAvailableToStart; }));
    EXPECT_TRUE(popups().shownPopups().empty());
}

TEST_F(PopupTest, TheEndChainEndsWithLevelComplete) {
    loadTrack();
    reloadAt(2);
    InventoryManager::backpackSo().selectedPetId.clear();
    InventoryManager::currentRun().collectedPetSO = InventoryManager::getNextToBuyPetSO();
    popups().requestPopup(GameState::EndGame_Default, {});
    EXPECT_EQ(popups().shownPopups(), std::vector{PopupType::PetPurchase});
    tapButton("Decline");
    // Declining also drops the collected pet from the run.
    EXPECT_FALSE(InventoryManager::currentRun().collectedPetSO);
    EXPECT_EQ(popups().shownPopups(), std::vector{PopupType::RateUs});
    tapButton("CloseButton");
    EXPECT_EQ(popups().shownPopups(), std::vector{PopupType::LevelComplete});
}

TEST_F(PopupTest, RequestsAskTheCondition) {
    loadTrack();
    int failed = 0;
    popups().requestPopup(PopupType::DualWeapon, {}, {}, [&] { ++failed; });
    EXPECT_EQ(failed, 1);
    EXPECT_THROW(popups().requestPopup(PopupType::Rewards), std::logic_error);
    // std::out_of_range is itself a std::logic_error, so the narrower type is what sets this case
    // apart: there is no popup registered for PetStats, as the next line shows.
    EXPECT_THROW(popups().requestPopup(PopupType::PetStats), std::out_of_range);
    EXPECT_FALSE(PopupManager::GetPopup(PopupType::PetStats));

    // A used end-game weapon earns one offer outside the window.
    InstantData::setEndGameWeaponPopupSequence(EndGameWeaponPopupSequence::WeaponUsed);
    const auto condition = PopupManager::GetPopup(PopupType::DualWeapon)->conditionControl();
    // Asking has a side effect: the first call uses the offer up and the second is refused. Code
    // that needs the answer twice must keep it.
    EXPECT_TRUE(condition->isConditionMet());
    EXPECT_FALSE(condition->isConditionMet());
}

} // namespace ys
