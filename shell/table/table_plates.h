// The small plates of a table: a rounded plate with a line of text, for a seat's status, a stack
// of chips or an announcement.
#pragma once

#include <string>
#include <utility>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"
#include "shell/table/table_labels.h"

namespace Commons::TableKit {

struct PlateStyle {
    engine::Vec2 padding;  // the text's box is the plate's size less this
    LabelMaker label;
    engine::SpritePtr sprite;  // sliced; the ui kit's dark toast when none is given
    engine::Color tint;

    explicit PlateStyle(engine::Vec2 padding_ = {24, 12}, LabelMaker label_ = LabelMaker{},
                        engine::SpritePtr sprite_ = nullptr,
                        engine::Color tint_ = engine::Color::White())
        : padding(padding_), label(label_), sprite(std::move(sprite_)), tint(tint_) {}
};

struct Plate {
    engine::SceneObject* root = nullptr;
    engine::Text* text = nullptr;  // the child "Text"
};

// The plate name under parent at pos, size, with text centred on it at fontSize.
Plate TextPlate(engine::SceneObject* parent, const std::string& name, const std::string& text,
                engine::Vec2 pos, engine::Vec2 size, float fontSize, engine::Color color,
                const PlateStyle& style = PlateStyle{});

}  // namespace Commons::TableKit
