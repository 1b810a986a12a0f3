// The log tells which path a round took: at every phase end of seeded whole matches, the lines
// logged since the phase before hold those of the path the record shows (the deal, the auction,
// the trump and its peek icon, the double, the single-hand question, each trick and its trump,
// the redeal or the score of the round).
#include <algorithm>
#include <string>
#include <vector>

#include "games/trick/twenty_nine/game_dismiss_manager.h"
#include "tests/games/trick/twenty_nine/flow_fixture.h"

namespace twenty_nine_testing {
namespace {

class LogLines : public FlowTest, public testing::WithParamInterface<int> {
protected:
    // The lines logged since the last call. The log keeps only its latest lines, so each call
    // takes them out; their errors are counted here.
    std::vector<std::string> Since() {
        std::vector<std::string> out;
        for (const engine::LogLine& l : engine::Log::Lines()) {
            out.push_back(l.text);
            errors += l.level == engine::LogLevel::Error;
        }
        engine::Log::ClearLines();
        return out;
    }
    static bool Has(const std::vector<std::string>& lines, const std::string& text) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }

    // The path the record shows for the phase that ended, and the lines it must have logged.
    void ExpectPathLines(GameState ended, const GameData& d) {
        const std::vector<std::string> lines = Since();
        std::vector<std::string> want;
        auto name = [](TNCardType t) { return std::string(TNCardTypeName(t)); };
        const int w = d.bidWinnerIndex;
        switch (ended) {
            case GameState::CardDistribution1:
                want = {"__GroupPlayerCards: Dividing players 8 cards",
                        "DistributePlayerICards(_): cardsTrans len = 4"};
                break;
            case GameState::Bidding:
                want = {"__CheckPersonNextToDealerCards: Next person index = " +
                            std::to_string(NextSeat(d.dealerIndex)),
                        "First bidder = " + std::to_string(NextSeat(d.dealerIndex)),
                        "bid winner index = " + std::to_string(w)};
                break;
            case GameState::TrumpSelection:
                want = {"Make player " + std::to_string(w) + " select trump",
                        "__Trump: OnSelectedTrumpCard: Trump selected: " + name(d.trumpCardType)};
                break;
            case GameState::DoubleRedouble: {
                // Once the trump is hidden: the peek icon is for the human who hid a suit or no
                // trump.
                const bool peek = w == 0 && d.trumpCardType != TNCardType::SEVENTH;
                EXPECT_EQ(Has(lines, "__ShowTrumpFlipEyeIconIfNecessary: It is necessary"), peek);
                want = {"__OnDoubleRedouble: Doubler Index = " + std::to_string(NextSeat(w))};
                if (d.doubleRoundPlayerIndex == -1) {
                    want.push_back("passed, make partner ");
                } else {
                    want.push_back("__OnDoubleRedouble: OnRedoubleOrPass, result = " +
                                   std::string(d.redoubleRoundPlayerIndex == -1 ? "1" : "0"));
                }
                break;
            }
            case GameState::SingleHand:
                want = {"__SingleHand: Init SIngle hand or pass",
                        "__SingleHand: Single Hand Complete"};
                break;
            case GameState::CardPlay: {
                want = {"__InitHand: Hand count = " + std::to_string(d.currHandCount),
                        "__DeclareWinner: Player " + std::to_string(d.handWinner) + " won the hand",
                        "Call on state complte"};
                if (d.currHandCount == 1) want.push_back("Game Dismiss : all ok");
                // The first trump on a trick led in another suit takes it, unless a higher one
                // follows: the winner's check says so.
                for (size_t i = 0; i < d.lastHandSeq.size() && i < d.lastHandCards.size(); ++i) {
                    const TwentyNineCard& c = d.lastHandCards[i];
                    if (!c.playedAsTrump || c.TnCardType == d.lastHandCards.front().TnCardType)
                        continue;
                    want.push_back("__Player " + std::to_string(d.lastHandSeq[i]) + " " +
                                   name(c.TnCardType) + " " + std::to_string(c.CardValue) +
                                   " in trump check");
                    break;
                }
                _lastPlayed = d;
                ++tricks;
                break;
            }
            case GameState::RoundEnd:
                if (Game()->gameDismissManager->redeals != _redeals) {
                    _redeals = Game()->gameDismissManager->redeals;
                    want = {"__DismissGame: Reason = "};
                    EXPECT_FALSE(Has(lines, "__CalculateScore: ")) << "a redeal scores nothing";
                    break;
                }
                want = {"__CalculateScore: Finalized score = "};
                if (_lastPlayed.IsSingleHand()) {
                    want.push_back("__CalculateScore: Change score according to single hand");
                } else if (_lastPlayed.redoubleRoundPlayerIndex != -1) {
                    want.push_back("__CalculateScore: Is redouble round");
                } else if (_lastPlayed.doubleRoundPlayerIndex != -1 ||
                           _lastPlayed.clientTeamData.roundScoreCount == 0 ||
                           _lastPlayed.opponentTeamData.roundScoreCount == 0) {
                    want.push_back("__CalculateScore: Is double round");
                } else {
                    want.push_back("__CalculateScore: Is normal round");
                }
                break;
            default:
                break;
        }
        for (const std::string& text : want) {
            EXPECT_TRUE(Has(lines, text))
                << GameStateName(ended) << " ended without \"" << text << "\"";
        }
    }

    int tricks = 0;
    int errors = 0;

private:
    int _redeals = 0;
    GameData _lastPlayed;
};

TEST_P(LogLines, AMatchLogsThePathsItTook) {
    GameManager::onPhaseEnd = [this](GameState ended, const GameData& d) {
        CheckPhaseEnd(ended, d);
        ExpectPathLines(ended, d);
    };
    engine::Prefs::SetString(kSaveDataKey, NearTheEnd(GetParam() % 4, 5));
    ASSERT_TRUE(StartMatch(kSceneName, static_cast<std::uint64_t>(GetParam())));
    ASSERT_TRUE(PlayUntil([this] { return MatchEnded(); }, 400000));
    const std::vector<std::string> last = Since();
    EXPECT_TRUE(Has(last, "__CalculateScore: isGameOver = True"));
    EXPECT_GT(tricks, 0);
    EXPECT_EQ(errors, 0);
}

// Between them the matches take every path the lines tell apart (the peek icon shown and not, a
// double, a re-double, a single hand, a seventh-card trump, a trump check, a redeal), each in a
// few rounds.
INSTANTIATE_TEST_SUITE_P(Seeds, LogLines, testing::Values(33, 41, 52));

}  // namespace
}  // namespace twenty_nine_testing
