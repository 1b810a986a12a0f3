/*
 * Checks that each app start replaces the pending reminders with a new set counted from that
 * start. A start is simulated by building a new manager with a notification service on the same
 * folder and a fixed clock, so what one run scheduled is there for the next. Times are compared
 * exactly, which works because the clock stands still within a run.
 */
#include "shell/services/notification_manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/object.h"
#include "platform/clock.h"
#include "tests/shell/shell_state.h"
#include "tests/support/temp_dir.h"

namespace {

using Commons::NotificationManager;
using engine::SceneObject;
using platform::NotificationService;
using std::chrono::hours;

const auto kDay0 = platform::FromUnixSeconds(1'907'928'000);  // a Monday in June 2030

class RemindersTest : public shell_testing::ShellStateTest {
protected:
    RemindersTest() { engine::Application::SetDataPath(dir.str()); }

    // One start of the app at `now`: the manager of that run, started.
    NotificationManager* StartApp(std::chrono::system_clock::time_point now) {
        // The earlier manager must be gone at once. While it lives it holds the static instance,
        // and a new one would remove itself as a copy.
        if (engine::SceneObject* previous = SceneObject::FindByName("Notifications")) {
            SceneObject::DestroyImmediate(previous);
        }
        auto* manager = SceneObject::Create("Notifications")->AddComponent<NotificationManager>();
        // The number is the delay in days: 1 gives a fire time 24 hours after the start, and 3
        // gives 72. Both entries share the channel id "reminders", so they produce a single
        // channel.
        manager->notificationList = {
            {"reminders", "Come back", "One quick hand?", 1, ""},
            {"reminders", "Still here", "The table is waiting.", 3, ""},
        };
        // The service goes in before Frame(0), because the manager's start uses it to schedule.
        manager->UseService(
            std::make_unique<NotificationService>(dir.str(), [now] { return now; }));
        rt->Frame(0);
        return manager;
    }
    testing_support::TempDir dir;
};

TEST_F(RemindersTest, EachStartReplacesThePendingRemindersWithNewOnesFromThen) {
    NotificationManager* first = StartApp(kDay0);
    // This refers into the first manager's service, so it must not be read after the second
    // StartApp, which destroys that manager.
    const auto& pending = first->service()->scheduled();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].fireTime, kDay0 + hours(24));
    EXPECT_EQ(pending[1].fireTime, kDay0 + hours(72));
    EXPECT_EQ(pending[1].title, "Still here");
    ASSERT_EQ(first->service()->channels().size(), 1u) << "one channel per entry, by id";
    EXPECT_EQ(first->service()->channels()[0].name, "Default Channel");
    EXPECT_EQ(first->service()->channels()[0].importance, 3);
    EXPECT_EQ(engine::Log::Count("__SendNotification: time = "), 2);

    // Exactly when the first run's one-day reminder falls due. It therefore counts as delivered by
    // the second start, while the three-day one is still pending, and both have to go.
    const auto day1 = kDay0 + hours(24);
    NotificationManager* next = StartApp(day1);
    const auto& replaced = next->service()->scheduled();
    ASSERT_EQ(replaced.size(), 2u);
    EXPECT_EQ(replaced[0].fireTime, day1 + hours(24));
    EXPECT_EQ(replaced[1].fireTime, day1 + hours(72));
    EXPECT_TRUE(next->service()->delivered().empty()) << "the one shown today is removed too";

    // What the device keeps is exactly the new pair.
    NotificationService readBack(dir.str(), [day1] { return day1; });
    ASSERT_EQ(readBack.scheduled().size(), 2u);
    EXPECT_EQ(readBack.scheduled()[0].id, replaced[0].id);
}

TEST_F(RemindersTest, AnotherCopyRemovesItselfAndSchedulesNothing) {
    NotificationManager* first = StartApp(kDay0);
    auto* copy = SceneObject::Create("Copy")->AddComponent<NotificationManager>();
    // A distinct entry, so that anything the copy scheduled would raise the first manager's count
    // above 2.
    copy->notificationList = {{"other", "Twice", "", 1, ""}};
    rt->Frame(0);
    EXPECT_EQ(NotificationManager::instance.get(), first);
    EXPECT_EQ(first->service()->scheduled().size(), 2u);
    EXPECT_EQ(SceneObject::FindByName("Copy"), nullptr);
}

}  // namespace
