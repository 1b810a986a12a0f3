// Indian Rummy is played with two 52-card decks and four printed jokers. One card of the stock
// is turned up as the wild joker and every other card of its value becomes a joker too. Each
// seat holds 13 cards, draws one and discards one per turn, and arranges its cards into groups:
// sequences of one suit and sets of one value. A hand needs a pure sequence (the first life) and
// a second sequence before its sets count; the seat whose 13 cards score 0 declares and wins.
//
// This file is the card record; the meld tests are in utilities.h, the classification of a
// group, the life rule and the score in combo_rules.h.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "card_kit/card.h"

namespace IndianRummy {

enum class IrCardType { NONE = -1, SPADE = 0, HEART = 1, CLUB = 2, DIAMOND = 3, JOKER = 4 };
enum class CardHolder { DISCARDED_DECK = 0, HIDDEN_DECK = 1, PLAYER = 2, AI = 3 };

std::string IrCardTypeName(IrCardType type);

class IndianRummyCard : public Commons::ICard {
public:
    // A kit value of 14 is the ace, kept as 1 here.
    IndianRummyCard(IndianRummy::IrCardType type, int kitValue);

    Commons::CardType cardType() const override { return CardType; }
    void SetCardType(Commons::CardType type) override { CardType = type; }
    int value() const override { return Value; }
    void SetValue(int value) override { Value = value; }

    // The wild card's value turns a card into a joker; its suits stay.
    void SetCardAsJoker();
    static int GetCardPoints(int value);
    std::string ToString() const;

    Commons::CardType CardType = Commons::CardType::Spade;
    IndianRummy::IrCardType IrCardType = IndianRummy::IrCardType::NONE;
    IndianRummy::CardHolder CardHolder = IndianRummy::CardHolder::HIDDEN_DECK;
    int DeckIndex = 0;
    int GroupIndex = 0;
    int Value = 0;
    int Point = 0;
    bool IsJokerCard = false;
};

// Cards are told apart by identity: the two decks' copies of a card are two cards.
using CardPtr = std::shared_ptr<IndianRummyCard>;
using CardList = std::vector<CardPtr>;
using CardGroups = std::vector<CardList>;

// A uniform integer in [0, n): the rules' only randomness, handed in by the table.
using RandomBelow = std::function<int(int n)>;

// Takes the lines a rule writes to show which way it went; the table hands it the log. An empty
// one writes nothing.
using RuleLog = std::function<void(std::string_view)>;

CardPtr MakeCard(IrCardType type, int kitValue);
// A printed joker: suit JOKER, value 0.
CardPtr MakePrintedJoker();
bool Contains(const CardList& cards, const IndianRummyCard* card);
inline bool Contains(const CardList& cards, const CardPtr& card) {
    return Contains(cards, card.get());
}

}  // namespace IndianRummy
