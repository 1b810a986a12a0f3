// One Gin Rummy card: the kit's suit and value turned into this game's own record, with the ace
// counted low and the deadwood points a card is worth.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "card_kit/card.h"

namespace GinRummy {

enum class GrCardType : int { SPADE = 0, HEART = 1, CLUB = 2, DIAMOND = 3, NONE = -1 };
enum class CardHolder : int { DISCARDED_DECK = 0, HIDDEN_DECK = 1, PLAYER = 2, AI = 3 };
enum class ComboType : int { NOT_CORRECT = 0, SET = 1, SEQUENCE = 2 };

const char* GrCardTypeName(GrCardType type);
const char* ComboTypeName(ComboType type);

// A reference type: hands, piles and groups share the same records and tell them apart by
// identity, never by suit and value.
class GinRummyCard : public Commons::ICard {
public:
    // kitValue is 2 to 14; 14 (the ace) becomes 1.
    GinRummyCard(Commons::CardType type, int kitValue);

    Commons::CardType CardType;
    GinRummy::GrCardType GrCardType;
    GinRummy::CardHolder CardHolder = GinRummy::CardHolder::HIDDEN_DECK;
    int DeckIndex = 0;
    int GroupIndex = 0;
    int Value = 0;
    int Point = 0;

    Commons::CardType cardType() const override { return CardType; }
    void SetCardType(Commons::CardType type) override;
    int value() const override { return Value; }
    void SetValue(int value) override;

    // For log lines: "Spade SPADE 12".
    std::string ToString() const;
};

using CardPtr = std::shared_ptr<GinRummyCard>;
using CardGroup = std::vector<CardPtr>;
using Arrangement = std::vector<CardGroup>;

// A uniform integer in [0, n): the rules' only randomness, handed in by the table.
using RandomBelow = std::function<int(int n)>;

// Takes the lines a rule writes to show which way it went; the table hands it the log. An empty
// one writes nothing.
using RuleLog = std::function<void(std::string_view)>;

int GetCardPoints(int value);

// A card made the way the table makes its deck (tests and fixtures): value 1 to 13, ace low.
CardPtr MakeCard(GrCardType suit, int value);

}  // namespace GinRummy
