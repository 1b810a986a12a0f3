// The flow's faults that a whole match rarely shows: the human's bid checked against the
// auction, a short deck rebuilt, the match end run once, a lost single hand given the lost
// feedback, a resumed single hand showing its own targets, and saved texts whose cards do not
// add up to the deck.
#include "games/trick/twenty_nine/bid_system_manager.h"
#include "games/trick/twenty_nine/rules/deck.h"
#include "games/trick/twenty_nine/deck_manager.h"
#include "games/trick/twenty_nine/hand_manager.h"
#include "games/trick/twenty_nine/player.h"
#include "games/trick/twenty_nine/resume_gameplay_manager.h"
#include "games/trick/twenty_nine/round_manager.h"
#include "games/trick/twenty_nine/rules/saved_match.h"
#include "games/trick/twenty_nine/team_points_ui_manager.h"
#include "tests/games/trick/twenty_nine/flow_fixture.h"

namespace twenty_nine_testing {
namespace {

// Before each of the human's answers the test tries bids that must be refused. A refusal shows as
// a bid request that is still pending.
TEST_F(FlowTest, TheHumanMayMatchTheBidOnlyWhereTheAuctionLetsHimStay) {
    int refusedMatches = 0;
    PlaySeat0([&] {
        Player* human = Game()->clientScript;
        const GameData& d = Game()->gameData;
        if (human->pending() == Player::Request::Bid && d.winningBid != kPass &&
            d.bidWinnerIndex != 0 && !Game()->bidSystemManager->CanPlayerIStayOnBid(0)) {
            // With 17 standing and no right to stay, the human offers 17. If it were taken, the
            // request would be gone, the count would not rise and the check after the bid of 15
            // would fail too.
            human->SetPlayerBid(d.winningBid);
            if (human->pending() == Player::Request::Bid) ++refusedMatches;
            human->SetPlayerBid(15);
            EXPECT_EQ(human->pending(), Player::Request::Bid) << "a bid below 16 was taken";
        }
        // The refused bids leave the request open, so the automatic answer can still settle it and
        // the match goes on.
        human->PlayForHuman();
    });
    ASSERT_TRUE(StartMatch(kSceneName, 12));
    // The end of the match also stops the wait, so a match without the wanted case fails on the
    // count below with its own message.
    ASSERT_TRUE(PlayUntil([&] { return refusedMatches >= 1 || MatchEnded(); }, 400000));
    EXPECT_GE(refusedMatches, 1) << "the human never bid second";
}

TEST_F(FlowTest, ShortDeckIsRebuiltAndTheMatchEndRunsOnce) {
    ASSERT_TRUE(StartMatch(kSceneName, 3));
    ASSERT_TRUE(
        PlayUntil([] { return Game()->gameData.currGameState == GameState::CardPlay; }, 400000));
    // This is a reference to the manager's own deck, so the cut to 30 cards is what
    // SetModifiedDeck finds, and its result is read back through the same name.
    CardList& deck = Game()->deckManager->playingCards;
    deck = BuildDeck();
    deck.resize(30);
    Game()->deckManager->SetModifiedDeck(2);
    EXPECT_TRUE(IsCompleteDeck(deck));
    EXPECT_EQ(deck.size(), 32u);

    GameData& d = Game()->gameData;
    d.singleHandPlayerIndex = -1;
    d.bidWinnerIndex = 0;
    d.winningBid = 16;
    d.doubleRoundPlayerIndex = d.redoubleRoundPlayerIndex = -1;
    d.clientTeamData = {5, 20};
    // The first number is the game score and the second the card points. The human's side made its
    // 16 with 20 points, and at game score 5 one more made bid ends the match.
    d.opponentTeamData = {0, 8};
    EXPECT_TRUE(Game()->roundManager->SetGameScore());
    // The second call must still report the match as over, but without counting or logging the
    // result again.
    EXPECT_TRUE(Game()->roundManager->SetGameScore());
    EXPECT_EQ(AutoplayMatchCount(), 1);
    EXPECT_EQ(engine::Log::Count("__MatchResult"), 1);
}

TEST_F(FlowTest, TheThirdRoundsAdvertIsNotAskedWhenThatRoundEndsTheMatch) {
    ASSERT_TRUE(StartMatch(kSceneName, 3));
    ASSERT_TRUE(
        PlayUntil([] { return Game()->gameData.currGameState == GameState::CardPlay; }, 400000));
    RoundManager* rounds = Game()->roundManager;
    // A made bid of 16 at game score 0 plays on; at 5 it ends the match on the result panel.
    for (int scoreBefore : {0, 5}) {
        GameData& d = Game()->gameData;
        d.currGameState = GameState::CardPlay;
        d.singleHandPlayerIndex = -1;
        d.bidWinnerIndex = 0;
        d.winningBid = 16;
        d.doubleRoundPlayerIndex = d.redoubleRoundPlayerIndex = -1;
        d.clientTeamData = {scoreBefore, 20};
        d.opponentTeamData = {0, 8};
        // Two rounds are already counted, so the InitRound below makes the third, the one at which
        // the advert is due.
        rounds->adRoundCount = 2;
        const int asked = rounds->interstitialsAsked();
        rounds->InitRound(false);
        const bool ended = scoreBefore == 5;
        EXPECT_EQ(rounds->isMatchOver(), ended);
        EXPECT_EQ(rounds->interstitialsAsked(), ended ? asked : asked + 1) << scoreBefore;
        if (!ended) {
            // The match goes on after the first pass, so the next deal must reach card play before
            // the state is posed again for the score of 5.
            ASSERT_TRUE(PlayUntil(
                [] { return Game()->gameData.currGameState == GameState::CardPlay; }, 400000));
        }
    }
}

TEST_F(FlowTest, ALostSingleHandGetsTheLostFeedbackWhateverItsPoints) {
    ASSERT_TRUE(StartMatch(kSceneName, 3));
    ASSERT_TRUE(
        PlayUntil([] { return Game()->gameData.currGameState == GameState::CardPlay; }, 400000));
    HandManager* hands = Game()->handManager;
    // Both results can run in one match because neither ends it: the game score is set back to 0
    // in each pass and moves by only 3.
    for (bool lost : {true, false}) {
        GameData& d = Game()->gameData;
        d.singleHandPlayerIndex = 0;
        d.isSingleHandLost = lost;
        // The other side holds the bid, so a score reckoned from the bid would not give the 3
        // points expected for seat 0's single hand.
        d.bidWinnerIndex = 1;
        d.winningBid = 16;
        // More points than the bid, so only the single hand's own result tells made from lost.
        d.clientTeamData = {0, 20};
        d.opponentTeamData = {0, 2};
        // Slot 1 counts made single hands shown and slot 0 lost ones. Clearing both keeps the
        // previous pass out of the checks.
        hands->singleHandResults[0] = hands->singleHandResults[1] = 0;
        EXPECT_FALSE(Game()->roundManager->SetGameScore());
        EXPECT_EQ(Game()->roundManager->lastRoundFeedbackMade, !lost) << lost;
        EXPECT_EQ(d.clientTeamData.gameScoreCount, lost ? -3 : 3);
        // A lost one was shown when its trick ended; the scoring shows only a made one.
        EXPECT_EQ(hands->singleHandResults[1], lost ? 0 : 1);
        EXPECT_EQ(hands->singleHandResults[0], 0);
    }
}

TEST_F(FlowTest, AResumedSingleHandShowsItsOwnTargets) {
    std::string saved;
    GameManager::onPhaseEnd = [&](GameState, const GameData& d) {
        // Only the first match is kept: a save at card play with no trick finished.
        if (saved.empty() && d.currGameState == GameState::CardPlay && d.currHandCount == 0)
            saved = ToJson(d);
    };
    ASSERT_TRUE(StartMatch(kSceneName, 5));
    ASSERT_TRUE(PlayUntil([&] { return !saved.empty(); }, 400000));
    // The hook refers to a local string, so it is removed before that string goes out of scope.
    GameManager::onPhaseEnd = nullptr;
    SavedMatch m = ReadSavedMatch(saved);
    ASSERT_TRUE(m.data) << m.reason;
    GameData d = *m.data;
    d.singleHandPlayerIndex = 0;
    d.trumpCardType = TNCardType::NONE;
    d.bidWinnerIndex = 1;
    // An ordinary bid of 17 is left in the record on purpose; if the resume used it, 17 would show
    // up among the targets.
    d.winningBid = 17;
    d.doubleRoundPlayerIndex = d.redoubleRoundPlayerIndex = -1;

    Restart();
    // The record must be stored after the restart and before StartMatch, which looks for it when
    // the table opens.
    engine::Prefs::SetString(kSaveDataKey, ToJson(d));
    ResetAutoplayMatchCount();
    ASSERT_TRUE(StartMatch(kSceneName, 9));
    ASSERT_TRUE(Game()->resumeGameplayManager->isGameResuming);
    TeamPointsUIManager* points = Game()->table.teamPoints.get();
    ASSERT_NE(points, nullptr);
    // The single hand must take all 28 card points of the deck, so a single point is enough for
    // the other side.
    EXPECT_EQ(points->playerTeamTargetBid(), 28);
    EXPECT_EQ(points->opponentTargetBid(), 1);
}

TEST_F(FlowTest, SavedTextsWhoseCardsDoNotMakeTheDeckAreKeptAside) {
    std::string saved;
    GameManager::onPhaseEnd = [&](GameState, const GameData& d) {
        if (saved.empty() && d.currGameState == GameState::SingleHand) saved = ToJson(d);
    };
    ASSERT_TRUE(StartMatch(kSceneName, 7));
    ASSERT_TRUE(PlayUntil([&] { return !saved.empty(); }, 400000));
    GameManager::onPhaseEnd = nullptr;
    const SavedMatch m = ReadSavedMatch(saved);
    ASSERT_TRUE(m.data) << m.reason;
    // Sizes that fit the phase, so only the cards themselves are wrong.
    GameData twice = *m.data;
    twice.playerToCards[1].back() = twice.playerToCards[0].front();  // held twice, one missing
    GameData dealtTwice = *m.data;
    // The same swap is made in the list of dealt cards while the held cards stay right, so each
    // list has to be checked for itself.
    dealtTwice.playerICards[1].back() = dealtTwice.playerICards[0].front();
    for (const GameData& bad : {twice, dealtTwice}) {
        Restart();
        const std::string text = ToJson(bad);
        engine::Prefs::SetString(kSaveDataKey, text);
        ASSERT_TRUE(StartMatch(kSceneName, 2));
        EXPECT_FALSE(Game()->resumeGameplayManager->isGameResuming);
        // The refused text must be kept unchanged under the backup key while a new match starts
        // from round 0.
        EXPECT_EQ(engine::Prefs::GetString(kSaveDataBackupKey), text);
        EXPECT_EQ(Game()->gameData.currRoundCount, 0);
    }
}

}  // namespace
}  // namespace twenty_nine_testing
