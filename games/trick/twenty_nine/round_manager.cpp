/*
 * Closes one round and opens the next. InitRound counts the round, may ask for an advert, and then
 * either sets up the opening deal or goes through RestartRound, which scores the old round, resets
 * the table and completes the round-end phase after a delay. When the score ends the match,
 * OnMatchEnd takes over and no new deal is prepared. Two flags guard this path: _isRestarting
 * blocks a second start while the delay runs, and _isMatchOver blocks any start after the end.
 */
#include "games/trick/twenty_nine/round_manager.h"

#include <cstdlib>

#include "engine/log.h"
#include "games/trick/twenty_nine/bid_system_manager.h"
#include "games/trick/twenty_nine/challenge_manager.h"
#include "games/trick/twenty_nine/deck_manager.h"
#include "games/trick/twenty_nine/game_animations.h"
#include "games/trick/twenty_nine/game_end_manager.h"
#include "games/trick/twenty_nine/game_manager.h"
#include "games/trick/twenty_nine/hand_manager.h"
#include "games/trick/twenty_nine/last_hand_manager.h"
#include "games/trick/twenty_nine/marriage_manager.h"
#include "games/trick/twenty_nine/player_and_ai.h"
#include "games/trick/twenty_nine/resume_gameplay_manager.h"
#include "games/trick/twenty_nine/rules/round_scoring.h"
#include "games/trick/twenty_nine/score_cards_controller.h"
#include "games/trick/twenty_nine/table_links.h"
#include "games/trick/twenty_nine/team_points_ui_manager.h"
#include "games/trick/twenty_nine/trump_manager.h"
#include "games/trick/twenty_nine/twenty_nine_audio_clips.h"
#include "games/trick/twenty_nine/ui_manager.h"
#include "shell/services/ad_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/scene_handler.h"

namespace TwentyNine {
namespace {

// The count is static to the process, not a member of the table, so it survives the scene reload
// between two matches.
int& MatchCount() {
    static int count = 0;
    return count;
}

}  // namespace

int AutoplayMatchCount() {
    return MatchCount();
}

void ResetAutoplayMatchCount() {
    MatchCount() = 0;
}

// Calling this for a round that has already begun does nothing. A dismissed round is counted like
// any other, but it is not scored and does not bring an advert closer.
void RoundManager::InitRound(bool isGameDismissed) {
    GameData& d = gameManager->gameData;
    if (_isRestarting || _isMatchOver) return;
    // A fresh record carries the round count -1, which lets it pass here even in the RoundBegin
    // phase.
    if (d.currGameState == GameState::RoundBegin && d.currRoundCount != -1) return;
    d.currRoundCount += 1;
    if (!isGameDismissed) {
        // The table's first call closes no round and is not counted. The calls after it bring the
        // count to 1, 2 and 3, and the third asks for the advert and starts again from 0.
        if (!_isInitialRound) adRoundCount += 1;
        engine::Log::Info(engine::Cat("_adRoundCount = ", adRoundCount));
        // The match's last round ends on the result panel, which asks for its own advert: one
        // here would open over it.
        const bool endsMatch = d.currRoundCount != 0 && ScoreRound(d).isMatchOver;
        if (adRoundCount >= 3 && !endsMatch) {
            adRoundCount = 0;
            ++_interstitialsAsked;
            // After a single hand the advert waits for its result banner to go.
            const float delay = d.IsSingleHand() ? singleHandResultSeconds + 0.7f : 0.0f;
            engine::Log::Info(engine::Cat("__InterstitialAdShow: Single hand player index = ",
                                          d.singleHandPlayerIndex));
            engine::Log::Info(engine::Cat("__InterstitialAdShow: Delay to show ad = ", delay));
            Invoke(
                [] {
                    // Adverts are optional at a table: without the manager there is none.
                    if (Commons::AdManager* ads = Commons::AdManager::Instance.get()) {
                        ads->ShowInterstitialAd();
                    } else {
                        engine::Log::Info("__InterstitialAdShow: no advert manager");
                    }
                },
                delay);
        }
    }
    // Any count but 0 means that a round lies behind and has to be closed first; 0 is the opening
    // round, with nothing to score or reset.
    if (d.currRoundCount != 0) {
        RestartRound(isGameDismissed);
        // Set until the delayed deal in RestartRound clears it. OnMatchEnd has already set it if
        // the match ended.
        if (!_isMatchOver) _isRestarting = true;
    } else {
        SetDealerIndex();
        gameManager->deckManager->SetCards();
    }
    _isInitialRound = false;
}

// The opening round is dealt by seat 3. On the way through RestartRound the dealer is moved by
// PrepareNextDeal instead, so this is not called there.
void RoundManager::SetDealerIndex() {
    GameData& d = gameManager->gameData;
    d.dealerIndex = d.currRoundCount <= 0 ? 3 : NextDealerIndex(d);
    engine::Log::Info(engine::Cat("dealer index = ", d.dealerIndex));
}

// The new epoch comes first, so that callbacks of the old round are turned away, while the deal
// timer started at the end already belongs to the new one.
void RoundManager::RestartRound(bool isGameDismissed) {
    engine::Log::Info(engine::Cat("__RestartRound: isGameDismissed = ", isGameDismissed));
    // Whatever the old round still had under way no longer counts.
    gameManager->StartNewRoundEpoch();
    // A dismissed round skips the scoring altogether. When scoring ends the match, the early
    // return keeps the final table as it is and starts no deal timer.
    if (!isGameDismissed && SetGameScore()) return;
    ResetAllData();
    gameManager->deckManager->SetModifiedDeck(gameManager->gameData.currRoundCount);
    // The flag is dropped before the phase is completed, so that InitRound is open again for
    // whatever the next phase does.
    gameManager->RoundLater(*this, nextDealDelay, [this] {
        _isRestarting = false;
        gameManager->OnStateComplete(GameState::RoundEnd);
    });
}

// Works out the score first and stores it with ApplyRoundScore, then shows the feedback. Returns
// true only when the match is over, which tells RestartRound to stop.
bool RoundManager::SetGameScore() {
    GameData& d = gameManager->gameData;
    const RoundScore s = ScoreRound(d);
    engine::Log::Info(
        engine::Cat("__CalculateScore: Single hand player index = ", d.singleHandPlayerIndex));
    engine::Log::Info(
        engine::Cat("__CalculateScore: Double player index = ", d.doubleRoundPlayerIndex));
    engine::Log::Info(
        engine::Cat("__CalculateScore: Redouble hand player index = ", d.redoubleRoundPlayerIndex));
    if (!d.IsSingleHand()) {
        // A redouble is tested first, by its player index; only then does a stake of 2 name the
        // round a double.
        engine::Log::Info(d.redoubleRoundPlayerIndex != -1 ? "__CalculateScore: Is redouble round"
                          : RoundStake(d) == 2             ? "__CalculateScore: Is double round"
                                                           : "__CalculateScore: Is normal round");
    } else {
        // A lost single hand was shown as lost when its trick ended; only a made one shows here.
        if (s.declarer == 0 && !d.isSingleHandLost) {
            engine::Log::Info("__CalculateScore: Player 0 won single hand");
            gameManager->handManager->ShowSingleHandResult(true);
        }
        engine::Log::Info("__CalculateScore: Change score according to single hand");
    }
    engine::Log::Info(engine::Cat("__CalculateScore: Score change count = ", std::abs(s.change)));
    ApplyRoundScore(d, s);
    engine::Log::Info(engine::Cat("__CalculateScore: Finalized score = ", s.newScore));
    // A negative declarer means that nobody declared, so there is no result to show and the match
    // goes on.
    if (s.declarer < 0) return false;
    if (s.isClientTeam && s.isBidMade && d.bidWinnerIndex == 0) {
        engine::Log::Info(engine::Cat("__Achievements: Client team won and set trump = ",
                                      TNCardTypeName(d.trumpCardType)));
        engine::Log::Info(
            engine::Cat("__Achievements: is seventh card trump = ", d.isSeventhCardTrump));
    }
    // The round's feedback follows whether the declarer made it: a lost single hand is a
    // loss however many points its side took.
    lastRoundFeedbackMade = s.isBidMade;
    ShowTeamEmojis(*gameManager, s.isBidMade, s.isClientTeam, 25);
    if (ScoreCardsController* cards = gameManager->table.scoreCards.get())
        cards->UpdateScoreCards(s.newScore, !s.isClientTeam, s.isBidMade, nullptr);
    engine::Log::Info(engine::Cat("__CalculateScore: isGameOver = ", s.isMatchOver));
    // A match that ends goes to the end panel without a score clip. Otherwise the positive clip
    // needs the client team to be the declarer and to have made its bid.
    if (s.isMatchOver) {
        OnMatchEnd();
    } else {
        PlayClip(*gameManager, s.isClientTeam && s.isBidMade
                                   ? &AudioClipsHolder::mScoreUpdatePositive
                                   : &AudioClipsHolder::mScoreUpdateNegative);
    }
    return s.isMatchOver;
}

void RoundManager::OnMatchEnd() {
    // The end runs once, however the last round was closed.
    if (_isMatchOver) return;
    _isMatchOver = true;
    _isRestarting = true;
    const GameData& d = gameManager->gameData;
    // A finished match must not be offered for resuming, so its save goes before the end panel
    // opens.
    gameManager->resumeGameplayManager->ClearGameState();
    const int ours = d.clientTeamData.gameScoreCount;
    const int theirs = d.opponentTeamData.gameScoreCount;
    // A side wins by passing 5 or when the other falls below -5: 6 to 2 and 1 to -6 are both wins
    // for the client team, and 2 to 6 goes to the other side.
    const bool isWon = ours > 5 || theirs < -5;
    MatchCount() += 1;
    Commons::LogMatchResult("TwentyNine", MatchCount(), isWon ? "team0" : "team1",
                            {static_cast<double>(ours), static_cast<double>(theirs)});
    if (GameEndManager* end = gameManager->table.gameEnd.get()) end->ShowEndPanel(ours, theirs);
    if (Commons::AutoplaySeat::IsOn()) {
        // The end panel shows a while, then autoplay presses play again.
        engine::Handle<GameManager> game = gameManager;
        // The game is held by handle because the table may be gone when the delay runs out; the
        // call then does nothing. The choice is done once a scene change is under way, or when
        // there is no scene handler to make one.
        Invoke(
            [game] {
                Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get();
                if (!seat || !game) return;
                engine::Handle<engine::SceneObject> button = game->table.playAgainButton;
                Commons::AutoplayChoice choice;
                choice.phase = "match end";
                choice.choice = "play again";
                choice.actions.push_back(Commons::AutoplayAction::Tap(SettledTarget(button)));
                choice.done = [] {
                    Commons::SceneHandler* h = Commons::SceneHandler::mInstance.get();
                    return !h || h->mIsChangingScenes;
                };
                choice.byHandler = [] {
                    if (Commons::SceneHandler* h = Commons::SceneHandler::mInstance.get()) {
                        h->ReloadCurrentScene();
                    }
                };
                seat->Play(std::move(choice));
            },
            playAgainDelay);
    }
}

// Clears the managers, the seats and the table's displays before the record, and saves last, so
// the stored match is the cleared one. Table parts reached through links may be absent and are
// skipped.
void RoundManager::ResetAllData() {
    gameManager->deckManager->ResetRoundData();
    gameManager->handManager->ResetRoundData();
    gameManager->challengeManager->ResetRoundData();
    gameManager->trumpManager->ResetRoundData();
    gameManager->marriageManager->isMarriageAnimationRunning = false;
    gameManager->lastHandManager->ToggleLastHandButton(false);
    for (PlayerAndAI* seat : gameManager->playerScripts) seat->ResetRoundData();
    if (GameAnimations* a = gameManager->table.gameAnimations.get()) a->HideTrumpCard();
    if (UIManager* ui = gameManager->table.uiManager.get()) ui->SetPlayerGlowState(-1);
    if (GameAnimations* a = gameManager->table.gameAnimations.get()) a->FadePeekIcon(false, true);
    if (TeamPointsUIManager* p = gameManager->table.teamPoints.get()) {
        p->ResetScoreTexts();
        p->HideRoundTypeText();
    }
    // Counts the round, moves the dealer, clears the round and stores the first deal as the
    // phase, so the save below resumes at the deal and never scores this round again.
    GameData& d = gameManager->gameData;
    // InitRound has already counted the new round and PrepareNextDeal counts it again, so one is
    // taken off first. After round 0 the count goes to 1 in InitRound, back to 0 here and to 1
    // again; without this step a round number would be skipped.
    d.currRoundCount -= 1;
    PrepareNextDeal(d);
    engine::Log::Info(engine::Cat("dealer index = ", d.dealerIndex));
    gameManager->resumeGameplayManager->SaveGameState();
}

}  // namespace TwentyNine
