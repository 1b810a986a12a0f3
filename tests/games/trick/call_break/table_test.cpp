// The table around the match: the scoreboard's buttons, a replay's table taking the place of the
// old one, leaving in the middle of a flight, and an autoplay press that cannot be made.
#include "engine/object.h"
#include "engine/ui/scroll_rect.h"
#include "games/trick/call_break/game_animations.h"
#include "shell/lobby/game_button.h"
#include "shell/services/scene_handler.h"
#include "tests/games/trick/call_break/flow_fixture.h"
#include "tests/support/screen_checks.h"

namespace call_break_testing {
namespace {

class TableTest : public FlowTest {
protected:
    // Autoplay plays to the end of round 1 and leaves the scoreboard open.
    void PlayToTheFirstScoreboard(const std::string& tile = kCallBreakGameName) {
        gameName = tile;
        ASSERT_TRUE(StartMatch(kSceneName, 8));
        Game()->mAutoplayScoreboardWait = 10000;
        ASSERT_TRUE(PlayUntil([] { return Board() && Board()->isShown(); }, 200000));
        PlayUntil([] { return false; }, 60);
    }
    static bool SceneOpen() { return Commons::IsSceneOpen(kSceneName); }
};

TEST_F(TableTest, NextRoundActsOnceAndDuringARoundOnlyHidesTheScoreboard) {
    PlayToTheFirstScoreboard();
    ScoreboardManager* board = Board();
    ASSERT_EQ(Game()->_roundCount, 1);
    EXPECT_TRUE(board->mNextHandButtonGo->activeSelf());
    EXPECT_FALSE(board->mPlayAgainButtonGo->activeSelf());
    EXPECT_EQ(Game()->matchResultContentTransform->gameObject().childCount(), 2)
        << "the template and round 1's row";
    board->OnContinueButtonClick();
    board->OnContinueButtonClick();
    board->OnBackgroundClick();
    EXPECT_EQ(Game()->_roundCount, 2);
    EXPECT_EQ(engine::Log::Count("__InitiateRound: Initiate Round"), 2);
    EXPECT_FALSE(board->isShown());

    // Opened from the table during a round, the scoreboard's next round only hides it.
    ASSERT_TRUE(
        PlayUntil([] { return Human()->IsAwaitingCard() || Human()->IsAwaitingBid(); }, 20000));
    board->OnScoreboardButtonClick();
    EXPECT_TRUE(board->isShown());
    board->OnContinueButtonClick();
    EXPECT_FALSE(board->isShown());
    EXPECT_EQ(Game()->_roundCount, 2) << "no round starts in the middle of one";
}

// The replay's table is the one the scoreboard's instance and the bid panel's event reach.
TEST_F(TableTest, PlayAgainReachesTheNewTableNotTheOldOne) {
    PlayToTheFirstScoreboard();
    ScoreboardManager* old = Board();
    EXPECT_EQ(ScoreboardManager::instance.get(), old);
    EXPECT_EQ(Player::ShowBidPanelEvent.ListenerCount(), 1);
    const int loads = engine::Log::Count("__LoadSceneRoutine: oldSceneName");
    old->OnPlayAgainButtonCLick();
    old->OnPlayAgainButtonCLick();  // a second tap changes nothing
    EXPECT_TRUE(old->isLeaving());
    ASSERT_TRUE(PlayUntil(
        [] {
            return !Commons::SceneHandler::mInstance->mIsChangingScenes && Board() &&
                   Board()->isShown() == false && Game()->_roundCount == 1;
        },
        20000));
    EXPECT_EQ(engine::Log::Count("__LoadSceneRoutine: oldSceneName"), loads + 1);
    ASSERT_TRUE(ScoreboardManager::instance);
    EXPECT_EQ(ScoreboardManager::instance.get(), Board());
    EXPECT_EQ(Player::ShowBidPanelEvent.ListenerCount(), 1) << "the old panel's listener went";
    // A panel that is switched off hears no more bids.
    BidPanel()->SetEnabled(false);
    EXPECT_EQ(Player::ShowBidPanelEvent.ListenerCount(), 0);
    BidPanel()->SetEnabled(true);
    EXPECT_EQ(Player::ShowBidPanelEvent.ListenerCount(), 1);
    Game()->mAutoplayScoreboardWait = 10000;
    ASSERT_TRUE(PlayUntil([] { return Board()->isShown(); }, 200000));
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// Leaving in the middle of the deal, a bot's wait or a flight leaves nothing that calls back.
TEST_F(TableTest, LeavingMidwayLeavesNothingBehind) {
    const struct {
        const char* moment;
        const char* logLine;
        bool toLobby;
    } cases[] = {
        {"dealing", "Distributing player 2 cards", true},
        {"a bot's wait", "Bot Sending Card", false},
        {"a trick's flight", "__HandWinnerCardsAnimation: Winning card", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moment);
        Restart();
        gameName = kCallBreakGameName;
        ASSERT_TRUE(StartMatch(kSceneName, 9));
        const int before = engine::SceneObject::LiveCount();
        ASSERT_TRUE(PlayUntil([&] { return engine::Log::Count(c.logLine) > 0; }, 40000));
        const int plays = engine::Log::Count("__SetPlayedCardFromPlayer");
        if (c.toLobby) {
            Commons::SceneHandler::mInstance->LoadLobbyScene();
            ASSERT_TRUE(PlayUntil([] { return Commons::IsSceneOpen("LobbyScene"); }, 20000));
            PlayUntil([] { return false; }, 600);
            EXPECT_FALSE(Game());
            EXPECT_EQ(engine::Log::Count("__SetPlayedCardFromPlayer"), plays);
        } else {
            Commons::SceneHandler::mInstance->ReloadCurrentScene();
            ASSERT_TRUE(
                PlayUntil([] { return SceneOpen() && Game() && Game()->_roundCount == 1; }, 20000));
            ASSERT_TRUE(
                PlayUntil([] { return engine::Log::Count("Make player 3 bid") >= 2; }, 40000));
            // The new table's objects only: as many as the first had at the same point.
            EXPECT_NEAR(engine::SceneObject::LiveCount(), before, 60);
        }
        EXPECT_EQ(engine::Log::ErrorCount(), 0);
    }
}

TEST_F(TableTest, ABidThatCannotBePressedIsLoggedAndThePlayGoesOn) {
    gameName = kCallBreakGameName;
    ASSERT_TRUE(StartMatch(kSceneName, 10));
    Game()->mAutoplayScoreboardWait = 10000;
    ASSERT_TRUE(PlayUntil(
        [] {
            // The bid panel's confirm button switched off whenever it shows.
            if (PlayerBidManager* p = BidPanel(); p && p->isOpen())
                p->confirmButton->interactable = false;
            return Board() && Board()->isShown();
        },
        200000));
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
    EXPECT_TRUE(engine::Log::Contains("autoplay: CallBreak: bidding: bid "));
    EXPECT_TRUE(engine::Log::Contains("BidConfirmButton is not interactable"));
    EXPECT_EQ(Human()->answersGiven(), Human()->requestsMade());
    EXPECT_NE(Human()->targetHandWinCount, kNoBid) << "the bid was made by its handler";
}

// The scoreboard grows with a long Call Bridge match and stays between the navigation bar and
// the advert strip, its totals under the last round's row.
TEST_F(TableTest, TheScoreboardMakesRoomForEveryRound) {
    PlayToTheFirstScoreboard(kCallBridgeGameName);
    ScoreboardManager* board = Board();
    const engine::RectTransform& panel = *board->mPanelHolderTrans;
    for (int rounds : {kCallBreakRoundCount, kCallBridgeMaxRoundCount}) {
        SCOPED_TRACE(rounds);
        board->FitRounds(rounds);
        const float top = panel.anchoredPosition.y + panel.sizeDelta.y / 2;
        const float bottom = panel.anchoredPosition.y - panel.sizeDelta.y / 2;
        EXPECT_LT(top, 960 - 180) << "under the navigation bar";
        EXPECT_GT(bottom, -960 + 90) << "over the advert strip";
        const float lastRowBottom = board->mRoundsTrans->anchoredPosition.y -
                                    board->mRowHeight * (static_cast<float>(rounds) - 0.5f);
        const float totalsTop =
            board->mTotalsTrans->anchoredPosition.y + board->mTotalsTrans->sizeDelta.y / 2;
        EXPECT_LE(totalsTop, lastRowBottom);
        EXPECT_GT(board->mButtonsTrans->anchoredPosition.y, -panel.sizeDelta.y / 2);
    }
}

// The lobby's two tiles, each with its logo, open the one table in their own mode.
TEST_F(TableTest, EachLobbyTileOpensTheTableInItsMode) {
    for (const char* tile : {kCallBridgeGameName, kCallBreakGameName}) {
        SCOPED_TRACE(tile);
        Restart();
        ASSERT_TRUE(OpenScene("LobbyScene"));
        Commons::GameButton* button = nullptr;
        for (engine::SceneObject* root :
             Commons::SceneHandler::GetActiveScene()->GetRootObjects()) {
            for (Commons::GameButton* b : root->GetComponentsInChildren<Commons::GameButton>()) {
                const engine::Image* icon = b->mGameIconImage.get();
                if (icon && icon->sprite && icon->sprite->name == engine::Cat("GameLogo ", tile))
                    button = b;
            }
        }
        ASSERT_TRUE(button) << "no tile with the logo";
        if (std::string(tile) == kCallBreakGameName) {
            // The tiles sit low in the list: scrolled there, for a look.
            for (engine::SceneObject* root :
                 Commons::SceneHandler::GetActiveScene()->GetRootObjects()) {
                for (engine::ScrollRect* list : root->GetComponentsInChildren<engine::ScrollRect>())
                    list->SetVerticalNormalizedPosition(0);
            }
            PlayUntil([] { return false; }, 30);
            EXPECT_TRUE(testing_support::SaveForALook("call_break_lobby_tiles"));
        }
        button->OnClick();
        ASSERT_TRUE(PlayUntil([] { return SceneOpen() && Game(); }, 20000));
        EXPECT_EQ(Game()->isCallBreak, std::string(tile) == kCallBreakGameName);
        EXPECT_EQ(Game()->_maxRoundCount, std::string(tile) == kCallBreakGameName
                                              ? kCallBreakRoundCount
                                              : kCallBridgeMaxRoundCount);
    }
}

// With every duration of the animations at 0, the steps still run in order and once each.
TEST_F(TableTest, AnimationsOfNoDurationStillRunEveryStepOnce) {
    gameName = kCallBreakGameName;
    ASSERT_TRUE(StartMatch(kSceneName, 12));
    GameAnimations* anim = Game()->gameAnimations.get();
    anim->cardToAiDur = anim->cardsToWinningCardMoveDur = anim->winningCardSizeChangeDur =
        anim->winningCardToAvatarDur = anim->winningCardSizeDecreaseDur = 0;
    Game()->mAutoplayScoreboardWait = 10000;
    ASSERT_TRUE(PlayUntil([] { return Board()->isShown(); }, 200000));
    EXPECT_EQ(tricks, kCardsPerSeat);
    EXPECT_EQ(engine::Log::Count("Winner index"), kCardsPerSeat);
    EXPECT_EQ(engine::Log::Count("__OnRoundEnd: Round ended"), 1);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

}  // namespace
}  // namespace call_break_testing
