// Teen Patti's own card record: a suit and a value copied from the kit's cards; seats keep their
// own copies, so evaluating (which sorts) never disturbs the deck.
#pragma once

#include <memory>
#include <vector>

#include "card_kit/card.h"

namespace TeenPatti {

using Commons::CardType;

class TeenPattiCard : public Commons::ICard {
public:
    TeenPattiCard(CardType cardType, int value) : _cardType(cardType), _value(value) {}
    CardType cardType() const override { return _cardType; }
    void SetCardType(CardType type) override { _cardType = type; }
    // 2 to 10, 11 jack, 12 queen, 13 king, 14 ace.
    int value() const override { return _value; }
    void SetValue(int value) override { _value = value; }

private:
    CardType _cardType;
    int _value;
};

using CardPtr = std::shared_ptr<TeenPattiCard>;
using Hand = std::vector<CardPtr>;

inline CardPtr MakeCard(CardType type, int value) {
    return std::make_shared<TeenPattiCard>(type, value);
}
// A copy of every card of the hand, so the caller's list keeps its order.
inline Hand CopyHand(const Hand& hand) {
    Hand out;
    out.reserve(hand.size());
    for (const CardPtr& c : hand) out.push_back(c ? MakeCard(c->cardType(), c->value()) : nullptr);
    return out;
}

}  // namespace TeenPatti
