// The small scene makers every shell builder shares: placed and stretched children, images, text.
#pragma once

#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace Commons::Widgets {

engine::SceneObject* Child(const std::string& name, engine::SceneObject* parent, engine::Vec2 pos,
                           engine::Vec2 size);
engine::SceneObject* Stretched(const std::string& name, engine::SceneObject* parent);
// Unlike a bare Image, it takes no clicks unless asked to; the colour stays white.
engine::Image* AddImage(engine::SceneObject* o, engine::SpritePtr sprite, bool sliced = false,
                        bool raycast = false);
// The text keeps the engine's other defaults (it wraps, centred, at its one size).
engine::Text* AddText(engine::SceneObject* o, const std::string& text, float size,
                      engine::Color color, bool bold);

}  // namespace Commons::Widgets
