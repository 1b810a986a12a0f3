// The human's seat: relays his controls' buttons to the turn loop, turns his cards up when he
// sees them, and hands his pending choices to the autoplay bot when it plays for him.
#pragma once

#include "games/betting/teen_patti/player_and_ai.h"

namespace TeenPatti {

class ClientUIManager;

class Player : public PlayerAndAI {
public:
    ClientUIManager* mClientUIManager = nullptr;

    void SetCards(const CardViews& cardTransforms, const Hand& cards) override;
    void OnPlayerTurn(TurnCallback callback) override;
    void OnSideShowChallenged(int challengerIndex, AnswerCallback callback) override;
    void ChangeCardVisibilityStatus() override;
    void ShowCards(float showDur) override;
    void OnPlayerPack() override;
    void OnRoundRestart() override;

    void OnSideShowPanelOptionClick(bool isAccepted);
    void OnCallButtonClick(int chipAmountMultiplier);
    void SendPlayerTurn(TurnGiveWay turnGiveWay);

    bool HasTurn() const { return static_cast<bool>(_playerTurnCallback); }
    bool IsAskedForSideShow() const { return static_cast<bool>(_sideShowChallengeCallback); }

    // Autoplay: chooses what is pending (the refill panel, a side-show answer, the turn) as
    // the bot would, and presses the controls that make the choice.
    void PlayForHuman();
    void AskAutoplay();

private:
    TurnCallback _playerTurnCallback;
    AnswerCallback _sideShowChallengeCallback;
    bool _cardsFaceUp = false;
    // What autoplay has paid this match and may pay, as a bot keeps it.
    int _autoplayPaid = 0;
    int _autoplayBudget = 0;
    // Requests so far, and the last each autoplay answered, so that a request asked twice is
    // answered once.
    int _turnSerial = 0;
    int _sideShowAsks = 0;
    int _autoplayTurnStage = -1;
    int _autoplaySideShow = -1;
    int _autoplayRefill = -1;
};

}  // namespace TeenPatti
