/*
 * Runs the vibration calls against the fixture's test hook, which notes each requested length in
 * milliseconds and can be told to refuse. A settings panel has to exist and allow vibration before
 * a request reaches the hook, so most tests create one first. Patterns are played over time, so
 * they need the clock advanced.
 */
#include "shell/services/vibration.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/prefs.h"
#include "platform/vibration.h"
#include "shell/overlay/settings_manager.h"
#include "tests/shell/shell_fixture.h"

namespace {

using Commons::Settings;
using Commons::SettingsManager;
using Commons::Vibration;

using VibrationTest = shell_testing::ShellTest;

TEST_F(VibrationTest, VibratesOnlyWhileThePanelAllowsIt) {
    Vibration::Vibrate();
    EXPECT_TRUE(vibrations.empty());  // no settings panel yet

    auto* settings = engine::SceneObject::Create("Settings")->AddComponent<SettingsManager>();
    Vibration::Vibrate();
    Vibration::Vibrate(120);
    // A call without a length asks for 500 ms.
    EXPECT_EQ(vibrations, (std::vector<std::int64_t>{500, 120}));

    // The click switches vibration off, which silences single pulses and patterns alike.
    // HasVibrator does not depend on the setting.
    settings->OnSettingIClick(Settings::VIBRATION);
    Vibration::Vibrate();
    Vibration::Vibrate({0, 100}, -1);
    EXPECT_EQ(vibrations.size(), 2u);
    EXPECT_TRUE(Vibration::HasVibrator());
}

TEST_F(VibrationTest, APlatformFailureIsLoggedAndGoesNoFurther) {
    engine::SceneObject::Create("Settings")->AddComponent<SettingsManager>();
    failVibration = "the motor is stuck";
    Vibration::Vibrate();
    // The hook notes the request before it refuses, so a failed pulse is counted too.
    EXPECT_EQ(vibrations.size(), 1u);
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
    EXPECT_TRUE(engine::Log::Contains("__Vibrate: error = the motor is stuck"));
}

TEST_F(VibrationTest, APatternRunsItsOnTimesAndCancelStopsIt) {
    engine::SceneObject::Create("Settings")->AddComponent<SettingsManager>();
    Vibration::Vibrate({0, 100, 50, 200}, -1);
    EXPECT_EQ(vibrations, (std::vector<std::int64_t>{100}));
    // Entries alternate between wait and on: the second pulse starts at 0 + 100 + 50 = 150 ms,
    // inside this 200 ms step.
    Advance(0.2);
    EXPECT_EQ(vibrations, (std::vector<std::int64_t>{100, 200}));
    Advance(2);
    EXPECT_EQ(vibrations.size(), 2u);

    vibrations.clear();
    Vibration::Vibrate({100, 50}, 0);  // wait 100, on 50, from the start again
    // One round lasts 150 ms, so pulses start at 100, 250 and 400 ms: at least three by now.
    Advance(0.5);
    EXPECT_GE(vibrations.size(), 3u);
    Vibration::Cancel();
    const std::size_t before = vibrations.size();
    Advance(1);
    EXPECT_EQ(vibrations.size(), before);
}

TEST_F(VibrationTest, WithoutADeviceVibrationIsANoOpSaidOnce) {
    platform::Haptics::SetTestHook(nullptr);
    platform::Haptics::Shutdown();
    std::string error;
    // Having no motor counts as success, so callers see no error; the log mentions it once for
    // both calls.
    EXPECT_TRUE(platform::Haptics::Vibrate(100, error));
    EXPECT_TRUE(platform::Haptics::Vibrate(100, error));
    EXPECT_EQ(engine::Log::Count("vibration does nothing"), 1);
    EXPECT_TRUE(platform::Haptics::Cancel(error));
    platform::Haptics::Shutdown();
}

}  // namespace
