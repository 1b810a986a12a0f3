// The human's seat: its turn opens the table controls and waits, with no time limit, for a
// press; each press answers through SendPlayerTurn. On autoplay the seat's bot presses for it.
#pragma once

#include "games/betting/poker/player_and_ai.h"

namespace Poker {

class ClientUIManager;

class Player : public PlayerAndAI {
public:
    ClientUIManager* mClientUIManager = nullptr;

    void SetCards(const CardViews& cardTransforms, const Cards& cards) override;
    void OnPlayerTurn(TurnCallback callback) override;
    void OnMatchRestart() override;
    void OnMatchInit();

    void OnCallButtonClick() { SendPlayerTurn(TurnGiveWay::CALL); }
    void OnCheckButtonClick() { SendPlayerTurn(TurnGiveWay::CHECK); }
    void DoRaiseAmount(int raiseAmount);
    void OnFoldButtonClick();
    void SendPlayerTurn(TurnGiveWay turnGiveWay);
    bool IsInTurn() const override { return static_cast<bool>(_playerTurnCallback); }

    // Autoplay: the bot's choice for this seat, pressed on the table's controls.
    void PlayForHuman();
    void AskAutoplay();
    // The strength bar's estimate arrived: a turn waiting on it is played.
    void OnWinProbability();

private:
    TurnCallback _playerTurnCallback;
    int _autoplayInitChips = 0;
    int _autoplayGiven = 0;
    int _autoplayBluff = 0;
    int _autoplayPrevWin = -1;
    // Turns so far, and the last autoplay answered, so that a turn asked twice is answered
    // once; likewise the refill panel's openings.
    int _turnSerial = 0;
    int _autoplayTurn = -1;
    int _autoplayRefill = -1;
    bool _isAutoplayWaitingOnEstimate = false;
};

}  // namespace Poker
