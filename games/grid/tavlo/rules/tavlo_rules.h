// Tavlo, as a player would explain it: two players and a board of five by five card places.
// Three cards start face up in the middle. Each round both players place one card from their hand
// of four into an empty place and draw one. A card scores every run of three cards it completes
// along its row, its column and its two diagonals: three of a value (100), three in sequence of
// one suit (80), three in sequence of mixed suits (70, and ace-two-three counts), three of one
// suit (60) or a pair among the three (40). A placement scores the sum of its matches times the
// number of matches. After eleven rounds the board is full and the higher score wins; a tie goes
// to the human.
#pragma once

#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "card_kit/card.h"

namespace Tavlo {

using Commons::CardType;

inline constexpr int kRows = 5;  // slots on one horizontal line (the range of x)
inline constexpr int kCols = 5;  // horizontal lines (the range of y)
inline constexpr int kSlotCount = kRows * kCols;
inline constexpr int kCenterCards = 3;
inline constexpr int kSeatCount = 2;
inline constexpr int kHandSize = 4;
inline constexpr int kDeckSize = 52;
// (25 - 3) / 2 = 11.
inline constexpr int kMaxRoundCount = (kSlotCount - kCenterCards) / kSeatCount;

// Takes the lines a rule writes to show which way it went; the table hands it the log. An empty
// one writes nothing.
using RuleLog = std::function<void(std::string_view)>;

// A card as the rules see it: its suit and value (2 to 14; 14 the ace).
struct Face {
    CardType type = CardType::None;
    int value = 0;
    friend bool operator==(const Face&, const Face&) = default;
};
std::string FaceName(const Face& f);  // "Spade 14"

struct SlotIndex {
    int x = -1;
    int y = -1;
    friend bool operator==(const SlotIndex&, const SlotIndex&) = default;
    bool valid() const { return x >= 0 && x < kRows && y >= 0 && y < kCols; }
};

// The card in each slot, none for an empty one.
class Board {
public:
    const std::optional<Face>& at(SlotIndex s) const { return _cells[Index(s)]; }
    std::optional<Face>& at(SlotIndex s) { return _cells[Index(s)]; }
    bool empty(SlotIndex s) const { return !at(s).has_value(); }
    int filled() const;
    friend bool operator==(const Board&, const Board&) = default;

private:
    static std::size_t Index(SlotIndex s) { return static_cast<std::size_t>(s.y * kRows + s.x); }
    std::array<std::optional<Face>, kSlotCount> _cells{};
};

// Each member's value is the points the match scores.
enum class MatchType { TRAIL = 100, PURE_SEQ = 80, SEQUENCE = 70, COLOR = 60, PAIR = 40 };

struct MatchData {
    MatchType type = MatchType::PAIR;
    std::string name;  // "Pure Sequence" for PURE_SEQ, else the member's own name
    int points = 0;
    std::array<Face, 3> cards{};       // the window's cards, in window order
    std::array<SlotIndex, 3> slots{};  // where they lie
};

std::string MatchName(MatchType type);

// The match three cards make, none when a card is missing or they make nothing.
std::optional<MatchData> GetMatch(const std::array<std::optional<Face>, 3>& cards,
                                  const RuleLog& log = {});

// The four lines through s, each as the five slots (invalid entries for places off the board)
// in the order they are read: row and column ascending, the diagonal from (x+2, y+2) down and
// the anti-diagonal from (x-2, y+2) on, padded at the front to five entries.
std::array<std::array<SlotIndex, 5>, 4> LinesThrough(SlotIndex s);

// Every match the card at s makes: the windows of three that hold s on each line, row first,
// then column, diagonal and anti-diagonal.
std::vector<MatchData> DetectMatch(const Board& board, SlotIndex s, const RuleLog& log = {});

// (sum of points) x (number of matches); 0 for none.
int GetTotalPoints(const std::vector<MatchData>& matches);

// Human (isClient): every empty slot once, rows from y 0 then x 0. Otherwise (the bot and the
// hint): for each occupied slot, the empty slots of its 3 x 3 block, so a slot beside k cards
// is listed k times.
std::vector<SlotIndex> GetPlayableSlotIndexes(const Board& board, bool isClient);

// The points face would score at s; the board is as it was when this returns.
int TrialPoints(Board& board, SlotIndex s, const Face& face, const RuleLog& log = {});

struct Placement {
    int cardIndex = -1;
    SlotIndex slot;
    int points = 0;
};

// The first strictly best (hand card, candidate slot) pair, hand order outer and candidate
// order inner; with nothing scoring, the first card in the first candidate. None without a
// candidate or a card.
std::optional<Placement> BestPlacement(const Board& board, const std::vector<Face>& hand,
                                       const RuleLog& log = {});

// The bot's placement: with roll (1 to 100) of 50 or more the best one; else the candidate at
// slotPick and the hand card at cardPick (each taken modulo its list's size), worth
// kRandomPoints in the log.
inline constexpr int kRandomPoints = std::numeric_limits<int>::min();
std::optional<Placement> BotPlacement(const Board& board, const std::vector<Face>& hand, int roll,
                                      int slotPick, int cardPick, const RuleLog& log = {});

// Where the i-th centre card lies: (2, 3), (3, 3), (2, 2), then (3, 2).
SlotIndex CenterSlot(int cardIndex);

// The player's first game: from the deck sorted highest value first (suit order among equals),
// the positions taken for the centre (two aces and a king) and for the human (two aces and two
// queens), in the order taken.
struct FirstGamePick {
    std::vector<int> center;
    std::vector<int> client;
};
FirstGamePick PickFirstGameCards(const std::vector<Face>& sortedDeck);

// The winner of a finished game: seat 0 when its score is at least seat 1's.
int Winner(int score0, int score1);

}  // namespace Tavlo
