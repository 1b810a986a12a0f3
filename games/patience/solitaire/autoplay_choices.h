// The autoplay seat at the Solitaire table: the bot's move made with the table's own controls,
// a drag of the card onto the pile or foundation it goes to, a press of the stock, the
// auto-complete button, the popup's and the end panel's buttons. For the seat's exploring it
// offers the rest of what a player may do there: any other legal move by drag or by tap, a
// gesture the table refuses, the stock, the undo, a free or paid hint, the refilling advert
// declined, a new deal, the popup's other button and its backdrop, the end panel's lobby button.
#pragma once

#include "games/patience/solitaire/solitaire_table.h"

namespace Solitaire {

void PlayForHuman(const SolitaireTable& table);

}  // namespace Solitaire
