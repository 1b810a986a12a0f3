// Seeded whole games through the table scene with the player on autoplay: every move legal,
// every card in one place, every undo exact, and a result line at the end.
#include "tests/games/patience/solitaire/flow_fixture.h"
#include "tests/support/text_match.h"

namespace solitaire_testing {
namespace {

class WholeGame : public FlowTest, public testing::WithParamInterface<std::uint64_t> {};

TEST_P(WholeGame, EndsWithAResultAndEveryMoveLegal) {
    ASSERT_TRUE(Open(GetParam(), true));
    ASSERT_TRUE(PlayUntil([] { return !MatchResults().empty(); }, 400000));
    const std::vector<std::string> results = MatchResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(testing_support::MatchesWhole(
        results[0], R"(__MatchResult: game=Solitaire match=1 winner=(seat0|none) scores=\d+)"))
        << results[0];
    EXPECT_GT(moves, 20);
    EXPECT_EQ(Commons::AutoplaySeat::Instance->failures(), 0);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
    EXPECT_GT(engine::Log::Count("autoplay: drag Card_"), 0);
    EXPECT_GT(engine::Log::Count("autoplay: press StockButton"), 0);
    // A game that ended under its panel (not given up): the panel says how, and the cards take
    // no input.
    if (GameManager* g = Game(); g && g->mGameOverHolderCg->gameObject().activeSelf()) {
        EXPECT_FALSE(Input()->isTakingInput());
        EXPECT_EQ(g->mGameOverResultText->text, g->isWon() ? "CONGRATULATIONS!" : "NO MORE MOVES!");
        if (g->isWon()) {
            EXPECT_TRUE(AllFoundationsFull(Board_()->board()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeGame, testing::Values(1, 2, 3));

TEST_F(FlowTest, TheSameSeedPlaysTheSameGame) {
    ExpectSameSeedSameLog([this] {
        GameManager::ResetMatchCount();
        return Open(5, true) && PlayUntil([] { return !MatchResults().empty(); }, 400000);
    });
}

// A deal left dead: the seat undoes once, then declines the no-more-moves popup with its button,
// which gives the deal up as lost and deals a new one, where the seat plays on.
TEST_F(FlowTest, TheSeatDeclinesTheNoMoreMovesPopupAndPlaysOnInTheNextDeal) {
    ASSERT_TRUE(Open(3, true));
    ASSERT_TRUE(
        PlayUntil([] { return engine::Log::Contains("autoplay: press NegativeButton"); }, 400000));
    EXPECT_EQ(engine::Log::Count("Solitaire: no more moves"), 2) << "before the undo and after";
    EXPECT_TRUE(engine::Log::Contains("autoplay: press PositiveButton"));
    const int deal = Board_()->dealNumber();
    const std::size_t moves = Board_()->history().size();
    ASSERT_TRUE(PlayUntil(
        [deal] {
            return Board_() && Board_()->dealNumber() != deal && Board_()->history().size() > 5;
        },
        100000));
    EXPECT_GT(moves, 5u);
    const std::vector<std::string> results = MatchResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(testing_support::MatchesWhole(
        results[0], R"(__MatchResult: game=Solitaire match=1 winner=none scores=\d+)"))
        << results[0];
    EXPECT_FALSE(engine::Log::Contains("autoplay: press NewGameButton"));
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// The autoplay seat cannot press a hidden stock: it says so and plays on through the handler.
TEST_F(FlowTest, AHiddenStockIsReportedAndPlayGoesOn) {
    ASSERT_TRUE(OpenDealt(2, true));
    engine::SceneObject* stock = engine::SceneObject::FindByName("StockButton");
    ASSERT_TRUE(stock);
    stock->SetActive(false);
    ASSERT_TRUE(PlayUntil([] { return !MatchResults().empty(); }, 400000));
    EXPECT_GT(Commons::AutoplaySeat::Instance->failures(), 0);
    EXPECT_TRUE(engine::Log::Contains("autoplay: Solitaire: play: stock: "));
}

}  // namespace
}  // namespace solitaire_testing
