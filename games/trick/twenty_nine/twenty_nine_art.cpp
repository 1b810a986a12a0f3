#include "games/trick/twenty_nine/twenty_nine_art.h"

namespace TwentyNine {

const TwentyNineArt& TwentyNineArt::Get() {
    static const TwentyNineArt art;
    return art;
}

const TwentyNineSounds& TwentyNineSounds::Get() {
    static const TwentyNineSounds sounds;
    return sounds;
}

}  // namespace TwentyNine
