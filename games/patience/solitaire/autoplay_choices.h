// The autoplay seat at the Solitaire table: the bot's move made with the table's own controls,
// a drag of the card onto the pile or foundation it goes to, a press of the stock, the
// auto-complete button, the popup's and the end panel's buttons.
#pragma once

#include "games/patience/solitaire/solitaire_table.h"

namespace Solitaire {

void PlayForHuman(const SolitaireTable& table);

}  // namespace Solitaire
