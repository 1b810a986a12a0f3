// Seeded whole games through the table scene with the player on autoplay, exploring as a run
// does: every move legal, every card in one place, every undo exact, a score that adds up, hints
// that cost what they should, a clock that gains only its seconds and its penalties, and a
// result line at the end. A table of seeds takes each path a player has at least once.
#include "engine/prefs.h"
#include "tests/games/patience/solitaire/flow_fixture.h"
#include "tests/support/text_match.h"

namespace solitaire_testing {
namespace {

class WholeGame : public FlowTest, public testing::WithParamInterface<std::uint64_t> {};

TEST_P(WholeGame, EndsWithAResultAndEveryMoveLegal) {
    ASSERT_TRUE(Open(GetParam(), true));
    ASSERT_TRUE(PlayChecked([] { return !MatchResults().empty(); }, 400000));
    const std::vector<std::string> results = MatchResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(testing_support::MatchesWhole(
        results[0], R"(__MatchResult: game=Solitaire match=1 winner=(seat0|none) scores=\d+)"))
        << results[0];
    EXPECT_GT(moves, 20);
    EXPECT_GT(Commons::AutoplaySeat::Instance->explored(), 0);
    EXPECT_EQ(Commons::AutoplaySeat::Instance->failures(), 0);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
    EXPECT_GT(engine::Log::Count("autoplay: drag Card_"), 0);
    EXPECT_GT(engine::Log::Count("autoplay: press StockButton"), 0);
    // A game that ended under its panel (not given up): the panel says how, the cards take no
    // input, and the score shown is the game's, stored as the best when it is one.
    if (GameManager* g = Game(); g && g->mGameOverHolderCg->gameObject().activeSelf()) {
        Wait(0.5);
        EXPECT_FALSE(Input()->isTakingInput());
        EXPECT_EQ(g->mGameOverResultText->text, g->isWon() ? "CONGRATULATIONS!" : "NO MORE MOVES!");
        if (g->isWon()) {
            EXPECT_TRUE(AllFoundationsFull(Board_()->board()));
        }
        EXPECT_EQ(g->mScoreCountText->text, std::to_string(Board_()->board().score));
        EXPECT_GE(engine::Prefs::GetInt(GameManager::BestScoreKey), Board_()->board().score);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeGame, testing::Values(7, 10, 27));

// What taking a path does, looked for right after it.
enum class Then {
    Undone,
    PaidHint,
    FreeHint,
    AdvertDeclined,
    Refused,
    PopupClosed,
    NewDeal,
    BackFromTheLobby
};

struct Path {
    const char* name;
    const char* line;  // in what the seat logs as it takes the path
    std::uint64_t seed;
    double chance;  // the seat's exploring chance for the run
    Then then;
    bool hintsSpent = false;  // a player past the introduction with no hint left
};

void PrintTo(const Path& p, std::ostream* os) {
    *os << p.name;
}

class PathTaken : public FlowTest, public testing::WithParamInterface<Path> {
protected:
    // Whether the seat's latest exploring took the path; the log is read only when the seat has
    // explored again.
    bool Taken(const char* path) {
        const Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get();
        const BoardManager* board = Board_();
        if (!seat || !board) return false;
        const std::pair<int, int> now{board->dealNumber(), seat->explored()};
        if (now == _explored) return false;
        _explored = now;
        const std::vector<engine::LogLine> lines = engine::Log::Lines();
        for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
            if (it->text.rfind("autoplay: explore ", 0) == 0)
                return it->text.find(path) != std::string::npos;
        }
        return false;
    }

private:
    std::pair<int, int> _explored{0, 0};  // the deal, and the seat's count of explorings there
};

// The run takes the path and it does what it should; then the run plays on to the end of that
// deal (or into the next one, for a path that leaves it) with every invariant held.
TEST_P(PathTaken, AndPlayGoesOnWithEveryInvariantHeld) {
    const Path& p = GetParam();
    Commons::AutoplaySeat::SetExploring(p.chance);
    if (p.hintsSpent) {
        engine::Prefs::SetInt(HintManager::IsIntroductionMatch, 0);
        engine::Prefs::SetInt(HintManager::RemainingHintCountKey, 0);
    }
    ASSERT_TRUE(Open(p.seed, true));
    ASSERT_TRUE(PlayChecked([&] { return Taken(p.line); }, 20000)) << p.line;
    const int deal = Board_()->dealNumber();
    const std::size_t results = MatchResults().size();
    const int undone = undos, paid = paidHints, free = freeHints;
    const int refused = Input()->refusals();
    auto newDeal = [deal] { return Board_() && Board_()->dealNumber() != deal && Dealt(); };
    switch (p.then) {
        case Then::Undone:
            EXPECT_TRUE(PlayChecked([&] { return undos > undone; }, 2000));
            break;
        case Then::PaidHint:
        case Then::FreeHint:
            ASSERT_TRUE(PlayChecked([&] { return paidHints + freeHints > paid + free; }, 2000));
            EXPECT_EQ(paidHints > paid, p.then == Then::PaidHint) << "the hint asked for";
            break;
        case Then::AdvertDeclined: {
            auto advertShows = [] {
                const Commons::AdManager* ads = Commons::AdManager::Instance.get();
                return ads && ads->service() && ads->service()->showing();
            };
            ASSERT_TRUE(PlayChecked(advertShows, 2000));
            ASSERT_TRUE(PlayChecked([&] { return !advertShows(); }, 2000));
            EXPECT_EQ(HintManager::RemainingHints(), 0) << "no refill";
            EXPECT_EQ(paidHints + freeHints, paid + free) << "no hint";
            EXPECT_FALSE(Hints()->isHintShowing());
            break;
        }
        case Then::Refused:
            EXPECT_TRUE(
                PlayChecked([&] { return Input() && Input()->refusals() > refused; }, 2000));
            break;
        case Then::PopupClosed:
            EXPECT_TRUE(
                PlayChecked([] { return !Board_()->mNoMoreMovesPanel->IsPanelOpen(); }, 2000));
            break;
        case Then::NewDeal:
            ASSERT_TRUE(PlayChecked(newDeal, 20000));
            ASSERT_EQ(MatchResults().size(), results + 1);
            EXPECT_NE(MatchResults().back().find("winner=none"), std::string::npos)
                << "a deal left before its end is lost";
            break;
        case Then::BackFromTheLobby:
            ASSERT_TRUE(PlayChecked(newDeal, 20000));
            EXPECT_TRUE(engine::Log::Contains("autoplay: press GameButton Solitaire"));
            break;
    }
    const std::size_t ended = MatchResults().size();
    ASSERT_TRUE(PlayChecked([&] { return MatchResults().size() > ended || newDeal(); }, 20000));
    EXPECT_EQ(Commons::AutoplaySeat::Instance->failures(), 0);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, PathTaken,
    testing::Values(Path{"Undo", "play: undo instead", 7, 0.1, Then::Undone},
                    Path{"PaidHint", "play: ask for a paid hint", 14, 0.1, Then::PaidHint},
                    Path{"RefilledHint", "play: refill the hints", 35, 0.1, Then::PaidHint},
                    Path{"FreeHint", "play: ask for a free hint", 23, 0.3, Then::FreeHint},
                    Path{"DeclinedRefill", "play: decline the advert", 1, 0.1, Then::AdvertDeclined,
                         true},
                    Path{"PopupUndo", "no moves: undo instead", 5, 0.1, Then::Undone},
                    Path{"PopupGiveUp", "no moves: give up instead", 7, 0.3, Then::NewDeal},
                    Path{"PopupClosed", "no moves: close the popup", 9, 0.1, Then::PopupClosed},
                    Path{"NewDeal", "play: new game instead", 1, 0.3, Then::NewDeal},
                    Path{"Lobby", "end: lobby instead", 28, 0.1, Then::BackFromTheLobby},
                    Path{"RefusedTap", "nowhere to go instead", 27, 0.1, Then::Refused},
                    Path{"RefusedDrop", "off the piles instead", 10, 0.1, Then::Refused}),
    [](const testing::TestParamInfo<Path>& info) { return std::string(info.param.name); });

TEST_F(FlowTest, TheSameSeedPlaysTheSameGame) {
    ExpectSameSeedSameLog([this] {
        GameManager::ResetMatchCount();
        return Open(10, true) && PlayUntil([] { return !MatchResults().empty(); }, 400000);
    });
}

// The bot's own way with a deal left dead, without exploring: it undoes once, then declines the
// no-more-moves popup with its button, which gives the deal up as lost and deals a new one,
// where the seat plays on.
TEST_F(FlowTest, TheSeatDeclinesTheNoMoreMovesPopupAndPlaysOnInTheNextDeal) {
    Commons::AutoplaySeat::SetExploring(0);
    ASSERT_TRUE(Open(3, true));
    ASSERT_TRUE(
        PlayUntil([] { return engine::Log::Contains("autoplay: press NegativeButton"); }, 400000));
    EXPECT_EQ(engine::Log::Count("Solitaire: no more moves"), 2) << "before the undo and after";
    EXPECT_TRUE(engine::Log::Contains("autoplay: press PositiveButton"));
    const int deal = Board_()->dealNumber();
    const std::size_t moves = Board_()->history().size();
    // The press counts as done on the old table, before it goes for the new deal's.
    const engine::Handle<Commons::AutoplaySeat> oldSeat = Commons::AutoplaySeat::Instance;
    bool finished = false;
    ASSERT_TRUE(PlayUntil(
        [&] {
            finished = finished || (oldSeat && !oldSeat->busy());
            return !oldSeat;
        },
        20000));
    EXPECT_TRUE(finished) << "the give-up's press was still waiting when its table went";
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
    EXPECT_FALSE(engine::Log::Contains("autoplay: explore"));
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// The autoplay seat cannot press a hidden stock: it says so each time and plays on through the
// handler.
TEST_F(FlowTest, AHiddenStockIsReportedAndPlayGoesOn) {
    ASSERT_TRUE(OpenDealt(10, true));
    engine::SceneObject* stock = engine::SceneObject::FindByName("StockButton");
    ASSERT_TRUE(stock);
    stock->SetActive(false);
    const Commons::AutoplaySeat& seat = *Commons::AutoplaySeat::Instance;
    ASSERT_TRUE(PlayUntil([&] { return seat.failures() >= 3; }, 100000));
    EXPECT_EQ(engine::Log::Count("autoplay: Solitaire: play: stock: "), 3);
    const int made = moves;
    ASSERT_TRUE(PlayUntil([&] { return moves > made + 5; }, 100000)) << "play goes on";
}

}  // namespace
}  // namespace solitaire_testing
