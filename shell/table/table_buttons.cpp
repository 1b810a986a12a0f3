/*
 * Adds a canvas group to a finished pill button; the group sits on the button's own object, so its
 * alpha covers the label and sprite together.
 */
#include "shell/table/table_buttons.h"

#include <utility>

#include "engine/ui/canvas_group.h"
#include "shell/ui/popup_widgets.h"

namespace Commons::TableKit {

engine::Button* AddFadingPillButton(engine::SceneObject* parent, const std::string& name,
                                    engine::SpritePtr sprite, const std::string& label,
                                    engine::Vec2 pos, engine::Vec2 size) {
    engine::Button* b = AddPillButton(parent, name, std::move(sprite), label, pos, size);
    b->gameObject().AddComponent<engine::CanvasGroup>();
    return b;
}

}  // namespace Commons::TableKit
