// Due reminders reach the desktop once each; the rest stay scheduled.

#include "engine/clock/DateTime.h"
#include "engine/clock/TimeSpan.h"
#include "engine/platform/DesktopNotifier.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::DateTime;
using engine::DesktopNotifier;
using engine::LocalNotifications;

// Each test starts from the same shared state, because the preferences store, the notification
// schedule and the notifier backend are reached through static calls and would carry over from one
// test to the next.
class DesktopNotifierTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The memory store goes in before the notification calls, so whatever they keep in
        // PlayerPrefs stays inside this test.
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryKeyValueStore>());
        LocalNotifications::Reset();
        LocalNotifications::RegisterChannel(
            {"default_channel", "Notifications", "For Generic notifications"});
        // With no backend of its own set, the test can read what was shown through recording().
        DesktopNotifier::SetBackend(nullptr);
    }
    void TearDown() override {
        // Reset runs while the memory store is still in place; the store is removed last.
        LocalNotifications::Reset();
        engine::PlayerPrefs::SetStore(nullptr);
    }

    // Hands back the result of Send, which the callers take as success when it is 0 or more.
    static int Schedule(const char* title, DateTime at) {
        engine::LocalNotification notification;
        notification.channelId = "default_channel";
        notification.title = title;
        notification.text = "text";
        notification.fireTimeUtc = at;
        return LocalNotifications::Send(notification);
    }
};

TEST_F(DesktopNotifierTest, DueRemindersAreShownOnceAndTheRestStayScheduled) {
    const DateTime now = DateTime::FromUtc(2026, 12, 30, 12);
    // The negative part puts this fire time before now, so the reminder is already due; the next
    // one lies ahead of now.
    ASSERT_GE(Schedule("Due", now + engine::TimeSpan(0, 0, -1, 0)), 0);
    ASSERT_GE(Schedule("Later", now + engine::TimeSpan(1, 0, 0, 0)), 0);

    EXPECT_EQ(DesktopNotifier::ShowDue(now), 1);
    // The same moment is asked twice: the first call shows one reminder, the second finds none
    // left.
    EXPECT_EQ(DesktopNotifier::ShowDue(now), 0) << "shown once";
    ASSERT_NE(DesktopNotifier::recording(), nullptr);
    ASSERT_EQ(DesktopNotifier::recording()->shown.size(), 1u);
    EXPECT_EQ(DesktopNotifier::recording()->shown[0].title, "Due");
    // The due reminder has left the schedule, so index 0 is now the later one.
    ASSERT_EQ(LocalNotifications::Scheduled().size(), 1u);
    EXPECT_EQ(LocalNotifications::Scheduled()[0].title, "Later");
}

TEST_F(DesktopNotifierTest, TheDesktopBackendIsTheServiceOnlyWhereTheGameWasBuiltWithIt) {
    const auto backend = DesktopNotifier::MakeDesktopBackend();
    ASSERT_NE(backend, nullptr);
    // Compares two yes/no answers, so one test fits both kinds of build: a recording backend must
    // go with HasDesktopService() being false, and another backend with it being true.
    EXPECT_EQ(dynamic_cast<engine::RecordingDesktopNotifier*>(backend.get()) == nullptr,
              DesktopNotifier::HasDesktopService());
}

} // namespace
