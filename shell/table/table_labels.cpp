/*
 * Makes a table's one-line labels: the child object is placed first, the text is added to it, and
 * auto-sizing may then shrink that text no further than the maker's minimum.
 */
#include "shell/table/table_labels.h"

#include "shell/ui/widgets.h"

namespace Commons::TableKit {

engine::Text* LabelMaker::operator()(engine::SceneObject* parent, const std::string& name,
                                     const std::string& text, engine::Vec2 pos, engine::Vec2 size,
                                     float fontSize, engine::Color color, bool bold) const {
    engine::SceneObject* o = Widgets::Child(name, parent, pos, size);
    engine::Text* t = Widgets::AddText(o, text, fontSize, color, bold);
    t->autoSize = true;
    t->minSize = minSize;
    t->wrap = false;
    // A width of 0 leaves the outline settings of the new text untouched.
    if (outlineWidth > 0) Outline(t, outlineWidth, outlineColor);
    return t;
}

void Outline(engine::Text* t, float width, engine::Color color) {
    t->outlineColor = color;
    t->outlineWidth = width;
}

}  // namespace Commons::TableKit
