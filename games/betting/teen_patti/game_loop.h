// The turns of a match: who acts next, the round ends that raise the stake and force blind
// seats to see, each move's payment into the pot, and the side show.
#pragma once

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/transform.h"
#include "games/betting/teen_patti/player_and_ai.h"

namespace TeenPatti {

class ClientUIManager;

class GameLoop : public engine::Component {
public:
    GameManager* mGameManager = nullptr;
    ClientUIManager* mClientUIManager = nullptr;
    engine::Handle<engine::RectTransform> mTotalChipHolderTrans;
    float mSideShowDur = 1.5f;

    void InitGameLoop();
    void PackPlayerI(int playerIndex);
    // Position in the playing list of the seat after playerIndex's seat (0 after the last).
    int GetPlayerSideShowPlayerIndex(int playerIndex) const;
    void OnSideShowEnd(int player1Index, int player2Index);

    int handCount() const { return _handCount; }
    int roundCount() const { return _roundCount; }
    int turnCount() const { return _turnCount; }
    PlayerAndAI* currentPlayer() const { return _currTurnGivingPlayer; }
    bool isSideShowRunning() const { return _sideShowRunning; }
    // Chips the seat has put into this match's pot, its entry chips included.
    int PaidBy(int playerIndex) const { return _paid.PaidBy(playerIndex); }
    const MatchPayments& payments() const { return _paid; }

private:
    void MakePlayerGiveTurn();
    void OnPlayerTurnGive(TurnGiveWay turnGiveWay);
    void MakeNextPlayerGiveTurn();
    void OnRoundEnd();
    void InitSideShow(int player1Index, int player2Index);
    void DoSideShow(int player1Index, int player2Index);
    int PositionOf(int playerIndex) const;

    PlayerAndAI* _currTurnGivingPlayer = nullptr;
    int _dealerIndex = 0;
    int _currPlayerSeqIndex = 0;
    int _handCount = 0;
    int _roundCount = 0;
    int _turnCount = 0;
    // Where the acting seat stood when it moved, and whether it has left the match since.
    int _actingPosition = 0;
    bool _sideShowRunning = false;
    // Bumps with every request to a seat, so a late or second answer is dropped.
    int _requestToken = 0;
    MatchPayments _paid;
};

}  // namespace TeenPatti
