// Solitaire, one card turned at a time. All 52 cards are shuffled; seven piles get one to seven
// cards with only the last face up, and the other 24 make the stock. A pile is built down in
// alternating colours and an empty pile takes only a king; a foundation is built up by suit from
// the ace, and a card never leaves it. Tapping the stock turns its next card onto the waste; once
// every card is turned, the next tap turns the whole waste back into the stock in the same order,
// as often as you like. Only the waste's top card and the face-up cards of the piles move (a pile
// card takes every card above it along). Waste to a pile scores 5, any card to a foundation 10;
// an undo puts back the score from before the move. The game is won with all four foundations
// full and lost when no move is left.
//
// Cards are numbers 0 to 51 (suit * 13 + value - 1, suits in the kit's order); each is one
// physical card, so a number is also the card's identity.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "card_kit/card.h"

namespace Solitaire {

using Commons::CardType;

inline constexpr int kPileCount = 7;
inline constexpr int kFoundationCount = 4;
inline constexpr int kCardCount = 52;
inline constexpr int kStockAfterDeal = 24;
inline constexpr int kWastePoints = 5;
inline constexpr int kFoundationPoints = 10;

// Where a card lies. DECK: in the stock, or in the waste below its top card.
enum class CardHolder { DECK = 0, DRAW_PILE = 1, STACK = 2, SLOT = 3, NONE = 4 };
const char* CardHolderName(CardHolder holder);

// A card as the table's record of it: the ace is 1 (the kit's 14), the king 13.
class SolitaireCard final : public Commons::ICard {
public:
    SolitaireCard(CardType cardType, int value);
    explicit SolitaireCard(int id);

    CardType cardType() const override { return _cardType; }
    void SetCardType(CardType cardType) override { _cardType = cardType; }
    int value() const override { return _value; }
    void SetValue(int value) override { _value = value; }
    bool IsRedSuit() const {
        return _cardType == CardType::Heart || _cardType == CardType::Diamond;
    }
    int id() const;
    // "Heart 1" for the ace of hearts; for log lines.
    std::string ToString() const;

private:
    CardType _cardType;
    int _value;
};

inline int CardId(CardType suit, int value) {
    return static_cast<int>(suit) * 13 + value - 1;
}
inline CardType SuitOf(int id) {
    return static_cast<CardType>(id / 13);
}
inline int ValueOf(int id) {
    return id % 13 + 1;
}
inline bool IsRed(int id) {
    const CardType s = SuitOf(id);
    return s == CardType::Heart || s == CardType::Diamond;
}
std::string CardName(int id);

struct PileCard {
    int card = 0;
    bool faceUp = false;
    friend bool operator==(const PileCard&, const PileCard&) = default;
};

// The whole table: piles bottom card first, foundations bottom first, and the stock list, whose
// first wasteCount entries are the waste (its last one the top) and the rest the stock proper.
struct Board {
    std::array<std::vector<PileCard>, kPileCount> piles;
    std::array<std::vector<int>, kFoundationCount> foundations;
    std::vector<int> stock;
    int wasteCount = 0;
    int score = 0;
    friend bool operator==(const Board&, const Board&) = default;

    std::optional<int> WasteTop() const;
    bool StockEmpty() const { return wasteCount >= static_cast<int>(stock.size()); }
};

// A deck order drawn as the kit shuffles: for i from 0 to 51, j a draw from 0 to i and entries i
// and j swapped. From a seed, so one seed gives one deal.
std::vector<int> ShuffledDeck(std::uint64_t seed);
// Pile i takes i + 1 cards from the front of the order, its last face up; the rest is the stock.
Board Deal(const std::vector<int>& order);

bool PileAccepts(const Board& b, int pile, int card);
bool FoundationAccepts(const Board& b, int foundation, int card);
// The first foundation from 0 that accepts the card; -1 when none does.
int FirstFoundationFor(const Board& b, int card);
// The first pile from 0, other than except, that accepts the card; -1 when none does.
int FirstPileFor(const Board& b, int card, int except);

// One move of the player.
struct Move {
    enum class Kind { StockTap, ToPile, ToFoundation };
    Kind kind = Kind::StockTap;
    // The source: the waste's top (fromPile -1) or pile fromPile from depth (its index).
    int fromPile = -1;
    int depth = 0;
    int to = -1;  // the target pile or foundation
    friend bool operator==(const Move&, const Move&) = default;
};
std::string ToString(const Move& m);

// The card a move picks up, or -1 (a stock tap, or a source with nothing there).
int MovedCard(const Board& b, const Move& m);
// Whether the rules allow the move on this board.
bool IsLegal(const Board& b, const Move& m);

// An undo record: what moved, where from and to, and what the board needs to go back.
struct MoveData {
    std::vector<int> cards;  // bottom first; empty for a stock tap
    CardHolder currCardHolder = CardHolder::DECK;
    CardHolder prevCardHolder = CardHolder::DECK;
    // A stock tap: the waste's count before it; a waste card: its index in the stock list; a
    // pile card: the pile.
    int prevCardHolderIndex = 0;
    int prevScoreCount = 0;
    // The move left a face-down card last on its pile, which was turned up.
    bool wasStackLastCardHidden = false;
    std::string ToJson() const;
};

// Carries out a legal move and returns its record; none (and the board unchanged) when the move
// is not legal.
std::optional<MoveData> Apply(Board& b, const Move& m);
// Takes back the move a record was made for, when it was the last one made.
void Undo(Board& b, const MoveData& d);

// A found move: the card, its target and the kind (SLOT or STACK); card -1 is no move.
struct FoundMove {
    int card = -1;
    int index = -1;
    CardHolder kind = CardHolder::DECK;
    bool fromStock = false;  // the card lies in the stock list below the waste's top
    Move move;               // the move itself, when the card is a pile card or the waste's top
    bool IsNone() const { return card < 0; }
};

// A small generator for the hint's draw among equal moves.
class HintRng {
public:
    explicit HintRng(std::uint64_t seed) : _s(seed) {}
    int Next(int maxExclusive);

private:
    std::uint64_t _s;
};

// Progress is a face-down card turned up, a card put on a foundation, or a card of the stock
// list brought into play (the stock reaches any of them by turning). The other moves change
// nothing lasting: a run lifted off a face-up card onto the equal card of another pile, or a
// pile without face-down cards moved whole onto another pile. They count only where a chain of
// them leads to progress; a king at a pile's bottom going to an empty pile never counts.

// The move a hint shows: a foundation move from a pile's end or the waste first, else one of the
// pile and waste moves that make progress at random, else a card of the stock that would move,
// else the first move of the shortest chain that leads to progress; none only when the verdict
// below finds no move.
FoundMove GetOptimalCardMove(const Board& b, HintRng& rng);
// Whether some sequence of moves makes progress.
bool IsThereAnyCardMove(const Board& b);
// The first move of the shortest chain of moves that change nothing lasting after which progress
// can be made; none when progress needs no such move, or when no chain leads to it.
std::optional<Move> StepTowardsProgress(const Board& b);

// No face-down card is left in any pile.
bool CanAutoComplete(const Board& b);
// The auto-complete order: every pile card (pile 0 first, bottom up), then the stock list, by
// value from the ace up, equal values keeping that order.
std::vector<int> AutoCompleteOrder(const Board& b);
bool AllFoundationsFull(const Board& b);

// Where a card lies: its holder, and its pile and depth (STACK), its foundation (SLOT) or its
// index in the stock list (DECK, DRAW_PILE).
struct Place {
    CardHolder holder = CardHolder::NONE;
    int index = -1;
    int depth = -1;
};
Place Locate(const Board& b, int card);

// Every card once: the 52 cards each in exactly one place.
bool EveryCardOnce(const Board& b);

// "hh:mm:ss"; the hours count on past 24.
std::string ClockText(long long seconds);

}  // namespace Solitaire
