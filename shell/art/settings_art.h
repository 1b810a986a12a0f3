// The settings switches' pictures, drawn by our code once and shared: the track and its two
// knobs. The panel's card, buttons and icons come from the shell's generic art.
#pragma once

#include "engine/ui/sprite.h"

namespace Commons {

struct SettingsArt {
    engine::SpritePtr track;  // the switch's pill, nine-sliced
    engine::SpritePtr knobOn;
    engine::SpritePtr knobOff;

    // Built on first use; needs no fonts.
    static const SettingsArt& Get();
};

}  // namespace Commons
