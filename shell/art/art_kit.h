// What an art file, the shell's or a game's, reaches for, under one namespace: it says
// `using namespace Commons::ArtKit;` and has the painter's names, the art sheet, the logo parts
// and the shared shapes by their short names.
#pragma once

#include "engine/math.h"
#include "engine/paint.h"
#include "shell/art/art_shapes.h"
#include "shell/art/art_sheet.h"
#include "shell/art/logo_parts.h"

namespace Commons::ArtKit {

using engine::Color;
using engine::Rect;
using engine::Vec2;
namespace paint = engine::paint;
namespace logo = Commons::LogoParts;
namespace shapes = Commons::ArtShapes;
using paint::Grow;
using paint::Hex;
using paint::Paint;
using paint::Painter;
using paint::Shade;
using paint::Shape;
using paint::Vertical;

}  // namespace Commons::ArtKit
