// The bot's card choice at the Spades table, from what its seat may know: its own hand, the
// trick so far, the bids and tricks of the round and the cards played in it. A single legal card
// is played at once; a bot that has made its bid plays low while its partner wins a trick the
// partner still needs; otherwise it leads a card nothing left out can beat (a side suit before a
// spade, else its lowest card), or follows with the cheapest card that beats the trick so far.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/trick/spades/rules/spades_card.h"
#include "games/trick/spades/rules/spades_rules.h"

namespace Spades {

struct BotTurn {
    Hand hand;  // in hand order
    // The hand's positions the seat may play, in hand order.
    std::vector<int> legal;
    // The trick so far in playing order; entry k was played by handSequence[k].
    Hand trick;
    std::vector<int> handSequence;
    SeatCounts bids{};
    SeatCounts wins{};
    // Every card played in the round so far, the trick's included.
    Hand roundCards;
    int seat = 0;
};

struct BotChoice {
    // The chosen card's position in the hand; -1 only for an empty hand.
    int handIndex = -1;
    // Why, for the table's log.
    std::string reason;
};

// The bot's card. seed draws the lead among equally safe cards.
BotChoice ChooseBotCard(const BotTurn& turn, std::uint64_t seed, const RuleLog& log = {});

// The bot's order of two cards: the higher value within a suit; a spade over any other suit;
// across two side suits, the higher value.
bool IsCard1BiggerThanCard2(const SpadesCard& card1, const SpadesCard& card2);
// Whether every higher card of the card's suit is already played this round or held.
bool IsCardSafe(const SpadesCard& card, const Hand& hand, const Hand& roundCards,
                const RuleLog& log = {});
// The card to lead among the legal ones: a safe side-suit card at random, else a safe spade at
// random, else the lowest card.
SpadesCard GetLeadPlayingCard(const Hand& playable, const Hand& hand, const Hand& roundCards,
                              std::uint64_t seed, const RuleLog& log = {});
// Among the candidates, the cheapest that beats the trick's winner, else the lowest.
SpadesCard GetOptimalCard(const Hand& candidates, const Hand& trick);

}  // namespace Spades
