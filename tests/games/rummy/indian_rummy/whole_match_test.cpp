// Seeded whole games through the table scene with the human seat on autoplay, for 2, 3 and 4
// seats.
#include <cstdlib>

#include "tests/games/rummy/indian_rummy/flow_fixture.h"
#include "tests/support/log_copy.h"

namespace indian_rummy_testing {
namespace {

struct TableSetup {
    int seats;
    std::uint64_t seed;
};

void PrintTo(const TableSetup& s, std::ostream* os) {
    *os << s.seats << " seats, seed " << s.seed;
}

class WholeMatch : public RummyFlowTest, public testing::WithParamInterface<TableSetup> {};

TEST_P(WholeMatch, EndsWithItsResultAndKeepsTheRecordSound) {
    const TableSetup s = GetParam();
    const testing_support::LogCopy log;
    ASSERT_TRUE(PlayGame(s.seed, s.seats));
    EXPECT_EQ(Game()->playerCount(), s.seats);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_GT(turns, 0);
    const std::vector<std::string> results = MatchResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NE(results[0].find("game=IndianRummy match=1 winner=seat"), std::string::npos);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
    // Seat 0 played on the screen: draws by tap, groups by taps and Group, discards by drag.
    EXPECT_GT(engine::Log::Count("autoplay: press "), 0);
    EXPECT_GT(engine::Log::Count("autoplay: drag "), 0);
    EXPECT_GT(engine::Log::Count("__ShowEmoji: Emoji"), 0) << "the seats have no emoji places";
    // The scoreboard follows the winner presentation.
    ASSERT_TRUE(PlayUntil([] { return Game()->mScoreboardManager->IsShown(); }, 5000));

    // The log tells the way the groupings went: each bot discard groups the hand first, each
    // regrouping of a bot lays it out and scores it, each pure chain is walked pair by pair,
    // and the human's hand and the bots' are classified group by group.
    const std::vector<std::string> lines = log.Lines();
    int discards = 0, chains = 0;
    for (std::size_t i = 0; i + 3 < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line == "__SetDiscardingCards: ") {
            ++discards;
            EXPECT_EQ(lines[i + 1], "__AiCardsCheck: ");
            EXPECT_EQ(lines[i + 2], "__AiCardsCheck: shouldTakePartialMatch = True");
        } else if (line == "__AICardPositionUpdate: Start") {
            EXPECT_EQ(lines[i + 1], "__AICardPositionUpdate: ");
        } else if (line == "__SequenceCheck: ") {
            ++chains;
            EXPECT_TRUE(lines[i + 1].starts_with("__SequenceCheck: ace = ")) << lines[i + 1];
            EXPECT_TRUE(lines[i + 2].starts_with("__SequenceCheck: cards len = ")) << lines[i + 2];
        }
    }
    EXPECT_GT(discards, 0);
    EXPECT_EQ(log.Count("__AICardPositionUpdate: Start"), log.Count("__EvaluateCards: mScore = "));
    EXPECT_GT(chains, 0);
    EXPECT_GT(log.CountStarting("__GetComboList: groups len = "), 0);
    EXPECT_GT(log.CountStarting("__GetCardGroupCombo: combo = "), 0);
    EXPECT_GT(log.CountStarting("__AIGetCardGroupCombo: combo = "), 0);
    EXPECT_EQ(log.CountStarting("__AiCardsCheck: tempAllSequenceCards len = "),
              log.CountStarting("__AiCardsCheck: unMatchingCards len = "));
}

INSTANTIATE_TEST_SUITE_P(Seats, WholeMatch,
                         testing::Values(TableSetup{2, 1}, TableSetup{2, 2}, TableSetup{3, 3},
                                         TableSetup{3, 4}, TableSetup{4, 5}, TableSetup{4, 6}),
                         [](const testing::TestParamInfo<TableSetup>& i) {
                             return "seats" + std::to_string(i.param.seats) + "_seed" +
                                    std::to_string(i.param.seed);
                         });

TEST_F(RummyFlowTest, SameSeedSameLog) {
    // Twelve turns, then the stock is called out: the deal, the bots' timed turns and the
    // human's presses, and the game's end.
    ExpectSameSeedSameLog([this] {
        GameManager::ResetMatchCount();
        GameManager::onTurnStart = [this](GameManager& g, int seat) {
            OnTurnStart(g, seat);
            if (turns == 12) g.CallForGameOver(-1);
        };
        turns = 0;
        return PlayGame(7, 2);
    });
}

TEST_F(RummyFlowTest, AnAutoplayRunMayFixTheSeatCount) {
    struct Case {
        const char* value;
        int seats;  // 0: drawn as a player sees it
    } cases[] = {{"4", 4}, {"3", 3}, {"9", 0}};
    for (const Case& c : cases) {
        Restart();
        GameManager::SetForcedPlayerCount(0);
        setenv("CARDROOM_INDIAN_RUMMY_SEATS", c.value, 1);
        ASSERT_TRUE(StartMatch(kSceneName, 5));
        unsetenv("CARDROOM_INDIAN_RUMMY_SEATS");
        ASSERT_TRUE(PlayUntil([] { return Game() && Game()->playerCount() > 0; }, 100));
        if (c.seats > 0) {
            EXPECT_EQ(Game()->playerCount(), c.seats) << c.value;
        } else {
            EXPECT_EQ(engine::Log::Count("CARDROOM_INDIAN_RUMMY_SEATS = 9 is not 2, 3 or 4"), 1);
        }
    }
}

TEST_F(RummyFlowTest, GamesFollowOneAnother) {
    // Each game cut short after a few turns: the stock is called out, seat 0 declares, and its
    // Play Again starts the next game with the next match number.
    GameManager::SetForcedPlayerCount(2);
    int game = -1, gameTurns = 0;
    GameManager::onTurnStart = [this, &game, &gameTurns](GameManager& g, int seat) {
        OnTurnStart(g, seat);
        if (game != GameManager::MatchCount()) {
            game = GameManager::MatchCount();
            gameTurns = 0;
        }
        if (++gameTurns == 6) g.CallForGameOver(-1);
    };
    ASSERT_TRUE(StartMatch(kSceneName, 11));
    ASSERT_TRUE(PlayUntil([] { return GameManager::MatchCount() >= 2; }, 400000));
    const std::vector<std::string> results = MatchResults();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_NE(results[1].find("match=2"), std::string::npos);
    EXPECT_EQ(gameOvers, 2);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

}  // namespace
}  // namespace indian_rummy_testing
