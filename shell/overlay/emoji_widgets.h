// The emoji manager as the overlay scene places it: four templates and the emoji panel.
#pragma once

#include "engine/object.h"
#include "shell/overlay/emoji_manager.h"

namespace Commons {

// The emoji manager with its four templates and its emoji panel (a popup of four emoji
// buttons), under parent.
Utilities::EmojiManager* BuildEmojiManager(engine::SceneObject* parent);

}  // namespace Commons
