// The bot's choices as plain functions of what its seat may know (its own hand, the open card,
// the card it took last), and the choices the same bot makes for the human seat under autoplay.
// The seats time them and move the cards.
#pragma once

#include "games/rummy/gin_rummy/rules/gin_rummy_card.h"

namespace GinRummy {

enum class DrawChoice { OpenCard, Stock, Pass };

// Would the open card complete one of the bot's groups: it joins a deadwood group of the best
// arrangement into what passes the loose group check. Never a card the bot holds the twin of.
bool BotOpenDeckCheck(const CardGroup& hand, const CardPtr& open);
// The bot's draw: the open card when it lowers the least deadwood or completes a group; else
// the stock, or a pass on its first turn or with the stock empty.
DrawChoice ChooseBotDraw(const CardGroup& hand, const CardPtr& open, int deadwood, bool isFirstTurn,
                         bool isStockEmpty);
// The bot's own pick from its 11 cards: the highest value among its deadwood, never the card
// just taken from the open pile while another choice exists (then a random one).
CardPtr ChooseBotDiscard(const CardGroup& hand, const CardPtr& lastAdded,
                         const RandomBelow& random);

struct BotDiscard {
    CardPtr card;
    bool isGin = false;
};
// The bot's discard: its own pick, or the discard that goes gin when that leaves no deadwood
// (the test runs on what the discard leaves, so a card out of a meld never makes a false gin).
BotDiscard ChooseBotDiscardOrGin(const CardGroup& hand, const CardPtr& lastAdded,
                                 const RandomBelow& random);

// The draw the bot makes for the human seat: the open card when keeping it (and throwing the
// discard that leaves least) lowers the deadwood; else the stock, or a pass on the first turn.
DrawChoice ChooseHumanDraw(const CardGroup& hand, const CardPtr& open, int deadwood,
                           bool isFirstTurn);

}  // namespace GinRummy
