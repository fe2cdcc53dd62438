/*
 * Boots the game with a scripted notification configuration or permission answer and reads the
 * result back from notifications.json and the log. The game's clock starts at 2025-03-12 12:00
 * UTC, from which all expected fire times follow.
 */
#include "platform/files.h"
#include "run/levels/level_manager.h"
#include "services/notifications/notification_manager.h"
#include "support/game_fixture.h"

namespace ys {
namespace {

class NotificationsTest : public GameTest {
protected:
    /// "id@fireTime/repeatMinutes" of all that the schedule holds.
    std::vector<std::string> schedule() const {
        // value() throws if no schedule has been written, so a missing file fails the test and is
        // not taken for an empty schedule.
        const auto file = Document::parse(Files::read(dataFolder() / "notifications.json").value(), "schedule");
        const Reader root = file.root(), list = root["notifications"];
        std::vector<std::string> rows;
        for (int i = 0; i < list.size(); ++i)
            rows.push_back(fmt::format("{}@{}/{}", list[i]["id"].asInt(), list[i]["fireTime"].asText(),
                                       list[i]["repeatMinutes"].asInt()));
        return rows;
    }
};

TEST_F(NotificationsTest, EachLaunchSchedulesTheAutoItemsAfresh) {
    // fireTime counts minutes from now: 120 gives 14:00. time is an hour of the day: 20 is still
    // ahead today, 9 has passed at noon and moves to tomorrow, 24 is no hour and is skipped. A
    // repeat of 1440.9 is cut to 1440, and null or none gives 0. Item 5 is not scheduled, as
    // "Auto" differs from "auto" in case.
    remote("notifications_android_json", R"({"enabled": true, "channels": [{"id": "c", "importance": "high", "items": [
        {"id": 1, "fireTime": 120, "repeatTime": null, "setupType": "auto"},
        {"id": 2, "time": 20, "repeatTime": 1440.9, "setupType": "auto"},
        {"id": 3, "time": 9, "setupType": "auto"},
        {"id": 4, "time": 24, "setupType": "auto"},
        {"id": 5, "fireTime": 1, "setupType": "Auto"}]}]})");
    boot();
    step(2);
    const std::vector<std::string> expected{"1@2025-03-12 14:00:00/0", "2@2025-03-12 20:00:00/1440",
                                            "3@2025-03-13 09:00:00/0"};
    EXPECT_EQ(schedule(), expected);
    EXPECT_EQ(logged("Item 4 is skipped"), 1);

    const auto manager = NotificationManager::instance();
    EXPECT_EQ(manager->getNotificationDataById("five"), nullptr);
    const auto* item = manager->getNotificationDataById("5");
    manager->getCurrentPlatform().SendNotificationByJsonData(*item);
    // Sending the same id again replaces its entry: three automatic items and this one make four.
    manager->getCurrentPlatform().SendNotificationByJsonData(*item);
    EXPECT_EQ(schedule().size(), 4u);

    // The next launch, with notifications switched off.
    AndroidNotificationPlatform next({});
    next.Initialize();
    next.SendNotificationByJsonData(*item);
    EXPECT_TRUE(schedule().empty());
}

TEST_F(NotificationsTest, ThePermissionIsReportedOnceItIsAnswered) {
    setting("notificationPermission", "accept");
    boot();
    step(10);
    EXPECT_EQ(logged("Push_notif_"), 0);
    stepSeconds(1);
    EXPECT_EQ(logged("Push_notif_accepted"), 1);
    EXPECT_EQ(logged("Push_notif_rejected"), 0);

    const auto reminders = schedule();
    // Losing the focus appends one more reminder, and regaining it takes exactly that one away
    // again.
    setFocus(false);
    EXPECT_TRUE(schedule().back().starts_with("9999999@"));
    setFocus(true);
    EXPECT_EQ(schedule(), reminders);
}

TEST_F(NotificationsTest, ARefusalIsReportedOnceAndATapOncePerLaunch) {
    setting("notificationPermission", "reject");
    setting("openedFromNotification", "true");
    boot();
    step(10);
    EXPECT_EQ(logged("Push_notif_rejected"), 0) << "the player has not answered yet";
    stepSeconds(1);
    EXPECT_EQ(logged("Push_notif_rejected"), 1);
    EXPECT_EQ(logged("Push_notif_accepted"), 0);

    // Each level is a fresh load of the run scene; the launch is still the same.
    for (int level = 0; level < 2; ++level) {
        const Handle<LevelManager> old = LevelManager::instance();
        ASSERT_TRUE(stepUntil([] { return bool(LevelManager::instance()); }));
        LevelManager::instance()->goToNextLevel();
        // instance() alone would hold at once for the manager that is about to go, so the wait
        // also needs the old handle to have become empty.
        ASSERT_TRUE(stepUntil([&] { return !old && LevelManager::instance(); }));
    }
    EXPECT_EQ(logged("Push_notif_tapped"), 1);
    EXPECT_EQ(logged("Push_notif_rejected"), 1);
    EXPECT_FALSE(schedule().empty()) << "a refusal keeps the schedule, which the service does not deliver";
}

} // namespace
} // namespace ys
