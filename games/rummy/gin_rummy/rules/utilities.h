// Gin Rummy, as a player would explain it: two players each get ten cards. On your turn you take
// the top card of the stock or of the open pile and then throw one card onto the open pile.
// Runs (three or more cards of one suit in a row, ace low) and sets (three or four cards of one
// value) are melds; every other card is deadwood, worth its value (pictures 10, ace 1). With ten
// cards of deadwood or less you may knock, with none you go gin; then both hands are shown and
// the player with less deadwood scores the difference (on a gin, the loser's whole deadwood),
// plus 25 for a gin or for beating a knocker. The first to 50 points wins the match.
//
// This file is the rule core: melds, the arrangement of a hand with the least deadwood, the
// knock and gin tests, the discard that leaves the least deadwood, and the bot's check of the
// open card. Every function is pure except where it says that a list passed in changes.
#pragma once

#include <cstdint>
#include <vector>

#include "games/rummy/gin_rummy/rules/gin_rummy_card.h"

namespace GinRummy::Utilities {

// The arrangement shown for a hand. With shouldSort, the arrangement with the least deadwood
// over every way of splitting the hand into melds: runs, then sets, then one group of the
// remaining cards by value (when any remain); of several with the same least deadwood, the one
// that gives cards to runs first. Without shouldSort the cards keep the player's order and only
// neighbours form melds (the scans below). playerCards is not changed.
Arrangement GetBestSort(const CardGroup& playerCards, bool shouldSort, const RuleLog& log = {});
// The runs-first scan of the cards as they come: runs, then sets of what is left, then the rest.
// It can miss the least deadwood; GetBestSort with shouldSort does not.
Arrangement GetGreedySort(const CardGroup& playerCards, bool shouldSort, const RuleLog& log = {});

CardGroup::size_type CountCards(const Arrangement& groups);

// Runs and sets of at least three cards found by a scan of neighbours (sorted first when
// shouldSort).
Arrangement GetCardSequences(const CardGroup& cards, bool shouldSort, const RuleLog& log = {});
Arrangement GetCardSets(const CardGroup& cards, bool shouldSort);
// Removes every card of every group from usingCards (the first occurrence, by identity).
void SetRemainingCards(const Arrangement& groups, CardGroup& usingCards);

bool AreCardsInSequence(const GinRummyCard& card1, const GinRummyCard& card2);
bool SetCard(const GinRummyCard& card1, const GinRummyCard& card2);
ComboType GetCardGroupCombo(const CardGroup& cards);

bool IsGinAvailable(int deadwood);
bool IsKnockAvailable(int deadwood);

// The deadwood of an arrangement: the points of every group that is no meld.
int GetSumScore(const CardGroup& cards);
int GetDeadwood(const Arrangement& groups);
// The least deadwood of the hand over every arrangement.
int GetMinDeadwood(const CardGroup& cards);

// Which key picks among deadwood cards: the human's discard takes the highest points, the bot's
// gin discard the highest value.
enum class DiscardKey { Point, Value };
// The card of an 11-card hand whose discard leaves the least deadwood; among several, the one
// the arrangement's order picks (from a hand with no deadwood the last card of the first meld of
// four or more, else the last card of the last meld; otherwise the deadwood card with the
// highest key, the earliest on equal keys). None for an empty hand.
CardPtr GetOptimalDiscard(const CardGroup& hand, DiscardKey key);
// The arrangement's own pick, without looking further: see GetOptimalDiscard.
CardPtr GetArrangementDiscard(const Arrangement& groups, DiscardKey key);

// What a knock or a gin lays down from a hand as the player has it arranged (the groups shown,
// melds first and the deadwood group last). Without an extra card: nothing thrown and the
// shown deadwood. With the turn's eleventh card: the arrangement's own discard is thrown and
// the rest, in the order shown, forms its groups again by neighbours, as the hand shows them
// once the card has gone; deadwood is theirs.
struct ShownCall {
    CardPtr discard;
    int deadwood = 0;
};
ShownCall GetShownCall(const Arrangement& shown, bool throwsACard);

// The bot's loose check of one group that already holds the open card.
bool OpenDeckCheck(const CardGroup& cards);
bool DoubleCardCheck(const CardGroup& sorted);
bool SameTypeCardCheck(const CardGroup& sorted);
int SetCheck(const CardGroup& sorted);
int SequenceCheck(const CardGroup& sorted);
int SequenceJokerCheck(const CardGroup& sorted);
int SetJokerCheck(const CardGroup& sorted);

// Stable orders: by suit then value, and by value alone.
CardGroup SortedBySuitAndValue(const CardGroup& cards);
CardGroup SortedByValue(const CardGroup& cards);

}  // namespace GinRummy::Utilities
