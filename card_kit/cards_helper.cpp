/*
 * Creates a 52-card deck as records and as visuals, and finds a view's position in a list. Both
 * deck methods walk the suits and values in the same order, so entry k of either list stands for
 * the same card.
 */
#include "card_kit/cards_helper.h"

#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"

namespace Commons {

CardList CardsHelper::GetCards() {
    CardList cards;
    cards.reserve(52);
    for (int suit = 0; suit < 4; ++suit) {
        for (int value = 2; value <= 14; ++value) {
            cards.push_back(std::make_shared<Card>(static_cast<CardType>(suit), value));
        }
    }
    return cards;
}

CardVisualList CardsHelper::GetDeckVisual(bool isCardsActive, bool isCardsStacked) const {
    CardVisualList visuals;
    if (!cardBuilder) {
        engine::Log::Error("CardsHelper.GetDeckVisual: no card builder");
        return visuals;
    }
    engine::Vec2 gap{0, 0};
    if (isCardsStacked) {
        if (cardAnimation) {
            gap = {cardAnimation->cardXGap, cardAnimation->cardYGap};
        } else {
            engine::Log::Error("CardsHelper.GetDeckVisual: no card animator for the stacking gap");
        }
    }
    visuals.reserve(52);
    engine::Vec2 offset{0, 0};
    for (int suit = 0; suit < 4; ++suit) {
        for (int value = 2; value <= 14; ++value) {
            engine::RectTransform* card =
                cardBuilder->GetCardVisual(static_cast<CardType>(suit), value);
            // One failed visual drops the whole list, so the caller gets 52 entries or none.
            if (!card) return {};
            card->gameObject().SetActive(isCardsActive);
            // Adds to the position the builder gave. Each card moves one full gap further, so a
            // gap of 2 puts the last card 102 away.
            card->anchoredPosition += offset;
            visuals.emplace_back(card);
            offset += gap;
        }
    }
    return visuals;
}

int IndexOfVisual(const CardVisualList& views, const engine::RectTransform* view) {
    // Without this check, no view would match an entry whose handle is empty.
    if (!view) return -1;
    for (std::size_t i = 0; i < views.size(); ++i) {
        if (views[i].get() == view) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace Commons
