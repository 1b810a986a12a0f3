// The betting loop of one hand: the dealer and the blind seats, whose turn it is (always down
// through the seats still in the hand), each move applied to the board, the end of a betting
// round and the reveal of the next board cards, and the run-out when betting can no longer go on.
#pragma once

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "games/betting/poker/rules/betting_rules.h"

namespace Poker {

class GameManager;
class PlayerAndAI;

class GameLoop : public engine::Component {
public:
    GameManager* mGameManager = nullptr;
    engine::Handle<engine::RectTransform> mTotalChipHolderTrans;
    engine::Handle<engine::RectTransform> mDealerBadgeTrans;
    engine::Vec2 mDealerOffsetPos{50, 50};
    int mRoundCount = 0;

    void OnMatchInit();
    void SetDealer(int dealerIndex);
    int GetBigOrSmallBlindPlayerIndex(bool isBigBlind) const;
    void TakeChipFromPlayer(int chipAmount, int playerIndex);
    void MakePlayerGiveTurn();
    void OnPlayerTurnGive(TurnGiveWay turnGiveWay);
    void MakeNextPlayerGiveTurn(float delay);
    void FoldPlayerI(int playerIndex);
    int GetCurrentPlayerBetAmount() const;
    bool HasRoundEnded() const;
    void OnRoundEnd();

    int dealerIndex() const { return _dealerIndex; }
    const PlayerAndAI* currentSeat() const { return _currTurnGivingPlayer; }
    int turnsGiven() const { return _turnsGiven; }
    int turnsAnswered() const { return _turnsAnswered; }
    bool didAllPlayersGoAllIn() const { return _didAllPlayersGoAllIn; }

private:
    int SeatCount() const;

    PlayerAndAI* _currTurnGivingPlayer = nullptr;
    int _dealerIndex = 1;
    int _currPlayerSeqIndex = 0;
    int _handCount = 0;
    bool _didAllPlayersGoAllIn = false;
    int _turnsGiven = 0;
    int _turnsAnswered = 0;
};

}  // namespace Poker
