// Game after game in one run: each new game starts from what the first one started from, with
// nothing of the games before it left alive (scene objects, running tweens).
#include <utility>
#include <vector>

#include "tests/games/rummy/indian_rummy/flow_fixture.h"

namespace indian_rummy_testing {
namespace {

TEST_F(RummyFlowTest, TenGamesLeaveNothingBehind) {
    GameManager::SetForcedPlayerCount(2);
    GameManager::onTurnStart = nullptr;
    GameManager::onTurnEnd = nullptr;
    GameManager::onGameOver = nullptr;
    // Each game is cut short: a second into the human's first turn the table is counted and
    // the stock called out, so seat 0 declares and plays again at once.
    int countedGame = -1;
    double askedAt = -1;
    PlaySeat0([&] {
        if (!Game() || !Human()) return;
        if (Game()->_gameStatus == GameStatus::PLAYING && Human()->mIsTakingCard &&
            countedGame != GameManager::MatchCount()) {
            askedAt = engine::ToSeconds(rt->time().time);
            return;
        }
        Human()->PlayForHuman();
    });
    std::vector<std::pair<int, int>> counts;
    ASSERT_TRUE(StartMatch(kSceneName, 4));
    ASSERT_TRUE(PlayUntil([&] { return counts.size() >= 10; }, 400000,
                          [&] {
                              if (askedAt < 0 || engine::ToSeconds(rt->time().time) - askedAt < 1.0)
                                  return;
                              askedAt = -1;
                              countedGame = GameManager::MatchCount();
                              counts.emplace_back(engine::SceneObject::LiveCount(),
                                                  rt->tweens().Count());
                              Game()->CallForGameOver(-1);
                          }));
    for (std::size_t i = 1; i < counts.size(); ++i) {
        EXPECT_EQ(counts[i].first, counts[0].first) << "scene objects in game " << i + 1;
        EXPECT_EQ(counts[i].second, counts[0].second) << "running tweens in game " << i + 1;
    }
}

}  // namespace
}  // namespace indian_rummy_testing
