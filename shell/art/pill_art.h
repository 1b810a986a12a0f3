// The white pill a table tints for its buttons and plates: 96 x 64, round at both ends, sliced
// so that it stretches to any width.
#pragma once

#include <string>

#include "engine/paint.h"

namespace Commons {

engine::SpritePtr DrawPill(const std::string& name);

}  // namespace Commons
