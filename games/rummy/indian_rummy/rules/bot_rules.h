// The bot's choices as plain functions of what its seat may know: its own hand, the open
// card and the card it took last. The seat (ai.h) times them and moves the cards.
#pragma once

#include "games/rummy/indian_rummy/rules/combo_rules.h"
#include "games/rummy/indian_rummy/rules/indian_rummy_card.h"

namespace IndianRummy {

// The score of a hand as the bot groups it.
int BotScore(const CardList& hand);
// Would the open card complete one of the bot's groups (an open joker always does; a card the
// bot already holds never does).
bool BotOpenDeckCheck(const CardList& hand, const CardPtr& open);
// Take the open card: it lowers the score, or it completes a group.
bool ShouldTakeOpenCard(const CardList& hand, const CardPtr& open, int currentScore);
// The card to discard from a hand of 14: the highest of the not-correct cards (jokers and the
// card just taken from the open pile left out); with fewer than two of those, the last card of
// the leftover group that is no joker (a joker is only ever thrown as the last resort, a random
// card of the whole hand). Never the card just taken from the open pile while another choice
// exists.
CardPtr ChooseDiscard(const CardList& hand, const CardPtr& lastAddedCard, const RandomBelow& random,
                      const RuleLog& log = {});

// The bot's draw for the human seat under autoplay: as ShouldTakeOpenCard, but never the open
// card two turns running (with every seat taking the open card the stock would never run down).
bool ShouldTakeOpenCardForHuman(const CardList& hand, const CardPtr& open, bool tookOpenLastTurn);
// The groups the bot would form of a hand, in the order a player forms them with the Group
// button (each new group goes first, so the last formed ends up leftmost): the automatic
// grouping's runs, sets and partial runs of two or more cards; the leftover follows by itself.
CardGroups GroupsToForm(const CardList& hand);

}  // namespace IndianRummy
