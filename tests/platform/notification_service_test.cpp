/*
 * Checks that reminders and channels outlive the service object that took them, and that a
 * reminder moves from scheduled to delivered by the clock. Each service gets a clock that stands
 * still, so time passes only when another service is opened on the same folder with a later one.
 * The first two tests close one service before opening the next, which makes the folder the only
 * link between them. The last two cover refused and unreadable input, and clear the log first
 * because its error count is shared.
 */
#include "platform/notification_service.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/log.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::NotificationService;
using std::chrono::hours;
using Clock = std::chrono::system_clock;

const Clock::time_point kMonday = platform::FromUnixSeconds(1'907'928'000);  // 2030-06-17

// The time is captured by value, so the returned clock does not depend on the argument and gives
// the same answer at each call.
platform::WallClock At(Clock::time_point t) {
    return [t] { return t; };
}

TEST(NotificationService, KeepsChannelsAndRemindersInTheDataFolder) {
    testing_support::TempDir dir;
    {
        NotificationService s(dir.str(), At(kMonday));
        s.RegisterChannel({"daily", "Default Channel", "Generic notifications", 3});
        EXPECT_EQ(s.Schedule("Hello", "Come back", "daily", kMonday + hours(24)), 1);
        EXPECT_EQ(s.Schedule("Again", "Still here", "daily", kMonday + hours(72)), 2);
    }
    // One hour on, both reminders (24 and 72 hours) still lie ahead, so neither may have moved to
    // delivered.
    NotificationService reopened(dir.str(), At(kMonday + hours(1)));
    ASSERT_EQ(reopened.channels().size(), 1u);
    EXPECT_EQ(reopened.channels()[0].description, "Generic notifications");
    ASSERT_EQ(reopened.scheduled().size(), 2u);
    EXPECT_EQ(reopened.scheduled()[1].title, "Again");
    EXPECT_EQ(reopened.scheduled()[1].fireTime, kMonday + hours(72));
    EXPECT_EQ(reopened.Schedule("Third", "", "daily", kMonday + hours(96)), 3)
        << "ids are never reused";
}

TEST(NotificationService, RemindersWhoseTimeCameAreDeliveredWhenItNextOpens) {
    testing_support::TempDir dir;
    {
        NotificationService s(dir.str(), At(kMonday));
        s.RegisterChannel({"daily", "Default Channel", "", 3});
        s.Schedule("Soon", "", "daily", kMonday + hours(24));
        s.Schedule("Later", "", "daily", kMonday + hours(72));
    }
    // At 30 hours the 24-hour reminder is due and the 72-hour one is not, so each list holds one.
    NotificationService s(dir.str(), At(kMonday + hours(30)));
    ASSERT_EQ(s.scheduled().size(), 1u);
    EXPECT_EQ(s.scheduled()[0].title, "Later");
    ASSERT_EQ(s.delivered().size(), 1u);
    EXPECT_EQ(s.delivered()[0].title, "Soon");
    s.CancelAllDisplayed();
    s.CancelAllScheduled();
    // The service that cancelled is still alive here, so its changes must reach the folder at the
    // call, not at destruction.
    EXPECT_TRUE(NotificationService(dir.str(), At(kMonday + hours(31))).delivered().empty());
}

TEST(NotificationService, AReminderOnAnUnknownChannelIsRefused) {
    engine::Log::ClearLines();
    NotificationService s("", At(kMonday));
    EXPECT_EQ(s.Schedule("Lost", "", "nowhere", kMonday + hours(24)), -1);
    EXPECT_TRUE(s.scheduled().empty());
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
}

TEST(NotificationService, AnUnreadableFileIsKeptAsideAndTheServiceStartsEmpty) {
    // The first text is not JSON at all; the second parses, but its reminder lacks a fire time.
    // Both must lead to the same result.
    for (const char* text : {"{ broken", R"({"scheduled": [{"title": "no time"}]})"}) {
        testing_support::TempDir dir;
        dir.Write("notifications.json", text);
        engine::Log::ClearLines();
        NotificationService s(dir.str(), At(kMonday));
        EXPECT_TRUE(s.scheduled().empty());
        EXPECT_GE(engine::Log::ErrorCount(), 1);
        int kept = 0;
        for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
            if (e.path().filename().string().starts_with("notifications.json.corrupt-")) {
                ++kept;
                // The copy kept aside must hold the original text unchanged, so nothing in it is
                // lost.
                EXPECT_EQ(dir.Read(e.path().filename().string()), text);
            }
        }
        EXPECT_EQ(kept, 1) << text;
    }
}

}  // namespace
