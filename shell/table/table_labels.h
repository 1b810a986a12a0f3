// The labels of a table: one line of bold text that shrinks to fit its box instead of wrapping.
#pragma once

#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "shell/table/table_palette.h"

namespace Commons::TableKit {

// A table's label maker: each table keeps one, with the smallest size its text may shrink to and,
// where every label of the table wears one, the dark edge round the letters.
struct LabelMaker {
    float minSize;
    float outlineWidth;  // 0: no edge
    engine::Color outlineColor;

    constexpr explicit LabelMaker(float minSize_ = 14, float outlineWidth_ = 0,
                                  engine::Color outlineColor_ = TablePalette::kOutline)
        : minSize(minSize_), outlineWidth(outlineWidth_), outlineColor(outlineColor_) {}

    // A child name of parent at pos, size, holding one line of text at fontSize.
    engine::Text* operator()(engine::SceneObject* parent, const std::string& name,
                             const std::string& text, engine::Vec2 pos, engine::Vec2 size,
                             float fontSize, engine::Color color, bool bold = true) const;
};

// A dark edge round the letters, so a label stays legible over cards and felt.
void Outline(engine::Text* t, float width = 3, engine::Color color = TablePalette::kOutline);

}  // namespace Commons::TableKit
