// What the Call Break, Spades and Hearts tables hand their autoplay choices: the flow, the
// human's seat, the panel the human answers on besides the cards (the bid panel, the table's
// view with its pass panel) and the scoreboard.
#pragma once

#include "engine/handle.h"

namespace Trick {

template <class Game, class Seat, class Panel, class Board>
struct TrickControls {
    engine::Handle<Game> game;
    engine::Handle<Seat> human;
    engine::Handle<Panel> panel;
    engine::Handle<Board> scoreboard;
};

}  // namespace Trick
