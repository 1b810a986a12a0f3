// The bots' decisions, read from the bot's own hand (in hand order), the trump and the cards
// already in the current trick: the trump choice, the card for a trick and the blind picks of a
// trade. The bot keeps no memory between tricks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/trick/two_three_five/rules/two_three_five_rules.h"

namespace TwoThreeFive {

struct TrumpChoice {
    CardType suit = CardType::None;
    int count = 0;
};
// The suit the hand holds most of; a tie goes to the suit met first in the hand.
TrumpChoice ChooseTrump(const Hand& hand);

// The positions of the cards of suit cardType (every card for None) valued above minVal, from
// the first run of that suit in hand order: once a card of the suit was met, a card of another
// suit ends the walk.
std::vector<int> GetCardTypeIndexes(const Hand& hand, CardType cardType, int minVal);
// The cards the bot considers, by suit scans: the led suit's, else the trump's, else every card.
std::vector<int> BotPlayableIndexes(const Hand& hand, const Hand& trick, CardType trump);

struct BotCardChoice {
    int index = -1;                // hand position of the card to play
    std::vector<std::string> log;  // the reasoning, for the flow's log
};
// The card the bot plays to the trick; always one of BotPlayableIndexes.
BotCardChoice ChooseCard(const Hand& hand, const Hand& trick, CardType trump);

// count different positions from 0 to handSize - 1, in the order drawn: each draw takes a random
// entry of the positions not yet drawn.
std::vector<int> DrawTradePositions(int count, int handSize, std::uint64_t seed);

}  // namespace TwoThreeFive
