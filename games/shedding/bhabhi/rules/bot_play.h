// The Bhabhi bot's card, from its own hand, the cards played in the hand so far and the suits
// it has tried. Leading, it plays its lowest card of a suit that has not just come back to its
// leader; following, it ducks under the card that is winning the hand with its highest card
// that still loses, else plays its lowest of the suit; with none of the led suit it cuts with
// its highest card.
#pragma once

#include <string>
#include <vector>

#include "games/shedding/bhabhi/rules/bhabhi_card.h"

namespace Bhabhi {

// Suits led that came back to their leader; a bot avoids leading them until a hand ends
// otherwise.
using TriedSuits = std::vector<CardType>;

// Adds the suit unless it is there.
void NoteTriedSuit(TriedSuits& tried, CardType suit);

struct BotChoice {
    // The chosen card's position in the hand; -1 only for an empty hand.
    int handIndex = -1;
    // The table's log lines for the choice, in order.
    std::vector<std::string> reasons;
};

// The bot's card for a hand kept in seat order (grouped by suit, ascending).
BotChoice ChooseBotCard(const Hand& hand, const Hand& playedCards, const TriedSuits& tried);

// The lead: the lowest card among the suits held and not tried (every suit when all held suits
// are tried), the earlier in hand order on equal values. -1 for an empty hand.
int GetLeadPlayingCard(const Hand& hand, const TriedSuits& tried);
// Following with the led suit (targetSuitCardIndexes: its positions in the hand, ascending):
// the highest of them below the hand's winning card, else the lowest of them.
int GetTargetSuitCard(const Hand& hand, const Hand& currHandPlayedCards,
                      const std::vector<int>& targetSuitCardIndexes);
// With none of the led suit: the highest card of the hand, the earlier in hand order on equal
// values.
int GetNonTargetSuitCard(const Hand& hand);

}  // namespace Bhabhi
