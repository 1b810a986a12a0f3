// The thirty-card deck of the table: built once from the kit's 52 cards (the sixes and lower and
// the minor sevens left out, the two sevens re-valued), shuffled each round with its animation,
// copied into the round's dealing list, and gathered back face down between rounds.
#pragma once

#include <functional>

#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "games/trick/two_three_five/card_pair.h"

namespace TwoThreeFive {

class DeckManager : public engine::Component {
public:
    // The game's cards in the current deck order.
    CardPairs _usingCardTransToScripts;
    // The round's dealing list; the deal takes cards from its front.
    CardPairs _currRoundUsingCardTransToScripts;
    Commons::CardVisualList _usingCardTransforms;
    std::vector<CardPtr> _usingCards;
    engine::Handle<Commons::CardsHelper> mCardsHelper;
    engine::Handle<Commons::CardsAnimation> mCardsAnimation;

    void SetGameDeck();
    // Shuffles the deck order, runs the shuffle on the views and calls callback when it ends.
    void ShuffleDeck(std::function<void()> callback);
    void SetCurrRoundDeck();
    const CardPairs& GetCurrRoundDeck() const { return _currRoundUsingCardTransToScripts; }
    // Every view back on the deck's place face down, its tap handlers dropped; callback 0.3 s on.
    void ResetDeck(std::function<void()> callback);
    // Destroys the views and builds the deck anew: a round that could not be dealt starts over
    // from cards nobody holds.
    void RebuildDeck();

private:
    engine::Handle<engine::AudioSource> _shuffleSource;
};

}  // namespace TwoThreeFive
