// Hand evaluation. Two measures live side by side:
// - the evaluation number (EvaluateCards, EvaluateSevenCards): one integer per hand, higher for
//   every better rank, from a rank's raw value (a card's value, a pair's, the sum of the five)
//   plus the rank's offset. Kickers do not enter it. The bots and the strength bar read it.
// - the hand strength (StandardStrength, BestHandStrength): the standard hold'em order, the rank
//   and then the ranked values compared in turn (the five-high straight the lowest straight).
//   It decides who wins: the head-to-head, the best five of seven and the pots.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "games/betting/poker/rules/poker_card.h"

namespace Poker {

enum class HandRank {
    HIGH_CARD = 0,
    PAIR = 1,
    TWO_PAIRS = 2,
    THREE_OF_A_KIND = 3,
    SEQUENCE = 4,
    FLUSH = 5,
    FULL_HOUSE = 6,
    FOUR_OF_A_KIND = 7,
    COLOR_SEQUENCE = 8,
    ROYAL_FLUSH = 9,
};
inline constexpr int kHandRankCount = 10;

enum class HandWinner { PLAYER1 = 0, PLAYER2 = 1, DRAW = 2 };

struct Evaluation {
    HandRank rank = HandRank::HIGH_CARD;
    int evaluation = 0;
    bool operator==(const Evaluation&) const = default;
};

// The most seats a table holds; evaluations are indexed by seat.
inline constexpr int kMaxSeats = 5;

// One seat still in the hand at a showdown.
struct SeatHand {
    int playerIndex = 0;
    Cards distributedCards;
};

struct SeatEvaluations {
    std::array<int, kMaxSeats> evaluation{};  // 0 for seats not in the hand
    std::array<HandRank, kMaxSeats> rank{};
    std::array<int, kMaxSeats> strength{};  // -1 for seats not in the hand
    std::array<Cards, kMaxSeats> bestFive;

    SeatEvaluations() { strength.fill(-1); }
};

class CardEvaluator {
public:
    // Smallest and largest raw value per rank, and the offsets built from them.
    static const std::array<std::pair<int, int>, kHandRankCount>& HandRankIValueMinMax();
    static const std::array<int, kHandRankCount>& HandRankIValue();
    static constexpr int mMinEvaluation = 7;
    static constexpr int mMaxEvaluation = 302;

    // Five cards.
    static Evaluation EvaluateCards(const Cards& cards);
    // Any number of cards ranked at once (the estimate's quick rules).
    static Evaluation EvaluateSevenCards(const Cards& cards);
    // The same on packed codes (see CardCode), for the estimate's inner loop.
    static Evaluation EvaluateSevenCodes(const std::uint8_t* codes, int count);

    // Five to seven cards: the best five in their input order; a later five that only ties
    // never replaces an earlier one.
    static Cards GetBestCardCombo(const Cards& cards);
    static HandWinner GetHandWinner(const Cards& player1Cards, const Cards& player2Cards);
    // By value, high first: the first higher value wins.
    static HandWinner GetKickerCardWinner(const Cards& player1Cards, const Cards& player2Cards);

    static SeatEvaluations GetPlayerICardEvaluation(const std::vector<SeatHand>& players,
                                                    const Cards& communityCards);
    // The cards (hole cards then board) that make up the rank, at most five.
    static Cards GetComboCards(const Cards& cards, int handRank);
    // The five a winner's cards (hole cards then board) are lit by: the rank's combination
    // cards of the best five, then the best five's other cards from the highest.
    static Cards WinningFive(const Cards& cards, HandRank rank);
    static std::string GetNameOfRank(int handRank);

    // The hand's place in the standard order: rank category in the top bits, then the ranked
    // values four bits each. Higher is better; equal is a split.
    static int StandardStrength(const Cards& fiveCards);
    // The rank a strength stands for (a straight flush to the ace is the royal flush).
    static HandRank RankOfStrength(int strength);
};

// A card as one byte: (value - 2) * 4 + suit.
inline std::uint8_t CardCode(const PokerCard& c) {
    return static_cast<std::uint8_t>((c.value() - 2) * 4 + (c.suit() & 3));
}

// The strength of the best five of five to seven cards; equal to StandardStrength of
// GetBestCardCombo. Seven cards go to the seven-card evaluator (seven_card_evaluator.h), fewer
// to the value masks.
int BestHandStrength(const std::uint8_t* codes, int count);
int BestHandStrength(const Cards& cards);
// The same from the cards' value masks, whatever their number: what the seven-card evaluator's
// tables are built from and checked against.
int MaskHandStrength(const std::uint8_t* codes, int count);

// The quick rules on the counts of the values alone (index 2 to 14), with the flush and the
// royal flush given: EvaluateSevenCodes of cards that fall on those values.
Evaluation QuickRankOfCounts(const std::array<int, 15>& count, bool flush, bool royal);

}  // namespace Poker
