// The first-game marker counts by being there; a damaged one is kept aside and the first game's
// planned deal comes again.
#include "engine/prefs.h"
#include "games/trick/twenty_nine/rules/twenty_nine_utility.h"
#include "tests/games/trick/twenty_nine/flow_fixture.h"

namespace twenty_nine_testing {
namespace {

TEST_F(FlowTest, ADamagedFirstGameMarkerIsKeptAsideAndThePlannedDealComesAgain) {
    const std::string key(TwentyNineUtility::isFirstGameEverKey);
    engine::Prefs::SetString(key, "played\n[error] forged");
    ASSERT_TRUE(StartMatch(kSceneName, 8));
    ASSERT_TRUE(
        PlayUntil([] { return Game()->gameData.currGameState == GameState::Bidding; }, 100000));
    EXPECT_EQ(engine::Prefs::GetString(key + ".bad"), "played\n[error] forged");
    EXPECT_EQ(engine::Prefs::GetInt(key, -1), 1) << "written again by the planned deal";
    EXPECT_EQ(engine::Log::Count("__SetCards: isFirstGameEver = True"), 1);
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
    EXPECT_EQ(engine::Log::Count("[error] forged"), 1) << "within the error line only";
}

}  // namespace
}  // namespace twenty_nine_testing
