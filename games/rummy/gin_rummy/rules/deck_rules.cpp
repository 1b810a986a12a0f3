/*
 * Builds the deck in a fixed, unshuffled order and picks the up-card's index.
 */
#include "games/rummy/gin_rummy/rules/deck_rules.h"

namespace GinRummy {

CardGroup MakeDeck(int deckIndex) {
    CardGroup deck;
    for (int s = 0; s < 4; ++s) {
        for (int v = 2; v <= 14; ++v) {
            deck.push_back(std::make_shared<GinRummyCard>(static_cast<Commons::CardType>(s), v));
            deck.back()->DeckIndex = deckIndex;
        }
    }
    return deck;
}

int UpCardIndex(int stockSize, const RandomBelow& random) {
    if (stockSize < 2) return -1;
    // random gives 0 to stockSize - 2 and the 1 skips the top: 32 cards give 1 to 31.
    return 1 + random(stockSize - 1);
}

}  // namespace GinRummy
