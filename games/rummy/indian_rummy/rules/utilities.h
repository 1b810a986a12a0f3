// The measuring tests every classification rests on, and the automatic grouping of a bare list
// of cards. Each measure returns the cards of the group it accepts, a new list; callers compare
// its length with the group's. All static, no state.
#pragma once

#include "games/rummy/indian_rummy/rules/indian_rummy_card.h"

namespace IndianRummy::Utilities {

// Split by suit in IrCardType order (jokers' suit last), ascending value within a suit; stable.
CardList SuitOrder(const CardList& cards);

// Neighbours in a sequence: same suit and values one apart, or an ace beside a queen or king.
bool SequenceCard(const IndianRummyCard& card1, const IndianRummyCard& card2);
// Can stand together in a set: equal values, or both jokers.
bool SetCard(const IndianRummyCard& card1, const IndianRummyCard& card2);

// The pure chain from the start of the suit order; an ace before a king counts high.
CardList SequenceCheck(const CardList& cards, const RuleLog& log = {});
// The chain of equal values from the start, in the order given.
CardList SetCheck(const CardList& cards);
// The cards of a one-suit group that its jokers can join into one sequence.
CardList JokerAceList(const CardList& cards);
// JokerAceList with the ace low, else high. Every ace of the group has value 1 afterwards.
CardList SequenceJokerCheck(const CardList& cards);
// The cards of a group of at most four that form a set with its jokers.
CardList SetJokerCheck(const CardList& cards);
// The same non-joker card twice.
bool IsThereDoubleCards(const CardList& cards);
bool IsSameTypeCard(const CardList& cards);

// Runs, then sets, then (with shouldTakePartialMatch) partial runs, then the leftover as the
// last group, always present. Without the flag, runs and sets of 2 cards are dropped.
CardGroups AiCardsCheck(const CardList& cards, bool shouldTakePartialMatch,
                        const RuleLog& log = {});
CardGroups AutoSequenceCards(const CardList& cards);
CardGroups AutoSetCards(const CardList& cards);
CardGroups AutoSequenceTwoCards(const CardList& cards);

}  // namespace IndianRummy::Utilities
