/*
 * Drives the pay-or-watch, video and skip buttons with real taps at the middle of the screen and
 * checks what each press yields. A test first calls place, which loads a track, empties the
 * balances and puts a single button on a canvas of its own; it then sets balances or statuses,
 * taps and steps time. The fixture is itself the delegate of the video and skip buttons, so their
 * answers arrive in its two counters.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "progress/inventory/inventory_manager.h"
#include "support/run_fixture.h"
#include "ui/buttons/skip_button_ui.h"
#include "ui/buttons/ui_base_video_button.h"
#include "ui/buttons/video_button_ui.h"

namespace ys {
namespace {

using enum VideoStatus;

class VideoButtonsTest : public RunTest, public VideoButtonDelegate, public SkipButtonDelegate {
protected:
    /// Puts the button in the middle of the screen.
    template <class T>
    Handle<T> place(const std::string& json) {
        setting("adOutcome", "finish");
        loadTrack();
        step(10);
        setMoney(0);
        // Balances change by relative amounts here, so adding the negative of the present count
        // brings it to zero.
        InventoryManager::addSkipitTicket(-InventoryManager::skipItCount());
        const auto canvas = instantiate(
            templateFromJson(R"({"RectTransform": {}, "Canvas": {"sortingOrder": 500}, "children": [)" + json + "]}"));
        return canvas->getComponentInChildren<T>();
    }
    static void setMoney(float money) { InventoryManager::addMoney(money - InventoryManager::money()); }
    void press() { tap({540, 960}); }

    void onVideoButtonClick(VideoButtonUI& button) override {
        ++clicks;
        // Arms the button again from inside its own callback, while the tap that caused the click
        // is still being handled.
        if (rearms) button.updateData(0, Ads, 0, false);
    }
    void onStatusUpdate(VideoButtonUI&) override { ++updates; }
    void onSkipButtonClick(SkipButtonUI&) override { ++clicks; }

    int clicks = 0, updates = 0;
    bool rearms = false;
};

// With a cost of 100 the first press takes the money from 150 to 50. The second can't afford that
// and spends a ticket, which uses up the ticket limit, the third plays a video, and the fourth
// finds no way to pay, so three entries remain.
TEST_F(VideoButtonsTest, PaysWithMoneyThenTicketsThenVideosUpToItsLimits) {
    const auto button = place<UIBaseVideoButton>(R"({"extends": "ui/buttons/pay_or_watch", "UIBaseVideoButton": {
        "_enableSkipItLimit": true, "_skipItLimit": 1, "_enableRewardedLimit": true, "_rewardedLimit": 1}})");
    std::vector<VideoStatus> paid;
    button->onSuccess.add([&](VideoStatus status) { paid.push_back(status); });
    button->Cost = 100;
    setMoney(150);
    InventoryManager::addSkipitTicket(2);
    for (int round = 0; round < 4; ++round) {
        stepSeconds(2.1f);
        press();
    }
    EXPECT_EQ(paid, (std::vector{SoftCurrency, SkipIt, Ads}));
    EXPECT_EQ(InventoryManager::money(), 50);
    EXPECT_EQ(InventoryManager::skipItCount(), 1);
    EXPECT_EQ(button->Status(), SoftCurrency);
    EXPECT_FALSE(button->getComponent<Button>()->interactable());

    // One ticket is still left, so once the limits are lifted it becomes the next way to pay.
    button->ResetLimits();
    EXPECT_EQ(button->Status(), SkipIt);
}

TEST_F(VideoButtonsTest, AStaleLookNeverBuysForLessAndASkippedVideoPaysNothing) {
    const auto button = place<UIBaseVideoButton>(R"({"extends": "ui/buttons/pay_or_watch"})");
    button->onSuccess.add([&](VideoStatus) { ++clicks; });
    button->Cost = 100;
    setMoney(100);
    step(2);
    ASSERT_EQ(button->Status(), SoftCurrency);
    // The balance drops after the button has settled on money, with no frame in between, so the
    // press has to check it again. It then falls through to the video, which the setting makes the
    // player skip.
    setMoney(40);
    setting("adOutcome", "skip");
    press();
    stepSeconds(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(InventoryManager::money(), 40);
    EXPECT_EQ(logged("::OnClick] Rewarded video has been skipped!"), 1);
    EXPECT_TRUE(button->getComponent<Button>()->interactable());
}

TEST_F(VideoButtonsTest, VideoButtonHandsOverOnePressForEachArming) {
    const auto button = place<VideoButtonUI>(R"({"extends": "ui/buttons/video_button"})");
    button->initialize(this);
    const auto glint = button->object().findDescendant("Glint")->getComponent<Image>();
    button->updateData(0, NoAvailableAds, 0, false);
    press();
    EXPECT_FALSE(glint->enabled());
    button->dispatchEvent(Events::REWARDED_VIDEO_LOADED, "House");
    EXPECT_EQ(button->status(), Ads);
    const float start = glint->object().localPosition().x;
    stepSeconds(2.2f); // its pause, and most of a glide
    EXPECT_TRUE(glint->enabled());
    EXPECT_GT(glint->object().localPosition().x, start + 100);
    // Both taps fall within one pulse. The delegate hears of the press when the pulse is over, and
    // hears of it once.
    press();
    press();
    EXPECT_EQ(clicks, 0) << "the pulse comes first";
    stepSeconds(0.3f);
    EXPECT_EQ(clicks, 1);

    button->updateData(0, SkipIt, 3, false);
    press();
    // Deactivating in the middle of the pulse drops the waiting click and restores the scale;
    // otherwise the button could come back swollen.
    button->deactivate();
    stepSeconds(0.3f);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->object().localScale(), Vec3(1));
    button->activate();
    InventoryManager::addSkipitTicket(1);
    EXPECT_EQ(updates, 1);
}

TEST_F(VideoButtonsTest, AnInstantPressIsNotAnsweredAgainOnRelease) {
    const auto button =
        place<VideoButtonUI>(R"({"extends": "ui/buttons/video_button", "VideoButtonUI": {"_useInstantClick": true}})");
    button->initialize(this);
    button->updateData(0, Ads, 0, false);
    rearms = true;
    // The click is answered on touch and the callback arms the button at once, so the release of
    // this same tap must not count as a second click.
    press();
    EXPECT_EQ(clicks, 1);
    rearms = false;
    // This press uses the arming left by the first one. The next finds the button unarmed, hence
    // two clicks in all.
    press();
    press();
    EXPECT_EQ(clicks, 2);
}

TEST_F(VideoButtonsTest, SkipButtonAppearsAfterItsDelayInRealTime) {
    const auto button = place<SkipButtonUI>(R"({"extends": "ui/buttons/skip_button"})");
    button->initialize(this);
    // With game time stopped, the button can appear only if its delay runs on real time. A tap
    // after 1.8 seconds is too early, one after 2.1 counts.
    Time::setScale(0);
    button->showWithDelay();
    stepSeconds(1.8f);
    press();
    EXPECT_FALSE(shows("No, thanks"));
    stepSeconds(0.3f);
    press();
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace ys
