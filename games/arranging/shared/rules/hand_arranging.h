// Arranging a hand by itself: the greedy pull of the strongest kinds of groups to the front
// (troys, suited runs, runs, three of a suit, pairs), the reorder of whole groups strongest
// first, and the order of the cards inside each group. The bots arrange so at the deal.
//
// A hand's positions 0-2, 3-5 and 6-8 are its groups, in Hazari 9-12 the one group of four; the
// groups are played in that order.
#pragma once

#include <vector>

#include "games/arranging/shared/rules/group_value.h"

namespace Arranging {

// Which game's copy: the size of the hand and the four-card group follow from it.
enum class Game { Hazari, NineCard };
inline constexpr int HandSize(Game g) {
    return g == Game::Hazari ? 13 : 9;
}
inline constexpr int GroupCount(Game g) {
    return g == Game::Hazari ? 4 : 3;
}
// Positions of group k: three cards, Hazari's last four.
inline constexpr int GroupStart(int k) {
    return 3 * k;
}
inline constexpr int GroupSize(Game g, int k) {
    return g == Game::Hazari && k == 3 ? 4 : 3;
}

// Stable insertion sorts of positions [start, end) of a hand with its parallel working list,
// both moving together: by value highest first, by value lowest first, by suit number highest
// first (Diamond, Club, Heart, Spade).
void SortCard(Hand& cards, std::vector<int>& values, int start, int end);
void SortCardAsecn(Hand& cards, std::vector<int>& values, int start, int end);
void SortCard(Hand& cards, std::vector<Commons::CardType>& suits, int start, int end);
// The whole hand by value or by suit, as the sort button does it.
void SortByValue(Hand& cards);
void SortBySuit(Hand& cards);

// The greedy steps, each continuing from the sealed index the one before left.
void ApplyBestSort(Hand& cards);
void Troy(Hand& cards, std::vector<int>& values, int troyValue, int& sealedIndex);
void ColorRun(Hand& cards, int& sealedIndex);
void Run(Hand& cards, int& sealedIndex);
void Color(Hand& cards, int& sealedIndex);
void Pair(Hand& cards, int& sealedIndex);

// The value of group k as the group order reads it: three cards, or Hazari's best three of four
// (with the position of the card it leaves out, 9 to 12; −1 for a group of three).
float GroupValue(Game g, const Hand& cards, int k, int* leftOut = nullptr);
// Group starts in value order, highest first, equal values in their earlier order.
// Nine-Card's copy logs each group's start and value.
std::vector<int> OrderComboIndexs(Game g, const Hand& cards, const RuleLog& log = {});
bool BestComboSetReach(const std::vector<int>& orderComboIndexs);
// Groups strongest first (at most 100 passes, then ApplyBestSort).
Hand BestSortComboSet(Game g, const Hand& playerCards, const RuleLog& log = {});
// Each group's first three cards highest first; Nine-Card then BestSortComboSet.
void SortAscendingCard(Game g, Hand& allCards, const RuleLog& log = {});
// Hazari: the groups of three highest first; the four-card group with the cards of its best
// kind first.
void SortGroupCards(Hand& cards, const RuleLog& log = {});

// The bots' arranging right after the deal.
void ArrangeBotHand(Game g, Hand& cards, const RuleLog& log = {});
// The human's hand at the play button: the groups and their order stay exactly as the human left
// them; only Hazari's four-card group is reordered inside, its best three cards first, so that
// the group is valued as its label names it.
void FinishHumanHand(Game g, Hand& cards);

// Whether a hand is exactly the dealt cards, each once, in some order.
bool IsSameCards(const Hand& hand, const Hand& dealt);

}  // namespace Arranging
