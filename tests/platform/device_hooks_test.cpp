// The device services reach the backend through the running app's hooks, which engine/sdl
// installs on the desktop; platform/ itself knows no backend.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/log.h"
#include "platform/share_sheet.h"
#include "platform/vibration.h"
#include "tests/support/engine_fixture.h"

namespace {

// The hooks live on the test's runtime and go with it.
class DeviceHooksTest : public testing_support::EngineTest {};

// The motor is three callbacks: one rumbles, one stops and one closes. The first two report
// failure through both their return value and the error text. All of them capture locals of this
// test by reference, so they may run only while those locals live.
TEST_F(DeviceHooksTest, VibrationAndItsFailuresGoThroughTheBackendsMotor) {
    std::vector<std::int64_t> rumbles;
    int stops = 0;
    int closes = 0;
    engine::Application::SetHapticMotor({
        [&](std::int64_t ms, std::string& error) {
            rumbles.push_back(ms);
            if (ms > 1000) error = "too long";
            return ms <= 1000;
        },
        [&](std::string&) { return ++stops, true; },
        [&] { ++closes; },
    });
    std::string error;
    EXPECT_TRUE(platform::Haptics::Vibrate(120, error));
    EXPECT_FALSE(platform::Haptics::Vibrate(5000, error));
    EXPECT_EQ(error, "too long");
    EXPECT_TRUE(platform::Haptics::Cancel(error));
    platform::Haptics::Shutdown();
    // The refused 5000 is in the list too, because the callback records the length before it
    // compares it with its limit of 1000.
    EXPECT_EQ(rumbles, (std::vector<std::int64_t>{120, 5000}));
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(closes, 1);
}

TEST_F(DeviceHooksTest, SharingWritesTheClipboardThroughTheBackendAndAFailureIsReported) {
    std::string written;
    bool refuse = false;
    // The flag is captured by reference, so the same installed writer can succeed first and refuse
    // later.
    engine::Application::SetClipboardWriter([&](const std::string& text, std::string& error) {
        if (refuse) return error = "busy", false;
        written = text;
        return true;
    });
    const platform::ShareRequest request{"Join me", "a link"};
    EXPECT_TRUE(platform::ShareSheet::Share(request));
    // Compared with the sheet's own text builder, so the test does not fix how title and link are
    // joined.
    EXPECT_EQ(written, platform::ShareSheet::ClipboardText(request));
    refuse = true;
    EXPECT_FALSE(platform::ShareSheet::Share(request));
    EXPECT_TRUE(engine::Log::Contains("could not copy to the clipboard: busy"));
}

}  // namespace
