// Crazy Eights, as a player would explain it: two to four players, one deck. Two players get
// seven cards each, three or four get five; one card is turned up to start the discard pile.
// In turn each player lays a card of the top card's suit or value, or draws one card and passes.
// The eight is not wild: it too must match, and then its player names the suit the next player
// must follow. An ace turns the direction of play round, a queen skips the next player, and a
// two makes the next player take two cards unless they lay a two as well, which passes four
// (then six, eight...) on. A player who lays their second-last card must call "one card" with it
// or draw a penalty card. The first player out of cards ends the round; everyone else is charged
// for the cards they hold (an eight 50, a picture 10, an ace 1, a number its face value). The
// match ends after the round in which someone's total reaches 50 points per player at the table;
// the total closest to nothing wins.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "card_kit/card.h"

namespace CrazyEights {

using Commons::CardType;

inline constexpr int kDeckSize = 52;
inline constexpr int kMinSeats = 2;
inline constexpr int kMaxSeats = 4;
inline constexpr int kNoSuit = -1;
inline constexpr int kTwo = 2;
inline constexpr int kEight = 8;
inline constexpr int kQueen = 12;
inline constexpr int kAce = 14;
inline constexpr int kCardCountPerPlayerOn2Players = 7;
inline constexpr int kNormalCardCountPerPlayer = 5;
inline constexpr int kPenaltyPerSeat = -50;

// The penalty a card costs a seat that still holds it at the end of a round.
int CardScore(int value);

class CrazyEightCard final : public Commons::ICard {
public:
    CrazyEightCard() = default;
    CrazyEightCard(CardType type, int value)
        : _cardType(type), _value(value), _score(CardScore(value)) {}

    CardType cardType() const override { return _cardType; }
    void SetCardType(CardType type) override { _cardType = type; }
    int value() const override { return _value; }
    void SetValue(int value) override { _value = value; }
    int Score() const { return _score; }
    void SetScore(int score) { _score = score; }

    // "Heart 12"; for log lines.
    std::string ToString() const;
    int suit() const { return static_cast<int>(_cardType); }

    friend bool operator==(const CrazyEightCard& a, const CrazyEightCard& b) {
        return a._cardType == b._cardType && a._value == b._value;
    }

private:
    CardType _cardType = CardType::None;
    int _value = 0;
    int _score = 0;
};

using Hand = std::vector<CrazyEightCard>;

// The 52 cards suit by suit (Spade, Heart, Club, Diamond), 2 to 14 within each suit.
Hand FullDeck();

// Cards dealt to each seat.
int CardsPerSeat(int seatCount);

// The hand's order: by suit number, then value; a stable sort keeps equal cards' order.
bool HandOrder(const CrazyEightCard& a, const CrazyEightCard& b);

// What a play must match: the top discard, the suit an eight named (kNoSuit when none) and the
// draw pending against the seat (0 when none).
struct PlayState {
    CrazyEightCard top;
    int targetSuit = kNoSuit;
    int pendingDraw = 0;
};

// Whether the card may be played now: only twos against a pending draw; only the named suit
// while one is named (an eight of another suit included); else the top card's suit or value.
bool IsPlayable(const CrazyEightCard& card, const PlayState& state);
// Positions of the playable cards, in hand order.
std::vector<int> PlayableIndexes(const Hand& hand, const PlayState& state);
// Positions of the twos, in hand order: what may answer a pending draw.
std::vector<int> TwoIndexes(const Hand& hand);

// What a played card does to the turn.
struct CardEffect {
    bool reverses = false;   // ace
    int steps = 1;           // a queen skips the next seat
    int addsDraw = 0;        // a two adds two to the pending draw
    bool namesSuit = false;  // eight
};
CardEffect EffectOf(int value);

// Seat order: `steps` single steps from seat, -1 each clockwise, +1 otherwise, wrapping over
// the n playing seats; steps <= 0 gives the seat itself.
int NextSeat(int seat, int steps, bool clockwise, int n);
int PrevSeat(int seat, int steps, bool clockwise, int n);

// The sum of the cards' scores; 0 for an empty hand.
int HandScore(const Hand& hand);

// The lowest total that still lets the match go on is above this: 50 points per seat.
int GameEndScore(int seatCount);
bool IsMatchOver(const std::vector<int>& totals, int seatCount);
// Seats best first (highest, that is least negative, total), lower seat first on a tie.
std::vector<int> Ranking(const std::vector<int>& totals);

// The draw pile's new order after a shuffle: every card draws one key from the seed; the pile
// is reordered by ascending key, equal keys keeping their order. Entry i is the old position of
// the card now at i.
std::vector<int> ShuffleOrder(int count, std::uint64_t seed);

// How a draw of `asked` cards is served from a draw pile of `pile` cards and a discard pile of
// `discards` (the top discard stays): the pile is refilled first when it holds too few, and the
// seat never gets more cards than the two piles hold.
struct DrawPlan {
    bool refill = false;
    int count = 0;
};
DrawPlan PlanDraw(int asked, int pile, int discards);

// Every discard but the top one, in pile order, goes on top of the draw pile: returns the new
// draw pile (last entry the top) and leaves only the top card in discards.
template <class T>
void RefillFromDiscards(std::vector<T>& drawPile, std::vector<T>& discards) {
    if (discards.size() <= 1) return;
    drawPile.insert(drawPile.end(), discards.begin(), discards.end() - 1);
    discards.erase(discards.begin(), discards.end() - 1);
}

// The suit's name, "" outside 0 to 3.
std::string SuitName(int suit);
// "Heart Is Wanted".
std::string WantedText(int suit);
std::string PickupText(int count);
std::string PendingDrawText(int count);
std::string ScoreText(int score);
inline constexpr const char* kPenaltyToastText = "Penalty Card + 1";

}  // namespace CrazyEights
