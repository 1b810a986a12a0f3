// The human's groups as plain lists: forming a group from the selection, adding the selection
// to a group, placing a drawn card, moving a dragged card. Every operation returns a new group
// list that holds each card of the hand exactly once.
#pragma once

#include "games/rummy/indian_rummy/rules/indian_rummy_card.h"

namespace IndianRummy::HandGroups {

inline constexpr int kMaxGroupCount = 6;

// The selected cards (in tap order) as the first group, then the other groups less the
// selected cards (remainders of 2 or more in place, single cards gathered in one last group).
// A single selected card forms no group: it leaves the groups (a discard).
CardGroups CreateGroup(const CardGroups& groups, const CardList& selected);
// The selected cards leave their groups and join group comboIndex at its end; empty groups go.
CardGroups AddToGroup(const CardGroups& groups, const CardList& selected, int comboIndex);
// The group a drawn card joins: the first that is not a meld yet and becomes one with the
// card at its end, else the last.
int PlaceDrawnCard(const CardGroups& groups, const CardPtr& card);
// The card leaves its group and is put at position in group target (clamped); empty groups
// go. A target outside the groups leaves them as they are.
CardGroups MoveCard(const CardGroups& groups, const CardPtr& card, int target, int position);
// No empty group.
CardGroups WithoutEmpty(const CardGroups& groups);
// The cards in layout order.
CardList Flatten(const CardGroups& groups);
// Where the card is: group and position, or (-1, -1).
std::pair<int, int> Find(const CardGroups& groups, const IndianRummyCard* card);

}  // namespace IndianRummy::HandGroups
