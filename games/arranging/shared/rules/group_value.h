// Hazari and Nine-Card, the two arranging games. Four seats each split their cards into groups of
// three (Hazari deals 13 and the last group holds four; Nine-Card deals 9) and lay the groups down
// one by one, group against group. Each group is worth one number, its combination value: three of
// a kind (a troy) beats a suited run, which beats a run, then three of a suit, then a pair, then
// the high card. The highest number takes the hand; equal numbers go to the seat that played later.
//
// This file holds that value, the names shown for it, the banner text, Hazari's best three of its
// four-card group and the hand winner.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "card_kit/card.h"

namespace Arranging {

// One card of a hand: the kit's suit and the value 2 to 14 (11 jack, 12 queen, 13 king, 14 ace).
struct Card {
    Commons::CardType cardType = Commons::CardType::None;
    int value = 0;

    // 0 to 51, the deck order: suit-major, values ascending.
    int Id() const { return static_cast<int>(cardType) * 13 + value - 2; }
    static Card FromId(int id) { return {static_cast<Commons::CardType>(id / 13), id % 13 + 2}; }
    bool operator==(const Card&) const = default;
};
using Hand = std::vector<Card>;

// Takes the lines a rule writes to show which way it went; the table hands it the log. An empty
// one writes nothing.
using RuleLog = std::function<void(std::string_view)>;

// "AS", "10H": value and suit letter, for log lines and tests.
std::string CardText(const Card& c);
// Reads "AS KD 10H ..." back; an unreadable word is skipped.
Hand ParseHand(const std::string& text);

// Base value of each combination.
namespace CardCombination {
inline constexpr float TROY = 100000000.0f;
inline constexpr float COLOR_RUN = 10000000.0f;
inline constexpr float RUN = 1000000.0f;
inline constexpr float COLOR = 100000.0f;
inline constexpr float PAIR = 10000.0f;
inline constexpr float HIGH_CARD = 100.0f;
}  // namespace CardCombination

// The kind of a three-card choice, best first.
enum class Combo { Troy = 0, ColorRun = 1, Run = 2, Color = 3, Pair = 4, HighCard = 5 };
const char* ComboText(Combo c);

// The value of three cards, in single precision and in the order of the formula; 0 when a card
// is missing.
float GetCombinationValue(const Card* c1, const Card* c2, const Card* c3);
float GetCombinationValue(const Card& c1, const Card& c2, const Card& c3);
// "Troy", "Color Run", "Run", "Color", "Pair" or "High Card".
std::string ReturnComboName(float comboValue);

// The tests over three entries. IsColorRun and IsRun reorder the value list as they test.
bool IsTroy(const std::vector<int>& cardValue);
bool IsColorRun(std::vector<int>& cardValue, const std::vector<Commons::CardType>& cardType);
bool IsRun(std::vector<int>& cardValue);
bool IsColor(const std::vector<Commons::CardType>& cardType);
bool IsPair(const std::vector<int>& cardValue);
// "2" to "10", "J", "Q", "K", else "A".
std::string GetCardName(int cardValue);
// The banner text: "Troy of Q", "Color-Run of A-K-Q", "Run of 5-4-3", "K top color",
// "Pair of 9", "A top High-Card".
std::string GetGroupOfCardPowerName(const Card& c1, const Card& c2, const Card& c3);

// Hazari's four-card group: the kind of its best three-card choice (earliest of equal kinds) and
// that choice's positions 0 to 3; all high cards give HighCard and no positions.
std::pair<Combo, std::vector<int>> GetGroupCombo(const Hand& fourCards);
// The highest value of the four three-card choices of a four-card group (a later choice counts
// only when strictly higher) and the position left out of it (3, 2, 1 or 0).
std::pair<float, int> BestOfFour(const Hand& fourCards);

// The position of the winning group among one hand's values in playing order (ties to the later
// one), −1 when none; walks at most walkCount entries (Hazari 4), all when walkCount is negative.
int GetWinnerIndex(const std::vector<float>& playerComboValues, int walkCount = -1);

}  // namespace Arranging
