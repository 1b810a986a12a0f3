/*
 * Creates scene objects and fills in the placement, image and text settings that the builders
 * would otherwise repeat; each maker returns what it made so that the caller can adjust it
 * further.
 */
#include "shell/ui/widgets.h"

#include <utility>

namespace Commons::Widgets {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

SceneObject* Child(const std::string& name, SceneObject* parent, Vec2 pos, Vec2 size) {
    SceneObject* o = SceneObject::Create(name, parent);
    o->transform().anchoredPosition = pos;
    // This is the real size only while both anchors coincide. A caller that spreads them, as
    // PopupCard does for its title band, must set sizeDelta again.
    o->transform().sizeDelta = size;
    return o;
}

SceneObject* Stretched(const std::string& name, SceneObject* parent) {
    SceneObject* o = SceneObject::Create(name, parent);
    o->transform().Stretch();
    return o;
}

engine::Image* AddImage(SceneObject* o, engine::SpritePtr sprite, bool sliced, bool raycast) {
    auto* image = o->AddComponent<engine::Image>();
    image->sprite = std::move(sprite);
    image->type = sliced ? engine::ImageType::Sliced : engine::ImageType::Simple;
    image->raycastTarget = raycast;
    return image;
}

engine::Text* AddText(SceneObject* o, const std::string& text, float size, Color color, bool bold) {
    auto* t = o->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = size;
    t->color = color;
    t->bold = bold;
    return t;
}

}  // namespace Commons::Widgets
