// The table's deck maker and its two questions to the rules: who plays the next hand, and
// which card of a hand is winning it. It keeps no round state.
#pragma once

#include <vector>

#include "card_kit/cards_helper.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "games/shedding/bhabhi/rules/bhabhi_card.h"

namespace Bhabhi {

class GameManager;

class GameLogic : public engine::Component {
public:
    engine::Handle<Commons::CardsHelper> cardsHelper;
    engine::Handle<GameManager> gameManager;

    void RemapReferences(const engine::CloneMap& map) override;

    // Replaces both lists by a new deck of 52 stacked views and their records, shuffled
    // together twice.
    void SetDeck(Commons::CardVisualList& deckTrans, Hand& deck);
    std::vector<int> GetCurrentHandSequence(const std::vector<int>& playerRankings,
                                            int aceOfSpadesHolderIndex, int handWinnerIndex) const;
    int GetWinningCardIndex(const Hand& playedCards) const;
};

}  // namespace Bhabhi
