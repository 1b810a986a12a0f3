// The move the autoplay seat makes: anything to a foundation, then a run that uncovers a
// face-down card, then the waste's top to a pile, then a stock tap while a whole pass of the
// stock has not gone by without a card moving; past that it gives up. Every choice but a stock
// tap makes progress that cannot be undone by the next, so a game always ends.
#pragma once

#include "games/patience/solitaire/rules/solitaire_rules.h"

namespace Solitaire {

struct BotChoice {
    enum class Kind { Play, AutoComplete, GiveUp };
    Kind kind = Kind::GiveUp;
    Move move;
};

// tapsSinceCardMove: stock taps since a card last moved.
BotChoice ChooseBotMove(const Board& b, int tapsSinceCardMove, bool autoCompleteShown);

}  // namespace Solitaire
