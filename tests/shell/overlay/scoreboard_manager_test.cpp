/*
 * Drives the result board through ShowPanel and HidePanel and checks its rows, size, timing and
 * error lines. The tests that show a panel fill a holder with scores per seat, a list of seats in
 * rank order and, at times, icons; row k then shows the seat named at position k of that list.
 * When the score list has a length other than the seat count, icons take the place of scores. The
 * board and its rows are shared by all cases of a loop, so those loops hide the board before the
 * next case.
 */
#include "shell/overlay/scoreboard_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/ui/graphic.h"
#include "shell/art/result_art.h"
#include "shell/overlay/game_over_panels.h"
#include "shell/overlay/glow_rotation_manager.h"
#include "tests/shell/overlay/game_over_fixture.h"

namespace {

using namespace Commons;
using Commons::HelperScene::ScoreboardManager;
using Commons::HelperScene::ScoreboardPlayer;
using engine::Log;
using engine::SceneObject;

class ScoreboardTest : public game_over_testing::GameOverTest {
protected:
    // Runs a frame of zero length to let the new board start, then empties the log so that a test
    // counts just its own lines and errors.
    ScoreboardTest() {
        board = BuildScoreboard(*canvas);
        rt->Frame(0);
        Log::ClearLines();
    }

    // Indexed by row, which is rank order and not seat order.
    ScoreboardPlayer& Row(int k) { return *board->scoreboardPlayers()[static_cast<size_t>(k)]; }
    bool RowShown(int k) { return Row(k).gameObject().activeSelf(); }
    int RowsShown() {
        int n = 0;
        for (int k = 0; k < board->mMaxScoreboardPlayerCount; ++k) n += RowShown(k) ? 1 : 0;
        return n;
    }
    // Measured from mScoreboardPlayerPr, so the expected sizes below follow the row's height
    // instead of repeating a number.
    float RowHeight() { return board->mScoreboardPlayerPr->transform().rect().height; }
    float PanelHeight() { return board->mPanelHolderTrans->rect().height; }

    ScoreboardManager* board = nullptr;
};

TEST_F(ScoreboardTest, RowsShowRankProfileAndScoreWithTheHumanOnItsOwnBackground) {
    GameOverPvpDataHolder* holder = MakeHolder(4);
    // Scores read as the phone runtime writes them: a million in plain digits, never "1e+06".
    holder->mPlayerIScore = {1000000, 4.3f, 25000000, -3};
    // Seat 2 is first, so row 0 shows "Seat 2" with its score of 25000000. Seat 0, the human, is
    // second, which is why row 1 has the client background.
    holder->mRankIPlayerIndex = {2, 0, 1, 3};
    holder->mScoreboardLastColumnName = "Points";
    board->ShowPanel(*holder, MatchResult::LOSE);

    const char* names[] = {"Seat 2", "Seat 0", "Seat 1", "Seat 3"};
    const char* scores[] = {"25000000", "1000000", "4.3", "-3"};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(RowShown(k));
        EXPECT_EQ(Row(k).mRankNumberText->text, engine::Cat("0", k + 1, "."));
        EXPECT_EQ(Row(k).mPlayerProfile->GetPlayerName(), names[k]);
        EXPECT_TRUE(Row(k).mScoreCountText->gameObject().activeSelf());
        EXPECT_FALSE(Row(k).mIconImage->gameObject().activeSelf());
        EXPECT_EQ(Row(k).mScoreCountText->text, scores[k]);
        EXPECT_EQ(Row(k).mHolderImage->sprite, k == 1 ? board->mClientPlayerInfoHolderSprite
                                                      : board->mNormalPlayerInfoHolderSprite);
    }
    EXPECT_EQ(board->mThirdColumnTopText->text, "Points");
    // A fixed 330, four rows and three gaps of 1.5.
    EXPECT_FLOAT_EQ(PanelHeight(), 330 + 4 * RowHeight() + 4.5f);
    EXPECT_TRUE(Log::Contains(
        engine::Cat("__SetScoreboardSize: panelHeight = ", 330 + 4 * RowHeight() + 4.5f)));
    // Rows hang one under another from the holder's top, 1.5 apart.
    EXPECT_FLOAT_EQ(Row(0).transform().anchoredPosition.y, -RowHeight() / 2);
    // Three full rows, half of the fourth and three gaps lie above its centre.
    EXPECT_FLOAT_EQ(Row(3).transform().anchoredPosition.y, -(3.5f * RowHeight() + 4.5f));
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(ScoreboardTest, AScoreListOfAnotherLengthShowsTheRanksIcons) {
    GameOverPvpDataHolder* holder = MakeHolder(3);
    holder->mPlayerIScore = {1, 2};  // one short
    holder->mRankIPlayerIndex = {1, 2, 0};
    const ResultArt& art = ResultArt::Get();
    // Unlike scores, which are looked up by seat, these go by row: row 0 shows seat 1 but takes
    // the first icon.
    holder->mPlayerISprite = {art.goldCrown, art.grayCrown, art.glowRays};
    board->ShowPanel(*holder, MatchResult::WIN);
    EXPECT_TRUE(Log::Contains("__SetPvPScoreboard: isSettingText = False"));
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(Row(k).mScoreCountText->gameObject().activeSelf());
        EXPECT_TRUE(Row(k).mIconImage->gameObject().activeSelf());
        EXPECT_EQ(Row(k).mIconImage->sprite, holder->mPlayerISprite[static_cast<size_t>(k)])
            << "icons go by rank position";
    }
    EXPECT_FALSE(RowShown(3));
    EXPECT_FLOAT_EQ(PanelHeight(), 330 + 3 * RowHeight() + 3);
}

TEST_F(ScoreboardTest, NoneShowsTheButtonsAtOnceAndOtherResultsAfterAPauseWithAnAdvert) {
    struct Case {
        MatchResult result;
        bool gold;
    };
    // Adverts are checked on the first result that brings one, DRAW; it is still up when WIN runs,
    // so a check for no advert would fail there.
    bool firstAdvert = true;
    // NONE has to come first: its check that no advert shows needs a screen without one left over.
    for (const Case c : {Case{MatchResult::NONE, false}, Case{MatchResult::DRAW, false},
                         Case{MatchResult::WIN, true}}) {
        SCOPED_TRACE(MatchResultName(c.result));
        GameOverPvpDataHolder* holder = MakeHolder(2);
        holder->mPlayerIScore = {3, 5};
        holder->mRankIPlayerIndex = {1, 0};
        board->ShowPanel(*holder, c.result);
        engine::CanvasGroup& buttons = *board->mButtonsHolderCg;
        EXPECT_EQ(board->mCrownImage->sprite,
                  c.gold ? board->mGoldCrownSprite : board->mGrayCrownSprite);
        EXPECT_EQ(board->mGlowRotationManager->mIsGoldenGlow, c.gold);
        EXPECT_EQ(board->mGlowRotationManager->mGlow1Image->color,
                  c.gold ? board->mGlowRotationManager->mGoldGlowColor
                         : board->mGlowRotationManager->mGrayGlowColor)
            << "the glow took its colour when the board opened";
        if (c.result == MatchResult::NONE) {
            EXPECT_TRUE(buttons.gameObject().activeSelf());
            EXPECT_FLOAT_EQ(buttons.alpha, 1);
            Advance(3);
            EXPECT_FALSE(AdvertShowing()) << "no advert between rounds";
        } else {
            // The two waits end at 1.45 s and 1.55 s, so the buttons and the first advert must
            // appear between them.
            Advance(1.45);
            EXPECT_FALSE(buttons.gameObject().activeSelf());
            if (firstAdvert) {
                EXPECT_FALSE(AdvertShowing());
            }
            Advance(0.1);
            EXPECT_TRUE(buttons.gameObject().activeSelf());
            if (firstAdvert) {
                EXPECT_TRUE(AdvertShowing());
            }
            firstAdvert = false;  // it stays up; later ones wait for the 120 s spacing anyway
            Advance(0.4);
            EXPECT_FLOAT_EQ(buttons.alpha, 1);
        }
        EXPECT_NEAR(board->mCrownTrans->localScale.x, 1, 1e-4f);
        board->HidePanel();  // no callback: it only closes
        Advance(0.4);
        EXPECT_FALSE(board->mScoreboardHolderCg->gameObject().activeSelf());
        EXPECT_EQ(RowsShown(), 0) << "every row is hidden after a hide";
        // Back at zero, so the full size seen in the next pass comes from that pass's own show.
        EXPECT_NEAR(board->mCrownTrans->localScale.x, 0, 1e-4f);
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(ScoreboardTest, HidePanelRunsItsCallbackOnceTheFadeEnds) {
    GameOverPvpDataHolder* holder = MakeHolder(2);
    holder->mPlayerIScore = {3, 5};
    holder->mRankIPlayerIndex = {0, 1};
    board->ShowPanel(*holder, MatchResult::NONE);
    Advance(0.5);
    int closed = 0;
    // Captures a local by reference, so the fade has to end inside this test: it is still running
    // at 0.2 s and done by 0.4 s.
    board->HidePanel([&closed] { ++closed; });
    Advance(0.2);
    EXPECT_EQ(closed, 0);
    Advance(0.2);
    EXPECT_EQ(closed, 1);
}

// A holder outside the board's contract shows the rows it can fill and says what it left out.
TEST_F(ScoreboardTest, UncheckedLengthsLogAnErrorAndShowWhatCanBeShown) {
    struct Case {
        const char* what;
        int seats;
        std::vector<int> ranks;
        int scores;  // -1: one per seat
        int icons;
        int rowsShown;
        int rowsSized;  // a row left out in the middle keeps its place
        const char* error;
    };
    // In the fourth case the second rank names seat 7 of three: rows 0 and 2 show, which is two,
    // but the panel is sized for three and the middle place stays empty.
    const Case cases[] = {
        {"more seats than rows", 5, {4, 3, 2, 1, 0}, -1, 0, 4, 4, "5 seats but 4 rows"},
        {"a short rank list", 4, {1, 0}, -1, 0, 2, 2, "2 ranks for 4 seats"},
        {"an empty rank list", 3, {}, -1, 0, 0, 0, "0 ranks for 3 seats"},
        {"a rank naming no seat", 3, {0, 7, 1}, -1, 0, 2, 3, "names seat 7"},
        {"icons without sprites", 3, {0, 1, 2}, 0, 1, 3, 3, "no icon for rank 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Error checks match any line in the log, so lines of an earlier case must be gone.
        Log::ClearLines();
        GameOverPvpDataHolder* holder = MakeHolder(c.seats);
        holder->mRankIPlayerIndex = c.ranks;
        // With -1 each seat gets its own index as score, so the lengths match and text is shown;
        // with 0 scores for three seats the board turns to icons.
        for (int i = 0; i < (c.scores < 0 ? c.seats : c.scores); ++i) {
            holder->mPlayerIScore.push_back(static_cast<float>(i));
        }
        for (int i = 0; i < c.icons; ++i)
            holder->mPlayerISprite.push_back(ResultArt::Get().goldCrown);

        board->ShowPanel(*holder, MatchResult::DRAW);

        EXPECT_TRUE(Log::Contains(c.error)) << "an error line says what was left out";
        EXPECT_GE(Log::ErrorCount(), 1);
        EXPECT_EQ(RowsShown(), c.rowsShown);
        // With no rows the gap term is negative: 330 + 0 - 1.5 = 328.5.
        EXPECT_FLOAT_EQ(PanelHeight(), 330 + c.rowsSized * RowHeight() + 1.5f * (c.rowsSized - 1));
        if (c.icons > 0) {
            EXPECT_TRUE(Row(0).mIconImage->gameObject().activeSelf());
            for (int k = 1; k < 3; ++k) {
                EXPECT_FALSE(Row(k).mIconImage->gameObject().activeSelf());
                EXPECT_FALSE(Row(k).mScoreCountText->gameObject().activeSelf())
                    << "neither a score nor an icon it does not have";
            }
        }
        board->HidePanel();
        Advance(0.4);
    }
}

}  // namespace

namespace {

// Games reach the shared scoreboard through its static instance: the overlay's, or the one a
// game placed in its own scene while that scene lives.
TEST_F(ScoreboardTest, TheNewestScoreboardIsTheInstanceUntilItGoes) {
    EXPECT_EQ(ScoreboardManager::Instance.get(), board);
    SceneObject* table = SceneObject::Create("TableScoreboard", canvas);
    ScoreboardManager* own = BuildScoreboard(*table);
    EXPECT_EQ(ScoreboardManager::Instance.get(), own);
    // The table's scoreboard goes with its parent object; the frame after it lets the removal
    // finish before the instance is read again.
    SceneObject::Destroy(table);
    rt->Frame(1.0 / 60);
    EXPECT_EQ(ScoreboardManager::Instance.get(), board);
}

}  // namespace
