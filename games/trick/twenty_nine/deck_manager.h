// The 32-card deck: built fresh, gathered and reshuffled every round, arranged for a planned good
// hand for the human where the rules say, and split per seat before the first deal.
#pragma once

#include "engine/object.h"
#include "games/trick/twenty_nine/rules/game_data.h"

namespace TwentyNine {

class GameManager;

class DeckManager : public engine::Component {
public:
    GameManager* gameManager = nullptr;
    CardList playingCards;  // index 0 is the top, the first card dealt

    void SetCards();
    void SetModifiedDeck(int roundCount);
    void ResetRoundData();
    void GroupPlayerCards();
    // A round resumed between its two deals: the deck left is the rest of the split the record
    // holds, in the second deal's order.
    void OrderForSecondDeal();

private:
    // One of the planned good hands for the human.
    CardList GoodCardsForClientPlayer();
};

}  // namespace TwentyNine
