// The reminders scheduled at each start, on a manual clock and an in-memory store.

#include "ShellTestSupport.h"

#include "engine/clock/Clock.h"
#include "engine/clock/ManualClock.h"
#include "engine/core/GameObject.h"
#include "engine/platform/LocalNotifications.h"
#include "game/shell/notifications/NotificationDevice.h"
#include "game/shell/notifications/NotificationInfo_SO.h"

#include <vector>

namespace {

using engine::DateTime;
using engine::TimeSpan;
using Zentavo::Managers::NotificationDevice;
using Zentavo::Managers::NotificationInfo_SO;

// Schedules reminders through a NotificationDevice and reads them back from the in-memory
// LocalNotifications store. SetUp empties the store, fills three daily texts and one weekly text,
// and creates the channel before anything is scheduled. Time moves only when a test advances the
// manual clock, so fire times can be compared exactly.
class NotificationTest : public shelltest::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        engine::LocalNotifications::Reset();
        for (int i = 0; i < 3; ++i) {
            daily.notificationInfoList.push_back({"D" + std::to_string(i), "daily body"});
        }
        weekly.notificationInfoList.push_back({"W", "weekly body"});
        device = engine::GameObject::Create("Notifications")->AddComponent<NotificationDevice>();
        device->dailyNotificationSO = &daily;
        device->weeklyNotificationSO = &weekly;
        device->CreateChannel();
    }

    std::vector<double> HoursAhead(DateTime from) const {
        std::vector<double> hours;
        for (const auto& entry : engine::LocalNotifications::Scheduled()) {
            hours.push_back((entry.fireTimeUtc - from).TotalHours());
        }
        return hours;
    }

    // Declared before the override that refers to it: members are built in this order and
    // destroyed in reverse, so the clock outlives its use.
    engine::ManualClock clock{DateTime::FromUtc(2031, 4, 1)};
    engine::ClockOverride clockOverride{clock};
    NotificationInfo_SO daily;
    NotificationInfo_SO weekly;
    NotificationDevice* device = nullptr;
};

TEST_F(NotificationTest, EachStartReplacesTheSetWithSixDailyAndFiveWeeklyReminders) {
    device->SetNotifications();
    clock.Advance(TimeSpan::FromHours(1));
    device->SetNotifications();
    // Measured from the second start, one hour after the first. Daily reminders fall at 24 to 144
    // hours and weekly ones at multiples of 168. Leftovers from the first start would show up as
    // 23, 47 and so on.
    const std::vector<double> expected = {24, 48, 72, 96, 120, 144, 168, 336, 504, 672, 840};
    EXPECT_EQ(HoursAhead(clock.NowUtc()), expected);

    std::vector<std::string> titles;
    for (const auto& entry : engine::LocalNotifications::Scheduled()) {
        titles.push_back(entry.title);
        EXPECT_EQ(entry.channelId, "default_channel");
        EXPECT_EQ(entry.smallIcon, "icon_0");
        EXPECT_EQ(entry.largeIcon, "icon_1");
    }
    // Six daily reminders share three texts, so the list starts over at the fourth: D0, D1, D2,
    // D0, D1, D2. The single weekly text serves all five weeks.
    EXPECT_EQ(titles,
              (std::vector<std::string>{"D0", "D1", "D2", "D0", "D1", "D2", "W", "W", "W", "W", "W"}));
}

TEST_F(NotificationTest, TestModeSkipsTheReminderTooCloseAndEmptyListsScheduleNothing) {
    device->sendDebugMessagesIn5Seconds = true;
    device->SetDailyNotifications();
    std::vector<double> seconds;
    for (const auto& entry : engine::LocalNotifications::Scheduled()) {
        seconds.push_back((entry.fireTimeUtc - clock.NowUtc()).TotalSeconds());
    }
    // The spacing is 5 seconds in this mode, and the one that would fire after 5 seconds is left
    // out, so five of the six daily reminders remain.
    EXPECT_EQ(seconds, (std::vector<double>{10, 15, 20, 25, 30}));

    // Starts after the test-mode run, so only warnings from the empty set are counted: one for the
    // empty daily list and one for the null weekly pointer.
    engine::LogCapture capture;
    NotificationInfo_SO empty;
    device->sendDebugMessagesIn5Seconds = false;
    device->dailyNotificationSO = &empty;
    device->weeklyNotificationSO = nullptr;
    device->SetNotifications();
    EXPECT_TRUE(engine::LocalNotifications::Scheduled().empty());
    EXPECT_EQ(capture.TextsAt(engine::LogLevel::Warning).size(), 2u);
}

TEST_F(NotificationTest, DueRemindersAreHandedOverOnceAndASendWithoutChannelFails) {
    device->SetNotifications();
    clock.Advance(TimeSpan::FromDays(2));
    // The reminders at 24 and 48 hours are taken; the second is due exactly now, so the limit is
    // inclusive. Taking removes them, which leaves 9 of the 11.
    EXPECT_EQ(engine::LocalNotifications::TakeDue(clock.NowUtc()).size(), 2u);
    EXPECT_TRUE(engine::LocalNotifications::TakeDue(clock.NowUtc()).empty());
    EXPECT_EQ(engine::LocalNotifications::Scheduled().size(), 9u);
    engine::LocalNotification stray;
    stray.channelId = "elsewhere";
    EXPECT_EQ(engine::LocalNotifications::Send(stray), -1);
}

} // namespace
