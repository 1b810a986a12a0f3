// Trick play: one trick at a time, the seats asked in play order, every played card checked
// against its seat's hand and recorded, the winner decided and the points booked to its team.
#pragma once

#include <vector>

#include "engine/object.h"
#include "games/trick/twenty_nine/rules/game_data.h"

namespace TwentyNine {

class GameManager;

class HandManager : public engine::Component {
public:
    GameManager* gameManager = nullptr;
    float playedCardAnimSeconds = 0.35f;
    float handWinAnimDelay = 0.5f;
    float handWinAnimSeconds = 0.6f;
    float winPointsAnimSeconds = 0.8f;
    float lastHandEndDelay = 0.8f;
    float singleHandResultSeconds = 2.0f;

    CardList currBoardPlayedCards;
    CardList playedCards;
    std::vector<int> handSequence;
    std::vector<HandData> prevHandsDataList;
    HandData currentHand;
    int singleHandResults[2] = {0, 0};  // lost, won
    int overTrumps = 0;                 // over-trump effects shown

    void InitHand();
    void SetPlayedCardFromPlayer(const TwentyNineCard& card, int seqIndex, int playerIndex);
    void OnPlayedCardsAnimationComplete(int seqIndex);
    void DeclareWinner();
    void OnWinnerDeclarationActionEnd(bool isWinAnimationCall);
    void OnHandEnd();
    void ShowSingleHandResult(bool isWon);
    void ResetRoundData();

private:
    void AskSeat(int seqIndex);
    void LogHandSequence() const;
    void OverTrumpEffect(int playerIndex);
    int _playedHandCount = 0;
    bool _isCardWinAnimationComplete = false;
    bool _isWinPointsAnimationComplete = false;
};

}  // namespace TwentyNine
