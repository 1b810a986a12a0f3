// The table's card motion: the deck's shuffle before the deal, and a played card's flight from
// its seat to that seat's place in the middle of the table.
#pragma once

#include <functional>
#include <vector>

#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/handle.h"
#include "engine/object.h"

namespace Bhabhi {

class GameAnimations : public engine::Component {
public:
    engine::Handle<Commons::CardBuilder> cardBuilder;
    engine::Handle<Commons::CardsAnimation> cardsAnimation;
    // Per seat, in seat order: where its played card lies.
    std::vector<engine::Handle<engine::RectTransform>> playerPlayedCardsPositionTransforms;
    // The face-up turn of a bot's played card.
    float playedCardRotationDur = 0.3f;

    void RemapReferences(const engine::CloneMap& map) override;

    // The sideways shuffle, shown on the views alone; callback once when it ends.
    void CardShuffleAnimation(const Commons::CardVisualList& deckTrans,
                              std::function<void()> callback);
    // Flies the card to the seat's place; callback(i) when it lands.
    void PlayerPlayedCardsAnimation(engine::RectTransform& card, int i, int playerIndex,
                                    std::function<void(int)> callback);
};

}  // namespace Bhabhi
