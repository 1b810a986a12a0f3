// The Solitaire table's own drawn pieces and sound: the outline of an empty place, the lobby
// logo, and the sound of a refused move.
#pragma once

#include "engine/audio.h"
#include "engine/ui/sprite.h"

namespace Solitaire {

struct SolitaireArt {
    engine::SpritePtr place;   // a faint rounded outline where a pile or foundation lies
    engine::SpritePtr border;  // the gold outline a stock hint loops
    static const SolitaireArt& Get();
};

engine::SpritePtr SolitaireLogo();
// A card that cannot go where it was dropped or tapped: two muffled low notes falling a
// semitone over a soft knock, unlike any button's click.
engine::SoundPtr ErrorSound();

}  // namespace Solitaire
