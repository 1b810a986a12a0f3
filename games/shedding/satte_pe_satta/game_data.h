// The Satte Pe Satta table's own timings, in seconds.
#pragma once

namespace SattePeSatta {

struct GameData {
    // A card's move inside this game: the hands' layout, the wait after a laid card.
    static constexpr float MoveDur = 0.4f;
    // A suit row's fade in or out.
    static constexpr float FadeDur = 0.3f;
};

}  // namespace SattePeSatta
