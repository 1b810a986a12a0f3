// The move the autoplay seat makes: anything to a foundation, then a run that uncovers a
// face-down card, then the waste's top to a pile, then a stock tap while a whole pass of the
// stock has not gone by without a card moving, then the first step of a chain of moves that
// change nothing lasting but lead to progress; past that it gives up. Every other choice makes
// progress that cannot be undone by the next, and each step of a chain brings progress one move
// nearer, so a game always ends.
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
