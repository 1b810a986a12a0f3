// The bots' play, from what a seat sees at its turn: its own hand, the cards of the trick so far
// and which of its cards it may play. The bot keeps no memory of earlier tricks.
//
// Leading, it plays the lowest of its playable cards. Second or third, it follows with its lowest
// card of the led suit, and without one throws its most dangerous card (the queen of spades, then
// its highest heart, then its highest other card). Last, it throws the same when void; holding the
// led suit it ducks with its lowest card when the trick already carries points, and otherwise
// takes the clean trick with its highest card of the suit (the queen, when spades are led and it
// holds her). The human's autoplay chooses the same way.
#pragma once

#include <vector>

#include "games/trick/hearts/rules/hearts_card.h"

namespace Hearts {

// The first card in rank order (the one most worth getting rid of); none for no cards.
HeartsCard GetHighestCardPossible(const Hand& cards);
// The last card in rank order: the lowest card without points, else the lowest heart, else the
// queen of spades.
HeartsCard GetLowestCardPossible(const Hand& cards);

// The bot's card. playable are the hand positions the rules allow; trick the cards played so far
// in playing order. log takes the lines of the choice, which name the bot's seat.
HeartsCard DecideCard(const Hand& hand, const std::vector<int>& playable, const Hand& trick,
                      int seat = 0, const RuleLog& log = {});

}  // namespace Hearts
