/*
 * Runs two question rounds as chains of callbacks: double and re-double, then the single-hand
 * offer. A seat is asked through its Do...OrPass method, and its answer comes back to the matching
 * On... method, which asks the next seat or ends the phase through OnStateComplete. Option 0
 * accepts and any other option passes. Answers count only while gameData is in the matching state,
 * and the pass counters must be reset before each round of questions.
 */
#include "games/trick/twenty_nine/challenge_manager.h"

#include "engine/log.h"
#include "games/trick/twenty_nine/game_animations.h"
#include "games/trick/twenty_nine/game_manager.h"
#include "games/trick/twenty_nine/player_and_ai.h"
#include "games/trick/twenty_nine/rules/round_scoring.h"
#include "games/trick/twenty_nine/table_links.h"
#include "games/trick/twenty_nine/team_points_ui_manager.h"
#include "games/trick/twenty_nine/ui_manager.h"

namespace TwentyNine {

void ChallengeManager::ResetRoundData() {
    _singleHandPassCount = 0;
    _isDoubleSentToPartner = false;
}

void ChallengeManager::InitDoubleOrPass() {
    _isDoubleSentToPartner = false;
    // Captured by value below, since the question is put only after the delay.
    const int doubler = FirstDoublerSeat(gameManager->gameData.bidWinnerIndex);
    engine::Log::Info(engine::Cat("__OnDoubleRedouble: Doubler Index = ", doubler));
    gameManager->RoundLater(*this, doubleRedoubleCallDelay, [this, doubler] {
        gameManager->Seat(doubler)->DoDoubleOrPass(
            [this](int option, int seat) { OnDoubleOrPass(option, seat); });
    });
}

void ChallengeManager::OnDoubleOrPass(int optionIndex, int playerIndex) {
    // An answer that arrives after the phase has ended is dropped, so it can't complete the state
    // a second time.
    if (gameManager->gameData.currGameState != GameState::DoubleRedouble) return;
    engine::Log::Info(engine::Cat("__OnDoubleRedouble: OnDoubleOrPass, result = ", optionIndex));
    if (UIManager* ui = gameManager->table.uiManager.get()) ui->SetPlayerGlowState(-1);
    // A double ends the doubling questions at once: the partner isn't asked, and the bid winner
    // gets the re-double question after a delay.
    if (optionIndex == 0) {
        gameManager->gameData.doubleRoundPlayerIndex = playerIndex;
        TableLinks& t = gameManager->table;
        // Seats 0 and 2 form one team and 1 and 3 the other, so an even index means the human's
        // side.
        if (TeamPointsUIManager* p = t.teamPoints.get())
            p->SetRoundTypeText(playerIndex % 2 == 0, "2x");
        ShowSign(t.seats[static_cast<size_t>(playerIndex)].x2Sign.get(), true);
        ShowEmoji(*gameManager, Commons::Utilities::Emoji::LAUGH, playerIndex, 30);
        gameManager->RoundLater(*this, doubleRedoubleCallDelay, [this] { InitRedoubleOrPass(); });
        return;
    }
    // The first pass hands the question to the partner and the second ends the phase. If seat 1
    // passes, seat 3 is asked; if seat 3 passes too, the flag is already set and the state
    // completes without a re-double question.
    if (!_isDoubleSentToPartner) {
        const int partner = PartnerSeat(playerIndex);
        engine::Log::Info(engine::Cat("__OnDoubleRedouble: Player ", playerIndex,
                                      " passed, make partner ", partner, " bid"));
        // Set before the partner is asked, because the partner may answer within the call and
        // would otherwise count as the first to pass.
        _isDoubleSentToPartner = true;
        gameManager->Seat(partner)->DoDoubleOrPass(
            [this](int option, int seat) { OnDoubleOrPass(option, seat); });
        return;
    }
    gameManager->OnStateComplete(GameState::DoubleRedouble);
}

void ChallengeManager::InitRedoubleOrPass() {
    const int winner = gameManager->gameData.bidWinnerIndex;
    if (UIManager* ui = gameManager->table.uiManager.get()) ui->SetPlayerGlowState(winner);
    gameManager->RoundLater(*this, doubleRedoubleCallDelay, [this, winner] {
        gameManager->Seat(winner)->DoRedoubleOrPass(
            [this](int option, int seat) { OnRedoubleOrPass(option, seat); });
    });
}

// The answering seat is ignored: the question goes to the bid winner alone, so the index is read
// from gameData.
void ChallengeManager::OnRedoubleOrPass(int optionIndex, int) {
    if (gameManager->gameData.currGameState != GameState::DoubleRedouble) return;
    engine::Log::Info(engine::Cat("__OnDoubleRedouble: OnRedoubleOrPass, result = ", optionIndex));
    GameData& d = gameManager->gameData;
    TableLinks& t = gameManager->table;
    if (UIManager* ui = t.uiManager.get()) ui->SetPlayerGlowState(-1);
    if (optionIndex == 0) {
        d.redoubleRoundPlayerIndex = d.bidWinnerIndex;
        if (TeamPointsUIManager* p = t.teamPoints.get())
            p->SetRoundTypeText(d.bidWinnerIndex % 2 == 0, "4x");
        ShowSign(t.seats[static_cast<size_t>(d.bidWinnerIndex)].x4Sign.get(), true);
        ShowEmoji(*gameManager, Commons::Utilities::Emoji::LAUGH, d.bidWinnerIndex, 30);
    }
    // The double or re-double banner shows, and its end ends the phase.
    auto done = [this] { gameManager->OnStateComplete(GameState::DoubleRedouble); };
    if (GameAnimations* a = t.gameAnimations.get()) {
        // The first argument picks the double banner when true, so a pass (1) confirms the double
        // and an accepted re-double (0) shows the re-double banner.
        a->ShowDoubleRedoublePanel(optionIndex != 0, gameManager->RoundCallback<>(*this, done));
        return;
    }
    // Without the animations a plain timer takes the banner's place, so the phase still ends.
    gameManager->RoundLater(*this, doublePanelSeconds, done);
}

void ChallengeManager::InitSingleHandOrPass() {
    engine::Log::Info("__SingleHand: Init SIngle hand or pass");
    _singleHandPassCount = 0;
    // The question waits for the seventh-card trump display still up from the deal.
    GameAnimations* a = gameManager->table.gameAnimations.get();
    UIManager* ui = gameManager->table.uiManager.get();
    const bool displayUp = gameManager->gameData.isSeventhCardTrump && ui &&
                           ui->seventhTrumpPanelHolderCg &&
                           ui->seventhTrumpPanelHolderCg->gameObject().activeInHierarchy();
    engine::Log::Info(engine::Cat(
        "__SingleHand: seventhCardTrumpRevealHolderGo.activeInHierarchy = ", displayUp));
    // No display, or no animations to time it by, means the question comes without a wait.
    const float delay = displayUp && a ? a->seventhTrumpShowTime : 0;
    engine::Log::Info(engine::Cat("__SingleHand: delay = ", delay));
    for (int s = 0; s < kSeatCount; ++s) ShowCall(*gameManager, s, "");
    // Asking starts at seat 0 and goes up by one, which the pass count in OnSingleHandOrPass
    // relies on.
    gameManager->RoundLater(*this, delay, [this] { AskSingleHand(0); });
}

void ChallengeManager::AskSingleHand(int seat) {
    gameManager->Seat(seat)->DoSingleHandOrPass(
        [this, seat](int option) { OnSingleHandOrPass(seat, option); });
}

void ChallengeManager::OnSingleHandOrPass(int playerIndex, int optionIndex) {
    if (gameManager->gameData.currGameState != GameState::SingleHand) return;
    engine::Log::Info("__SingleHand: ");
    engine::Log::Info(engine::Cat("__SingleHand: ", playerIndex, " wants to do ", optionIndex));
    if (optionIndex != 0) {
        _singleHandPassCount += 1;
        // Passes one to three lead on to the next seat. The fourth comes from seat 3, so
        // playerIndex + 1 never goes beyond 3.
        if (_singleHandPassCount < 4) {
            engine::Log::Info("__SingleHand: continue to ask next player");
            AskSingleHand(playerIndex + 1);
            return;
        }
    } else {
        GameData& d = gameManager->gameData;
        d.singleHandPlayerIndex = playerIndex;
        // A single hand is played without a trump, so the bid winner's choice is cleared before
        // the state completes.
        d.trumpCardType = TNCardType::NONE;
        TableLinks& t = gameManager->table;
        if (TeamPointsUIManager* p = t.teamPoints.get()) p->InitScoreText(0, 28);
        if (d.bidWinnerIndex >= 0) {
            if (engine::Text* bidText =
                    t.seats[static_cast<size_t>(d.bidWinnerIndex)].bidText.get())
                bidText->text = d.bidWinnerIndex == playerIndex ? "28" : "1";
        }
        if (GameAnimations* a = t.gameAnimations.get()) {
            a->HideTrumpCard();
            a->TogglePanelForDuration(t.singleHandDeclarationPanel.get(), showDur);
        }
    }
    engine::Log::Info("__SingleHand: Single Hand Complete");
    gameManager->OnStateComplete(GameState::SingleHand);
}

}  // namespace TwentyNine
