// The DejaVu fonts through SDL2_ttf: text rendered into textures, measured for layout. Works
// without a window.
#pragma once

#include <memory>

#include "engine/ui/font.h"

namespace engine::sdl {

// Installs the rasterizer as engine::Fonts (once; later calls keep the first). False, with an
// error line, when the fonts cannot be opened; text then draws as nothing.
bool InstallFonts();

std::shared_ptr<FontRasterizer> MakeTtfRasterizer();

}  // namespace engine::sdl
