// The bots' play, from what a seat may know: its own hand, the trick on the table and the cards
// of the round's finished tricks. A bot leads a card no one can still beat in its suit (a
// non-spade one first), else its lowest; it follows with the cheapest card that beats the trick's
// winner, else its lowest. The human's autoplay chooses the same way.
#pragma once

#include <cstdint>
#include "games/trick/call_break/rules/call_break_card.h"
#include "games/trick/call_break/rules/call_break_rules.h"

namespace CallBreak {

// Whether card1 counts as the bigger: a spade beats any other suit; otherwise the higher value
// (also across two suits that are not spades).
bool IsCard1BiggerThanCard2(const CallBreakCard& card1, const CallBreakCard& card2);

// Whether every higher card of the card's suit has been played in the round's finished tricks
// or is among the seat's own playable cards. An ace is always safe.
bool IsCardSafe(const CallBreakCard& card, const Hand& playedInRound, const Hand& ownPlayable,
                const RuleLog& log = {});

// The lead from the playable cards: a safe non-spade at random, else a safe spade at random
// (drawn by the seed), else the lowest card.
CallBreakCard GetLeadPlayingCard(const Hand& playable, const Hand& playedInRound,
                                 std::uint64_t seed, const RuleLog& log = {});

// The follow from the candidates: the cheapest one bigger than the trick's winning card, else
// the lowest.
CallBreakCard GetOptimalCard(const Hand& candidates, const Hand& playedCards,
                             const RuleLog& log = {});

// The bot's card for its turn: the legal plays, then the lead or the follow (among the legal
// cards of the led suit, or all of them when it has none).
CallBreakCard DecideCard(const Hand& hand, const Hand& playedCards, Mode mode,
                         const Hand& playedInRound, std::uint64_t seed,
                         int cardsPerSeat = kCardsPerSeat, const RuleLog& log = {});

}  // namespace CallBreak
