// The discard pile: the cards of every hand that everyone followed, laid face down one on
// another with the card kit's stacking offsets.
#pragma once

#include <functional>

#include "card_kit/cards_helper.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"

namespace Bhabhi {

class CardStackManager : public engine::Component {
public:
    engine::Handle<Commons::CardsHelper> cardHelper;
    // The pile's parent on the table.
    engine::Handle<engine::RectTransform> cardStackHolderTrans;
    engine::Vec3 cardScale{2.5f, 2.5f, 2.5f};

    void RemapReferences(const engine::CloneMap& map) override;

    // Lays the views on the pile; callback 0.35 s later.
    void SetCardsInStack(const Commons::CardVisualList& cards, std::function<void()> callback);
    engine::Vec2 GetCurrentCardPosition() const;

    // Cards put on the pile this round.
    int cardCount() const { return _cardCount; }

private:
    int _cardCount = 0;
};

}  // namespace Bhabhi
