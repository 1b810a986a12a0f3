// A texture with its painter, the sheet a piece of art is drawn on in a few calls.
#pragma once

#include <string>

#include "engine/paint.h"

namespace Commons {

struct ArtSheet {
    engine::TexturePtr t;
    engine::paint::Painter p;
    explicit ArtSheet(int w, int h, const std::string& name)
        : t(engine::paint::NewTexture(w, h, name)), p(*t) {}
};

}  // namespace Commons
