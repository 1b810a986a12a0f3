// The small card rules every part of the game shares: who wins a trick, lowest and highest
// cards, the hand sorts and counts, and the percentage roll.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "games/trick/twenty_nine/rules/game_data.h"
#include "games/trick/twenty_nine/rules/random_source.h"

namespace TwentyNine {

// What an index lookup answers when the card is not there.
inline constexpr int kNotFound = -1;

enum class SortKey { VALUE, POINT };

namespace TwentyNineUtility {

// Stored key names.
inline constexpr std::string_view isFirstGameEverKey = "awhdiuwadhwai7ydwidyaiudwaiudawi8dyawi8d";
inline constexpr std::string_view isFirstRoundOfTheDayKey = "IsGameFirstOpened";

// The seat that wins the trick. Reads the trick only: a lead of no suit is skipped, not removed.
// A trump-suit card acts as a trump only when marked playedAsTrump and the lead is another suit;
// the first such trump takes the trick unless a later trump-suit card outranks it.
// -1 for an empty trick.
int GetMaxCardHolderIndexWRtoTrump(const HandData& trick, TNCardType trump);
int GetTotalPoints(const HandData& trick);

// The best card's index by the scan of the rank order, where a card of `trumpType` never takes
// the lead on points alone; 0 for an empty list.
int GetMaxCardIndex(const CardList& cards, TNCardType trumpType);
// The mirror of GetMaxCardIndex; 0 for an empty list.
int GetMinCardIndex(const CardList& cards, TNCardType trumpType);
// The lowest card in rank order, the earlier of equals. The list must not be empty.
const TwentyNineCard& GetMinCard(const CardList& cards);
// The index of the best card that is not a jack; a random index when every card is a jack.
// kNotFound for an empty list.
int GetMaxCardWithoutJack(const CardList& cards, RandomSource& random);
// The first index holding the same card, or kNotFound.
int GetCardIndexInList(const CardList& cards, const TwentyNineCard& card);
// The first card in list order higher than the key; 0 when no trump has been played yet and
// kNotFound when none is higher. This is the bots' "cheapest trump that wins".
int GetGreaterTrumpCardIndex(const CardList& cards, bool trumpPlayed, int highestPoints,
                             int highestValue);
// The last index when a trump has been played; else the first card higher than the key, or
// kNotFound.
int GetGreaterNormalCardIndex(const CardList& cards, bool trumpPlayed, int highestPoints,
                              int highestValue);
// How many cards of `suit` in the finished tricks rank above the list's first card.
int CheckPrevData(const CardList& cards, const std::vector<HandData>& prevHands, TNCardType suit);

// Spades, then diamonds, then clubs, then hearts, each group in list order.
CardList ArrangeCardsByCardType(const CardList& clubs, const CardList& diamonds,
                                const CardList& hearts, const CardList& spades);
// Appends each card to its suit's list and returns the arranged hand.
CardList GiveCardTypesToList(const CardList& cards, CardList& clubs, CardList& diamonds,
                             CardList& hearts, CardList& spades);
// A stable descending sort by the key; every card is kept and the input is untouched.
CardList SortCardsByPointsOrValue(const CardList& cards, SortKey key);
// The hand order: highest rank first, grouped spades, diamonds, clubs, hearts.
CardList SortHand(const CardList& cards);

struct CardData {
    int totalPoints = 0;
    int jackCount = 0;
};
CardData CalculateData(const CardList& cards);
int GetJackCount(const CardList& cards);
int GetPoints(const CardList& cards);

// True when the percentage is at least a draw from 0 to 100 inclusive.
bool IsOddInFavor(int percentage, RandomSource& random);

}  // namespace TwentyNineUtility
}  // namespace TwentyNine
