/*
 * Checks the two tools that keep process-wide state from leaking between tests. The first test
 * fills the hooks, the game registry and the service art, calls the reset once and looks at each
 * through its public interface. The second lets a scoped hook go out of scope by an early return
 * and by running to the end.
 */
#include "tests/shell/shell_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/service_ui.h"
#include "shell/services/game_descriptors.h"

namespace {

using shell_testing::ResetShellState;
using shell_testing::ScopedHook;

class ShellStateFixture : public shell_testing::ShellStateTest {};

TEST_F(ShellStateFixture, OneResetForgetsEveryHookTheRegistryAndTheServiceArt) {
    int closes = 0;
    Commons::OverlayPanels::CloseAll = [&closes] { ++closes; };
    platform::ShareSheet::SetTestHook(
        [](const platform::ShareRequest&, std::string&) { return true; });
    platform::Haptics::SetTestHook([](std::int64_t, std::string&) { return true; });
    Commons::AddGameDescriptor([] { return Commons::MiniGameDescriptor{}; });
    ASSERT_EQ(Commons::GameDescriptors().size(), 1u);
    auto sprite = std::make_shared<engine::Sprite>();
    platform::SetServiceArtSource([sprite] { return platform::ServiceArt{sprite, sprite}; });
    // Shows that the source is in use before the reset, so the null panel afterwards must be the
    // work of the reset.
    ASSERT_EQ(platform::GetServiceArt().panel, sprite);

    ResetShellState();

    EXPECT_FALSE(Commons::OverlayPanels::CloseAll);
    EXPECT_TRUE(Commons::GameDescriptors().empty());
    EXPECT_EQ(platform::GetServiceArt().panel, nullptr);
    std::string error;
    // The installed hook accepted each request, so a refusal shows that it is gone.
    EXPECT_FALSE(platform::ShareSheet::Share({"subject", "text"})) << "no clipboard, no hook";
    EXPECT_TRUE(platform::Haptics::Vibrate(10, error)) << "no motor: a quiet no-op";
}

TEST_F(ShellStateFixture, AScopedHookGoesWithItsScopeHoweverItEnds) {
    const auto run = [](bool leaveEarly) {
        ScopedHook hook(Commons::OverlayPanels::CloseAll, [] {});
        if (leaveEarly) return;  // as a failed ASSERT would
        EXPECT_TRUE(Commons::OverlayPanels::CloseAll);
    };
    // Both ways out of the scope are tried, and the slot has to be empty after each, since the
    // guard's destructor runs on either path.
    for (const bool leaveEarly : {true, false}) {
        run(leaveEarly);
        EXPECT_FALSE(Commons::OverlayPanels::CloseAll);
    }
}

}  // namespace
