// A table leaves once from its end panel, however often its buttons are pressed.
#include <gtest/gtest.h>

#include "engine/object.h"
#include "shell/services/scene_handler.h"
#include "shell/table/table_leave.h"
#include "tests/shell/table/table_fixture.h"

namespace {

class LeaveTableTest : public table_testing::TableTest {};

// The fixture makes no SceneHandler, so the call has nothing to change scenes with. The flag must
// stay false, or a later press would be refused although nobody left.
TEST_F(LeaveTableTest, WithoutASceneHandlerNothingLeavesAndTheTableIsNotMarkedLeaving) {
    bool leaving = false;
    EXPECT_FALSE(Commons::LeaveTable(leaving, true));
    EXPECT_FALSE(leaving);
}

TEST_F(LeaveTableTest, TheFirstPressChangesSceneAndEveryLaterPressOfEitherButtonDoesNothing) {
    // Both scenes get empty builders, which is enough for a change between them. The game scene is
    // loaded first so that there is one to leave.
    rt->scenes().Register("CrazyEightsScene", [](engine::Scene&) {});
    rt->scenes().Register("LobbyScene", [](engine::Scene&) {});
    rt->scenes().LoadSceneNow("CrazyEightsScene", engine::LoadSceneMode::Additive);
    auto* handler =
        engine::SceneObject::Create("SceneHandler")->AddComponent<Commons::SceneHandler>();
    // The caller owns the flag and passes it by reference. The first success sets it, and from
    // then on it refuses either value of the second argument.
    bool leaving = false;
    EXPECT_TRUE(Commons::LeaveTable(leaving, false));
    EXPECT_TRUE(leaving);
    EXPECT_TRUE(handler->mIsChangingScenes);
    EXPECT_FALSE(Commons::LeaveTable(leaving, false));
    EXPECT_FALSE(Commons::LeaveTable(leaving, true));
}

}  // namespace
