// Match after match in one run: each new match starts from what the first one started from,
// with nothing of the matches before it left alive (scene objects, running tweens).
#include <utility>
#include <vector>

#include "tests/games/rummy/gin_rummy/flow_fixture.h"

namespace gin_rummy_testing {
namespace {

TEST_F(FlowTest, TenMatchesLeaveNothingBehind) {
    GameManager::onTurnEnd = nullptr;
    GameManager::onRoundOver = nullptr;
    // Each match is cut short to one round: a second into the human's first turn the table is
    // counted and the round ends as if the stock ran out, with the match played to 1 point.
    int countedMatch = -1;
    double askedAt = -1;
    PlaySeat0([&] {
        if (!Game() || !Human()) return;
        if (Game()->GetGameStatus() == GameStatus::PLAYING && Human()->mIsPlayersTurn &&
            countedMatch != AutoplayMatchCount()) {
            askedAt = engine::ToSeconds(rt->time().time);
            return;
        }
        Human()->PlayForHuman();
    });
    std::vector<std::pair<int, int>> counts;
    ASSERT_TRUE(StartMatch(kSceneName, 6));
    ASSERT_TRUE(PlayUntil([&] { return counts.size() >= 10; }, 400000,
                          [&] {
                              if (askedAt < 0 || engine::ToSeconds(rt->time().time) - askedAt < 1.0)
                                  return;
                              askedAt = -1;
                              countedMatch = AutoplayMatchCount();
                              counts.emplace_back(engine::SceneObject::LiveCount(),
                                                  rt->tweens().Count());
                              Game()->mGameOverPointCount = 1;
                              Game()->RoundOver(RoundOverType::DRAW, -1);
                          }));
    for (std::size_t i = 1; i < counts.size(); ++i) {
        EXPECT_EQ(counts[i].first, counts[0].first) << "scene objects in match " << i + 1;
        EXPECT_EQ(counts[i].second, counts[0].second) << "running tweens in match " << i + 1;
    }
}

TEST_F(FlowTest, TurnAfterTurnTheTableRunsTheSameAnimations) {
    // A second into each of the human's turns of a round the same things move, the timer, the
    // arrows and the pointer at the seat, and nothing left running from the turns before (the
    // advert service's own timers may have ended meanwhile).
    double askedAt = -1;
    PlaySeat0([&] { askedAt = engine::ToSeconds(rt->time().time); });
    std::vector<int> counts;
    ASSERT_TRUE(StartMatch(kSceneName, 5));
    ASSERT_TRUE(PlayUntil([&] { return counts.size() >= 8 || (Game() && Game()->mRoundCount > 1); },
                          400000,
                          [&] {
                              if (askedAt < 0 || engine::ToSeconds(rt->time().time) - askedAt < 1.0)
                                  return;
                              askedAt = -1;
                              if (!Human()->mIsFirstTurn && Human()->mIsTakingCard)
                                  counts.push_back(rt->tweens().Count());
                              Human()->PlayForHuman();
                          }));
    ASSERT_GE(counts.size(), 3u);
    for (std::size_t i = 1; i < counts.size(); ++i)
        EXPECT_LE(counts[i], counts[0]) << "turn " << i + 1;
}

}  // namespace
}  // namespace gin_rummy_testing
