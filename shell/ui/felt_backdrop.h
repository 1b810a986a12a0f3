// The table felt the shell's own scenes stand on: felt tiles under a stretched vignette.
#pragma once

#include "engine/object.h"

namespace Commons {

// Fills parent with felt, reaching past its edges so a letterboxed or sliding parent never shows
// its border. The backdrop takes no clicks.
engine::SceneObject* BuildFeltBackdrop(engine::SceneObject* parent);

}  // namespace Commons
