/*
 * Builds a text plate: the root object carries the image, and its label is a child sized to the
 * plate less a padding that grows on long plates.
 */
#include "shell/table/table_plates.h"

#include <algorithm>
#include <utility>

#include "shell/art/ui_art.h"
#include "shell/ui/widgets.h"

namespace Commons::TableKit {

Plate TextPlate(engine::SceneObject* parent, const std::string& name, const std::string& text,
                engine::Vec2 pos, engine::Vec2 size, float fontSize, engine::Color color,
                const PlateStyle& style) {
    Plate plate;
    plate.root = Widgets::Child(name, parent, pos, size);
    engine::SpritePtr sprite = style.sprite ? style.sprite : UiArt::Get().toast;
    Widgets::AddImage(plate.root, std::move(sprite), true)->color = style.tint;
    // A long plate's ends are round: the text stops short of them.
    const engine::Vec2 padding{
        size.x > 1.6f * size.y ? std::max(style.padding.x, 0.44f * size.y) : style.padding.x,
        style.padding.y};
    // With the default padding a 200 by 60 plate counts as long (200 > 96), so its text box is 200
    // - 26.4 by 60 - 12, or 173.6 by 48.
    plate.text = style.label(plate.root, "Text", text, {0, 0}, size - padding, fontSize, color);
    return plate;
}

}  // namespace Commons::TableKit
