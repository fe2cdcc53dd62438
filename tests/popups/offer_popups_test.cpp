/*
 * Runs the same claim, decline and video checks against four rewarded popups, then checks upgrade
 * and shop offers that do not fit that table. Each OfferCase names a popup and a counter; offer()
 * reads the counter just before opening, and gained() gives the difference, so the shared tests
 * need not know what is granted. The completed and skipped counts come from the fixture and add up
 * over a test unless it resets them.
 */
#include "devtools/admin_panel.h"
#include "popups/offers/offer_popups.h"
#include "popups/popup_fixture.h"
#include "progress/definitions/pet_so.h"

namespace ys {

struct OfferCase {
    PopupType type;
    int (*owned)(); // rises by `gain` with the grant
    int gain;
};

class RewardedOfferTest : public PopupTest, public testing::WithParamInterface<OfferCase> {
protected:
    void offer() {
        InventoryManager::currentRun().collectedPetSO = InventoryManager::getNextToBuyPetSO();
        // Read anew for each offer and before the popup opens, because gained() is relative to it.
        _before = GetParam().owned();
        open(GetParam().type);
        // Waits for Decline and not for Pay, since Pay is missing when no video can be had and
        // that test uses this helper too.
        ASSERT_TRUE(stepUntil([] { return hasButton("Decline"); }));
    }
    int gained() const { return GetParam().owned() - _before; }
    /// Claims, and once the press has been taken taps at everything that is in reach.
    void claimWildly() {
        tapButton("Pay");
        tapAllAfterTheClaim();
    }
    void tapAllAfterTheClaim() {
        stepSeconds(0.25f);
        // A second grant report would make completed 2, and a decline that still got through would
        // make skipped 1.
        hammer({"Pay", "Decline", "ClaimItem"}, 3);
        EXPECT_EQ(gained(), GetParam().gain);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(skipped, 0);
    }

private:
    int _before = 0;
};

TEST_P(RewardedOfferTest, ATicketGrantsOnce) {
    loadTrack();
    InventoryManager::addSkipitTicket(3);
    offer();
    claimWildly();
    EXPECT_EQ(InventoryManager::skipItCount(), 2);
}

TEST_P(RewardedOfferTest, TheButtonPressedFirstDecides) {
    loadTrack();
    InventoryManager::addSkipitTicket(3);
    offer();
    tapButton("Pay"); // still springing when the decline is tapped
    tapButton("Decline");
    tapAllAfterTheClaim();

    ++levelRecord().level; // lets the once-a-level kinds open again
    completed = 0;
    offer();
    tapButton("Decline");
    EXPECT_FALSE(hasButton("Pay"));
    EXPECT_EQ(skipped, 1);
    // offer() took a new starting count, so the reward from the first round is not seen here.
    EXPECT_EQ(gained(), 0);
    EXPECT_EQ(InventoryManager::skipItCount(), 2);
}

TEST_P(RewardedOfferTest, OnlyAFinishedVideoGrants) {
    loadTrack();
    offer();
    // No ticket was added, so Pay goes to a video. Both outcomes use the same open popup, which
    // must outlive the failure to take the second press.
    for (const char* outcome : {"fail", "skip"}) {
        setting("adOutcome", outcome);
        tapButton("Pay");
        stepSeconds(1.5f);
        EXPECT_TRUE(isOpen(GetParam().type));
        EXPECT_EQ(gained(), 0);
    }
    EXPECT_EQ(logged("Rewarded video has failed!"), 1);
    EXPECT_EQ(logged("Rewarded video has been skipped!"), 1);
    setting("adOutcome", "finish");
    // The check inside expects skipped to be 0 over the whole test, so a skipped video must not
    // have been reported as a declined popup.
    claimWildly();
}

TEST_P(RewardedOfferTest, WithoutAVideoTheWayOutIsToDecline) {
    setting("adOutcome", "none");
    loadTrack();
    offer();
    EXPECT_FALSE(hasButton("Pay"));
    hammer({"Decline"}, 1);
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(gained(), 0);
    EXPECT_EQ(InventoryManager::backpackSo().weaponOfferEnabled, GetParam().type == PopupType::WeaponOffer);
}

const OfferCase offerCases[] = {
    {PopupType::DualWeapon, [] { return int(InventoryManager::hasDualWeapon()); }, 1},
    {PopupType::PetPurchaseOnEraUnlock, [] { return int(InventoryManager::hasPet()); }, 1},
    {PopupType::UnlockItem, InventoryManager::gloveLevel, 1},
    {PopupType::WeaponOffer, InventoryManager::getYearAtLevel, 10},
};
// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it must stay
// in the namespace of OfferCase. Without it a failure would show the bytes of the struct.
void PrintTo(const OfferCase& offer, std::ostream* out) {
    *out << enumName(offer.type);
}
INSTANTIATE_TEST_SUITE_P(Popups, RewardedOfferTest, testing::ValuesIn(offerCases));

TEST_F(PopupTest, UpgradesLeaveTheirPopupOpen) {
    loadTrack();
    InventoryManager::addMoney(10000);
    open(PopupType::RangeAndIncomeOffer);
    tapButton("Range");
    stepSeconds(1);
    EXPECT_LT(InventoryManager::money(), 10000);
    tapButton("Decline");
    EXPECT_EQ(skipped, 1);
}

TEST_F(PopupTest, ShopOffersShowTheirTextsAndReportTheirClose) {
    loadTrack();
    const OfferData offer{.Segment = "newcomer"};
    const OfferPopupJsonData texts{.title = "Big deal"};
    const Action onSkipped = [this] { ++skipped; };
    const auto close = [this] {
        EXPECT_TRUE(stepUntil([] { return hasButton("CloseButton"); }));
        stepSeconds(0.3f);
        EXPECT_TRUE(shows("Big deal"));
        // The segment must be on screen exactly when the admin switch is on; the loop below tries
        // both values.
        EXPECT_EQ(shows("newcomer"), AdminPanel::switches().isActive);
        tapButton("CloseButton");
    };
    NewGloveOfferPopup::RequestPopup(offer, texts, {}, onSkipped);
    close();
    PassOfferPopup::RequestPopup(texts, {}, onSkipped);
    close();
    for (const bool developer : {false, true}) {
        AdminPanel::switches().isActive = developer;
        NewOfferPopup::RequestPopup(offer, texts, {}, onSkipped);
        close();
    }
    ShopOfferPopup::RequestPopup(nullptr, {}, onSkipped);
    EXPECT_FALSE(isOpen(PopupType::ShopOffer));
    // One glove offer, one pass offer and two new offers make four closes, so the null request
    // must report nothing. Only three events are expected for those four.
    EXPECT_EQ(skipped, 4);
    EXPECT_EQ(events("marlune_offer_closed"), 3);
}

} // namespace ys
