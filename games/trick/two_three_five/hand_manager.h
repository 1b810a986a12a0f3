// The ten tricks of a round: the order of play from the leader, one card asked of each seat in
// turn, each card's flight to the table, the winner by the rules, the trick's flight to the
// winner, and the round's end after the tenth.
#pragma once

#include <functional>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "games/trick/two_three_five/card_pair.h"

namespace TwoThreeFive {

class GameManager;
class PlayerAndAI;
class UIManager;

class HandManager : public engine::Component {
public:
    std::vector<PlayerAndAI*> mPlayerAndAis;
    GameManager* mGameManager = nullptr;
    UIManager* mUIManager = nullptr;
    Hand mPrevTrickCards;
    std::vector<engine::Handle<engine::RectTransform>> mCurrTrickCardTransforms;
    std::vector<CardPtr> mCurrTrickCards;
    static constexpr int MaxTrickCount = kMaxTrickCount;

    void InitHand();
    void InitTrick();
    void SetTrickSequence();
    void GetCardFromCurrentPlayer();
    void SetCardFromPlayer(const CardPair& card, int playerIndex);
    void OnTrickEnd();
    void OnHandEnd();
    int GetNextPlayer(int playerIndex) const { return TwoThreeFive::GetNextPlayer(playerIndex); }
    int GetWinnerIndex(const Hand& playedCards) const;

    Hand CurrTrickHand() const;
    const std::vector<int>& trickPlayerSequence() const { return _trickPlayerSequence; }
    int trickCompleteCount() const { return _trickCompleteCount; }
    int prevTrickWinner() const { return _prevTrickWinner; }

    // Test hooks: a card as it joins the trick (before the seat's hand loses it), and a trick's
    // end once its winner is known.
    static inline std::function<void(HandManager&, int seat, const CardPair&)> onCardPlayed;
    static inline std::function<void(HandManager&, int winner)> onTrickEnd;

private:
    std::vector<int> _trickPlayerSequence;
    int _trickCompleteCount = 0;
    int _prevTrickWinner = -1;
    int _currTrickSeqPlayerIndex = 0;
};

}  // namespace TwoThreeFive
