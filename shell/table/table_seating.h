// What a table places its seats with: the layer they stand on over the table, and the emoji data
// and profile setter that fill them, added to the table's managers.
#pragma once

#include "engine/math.h"
#include "engine/object.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/overlay/player_profile.h"
#include "shell/table/card_game_profile_setter.h"

namespace Commons {

struct TableSeating {
    engine::SceneObject* layer = nullptr;
    Utilities::GameEmojisData* emojis = nullptr;
    CardGameProfileSetter* profiles = nullptr;

    // The seat in a place of its own on the layer (AddTableSeat).
    PlayerProfile* Add(int seat, engine::Vec2 pos, float scale,
                       engine::SceneObject** place = nullptr) const;
    // The seat widget in widget, which also holds its emojis (BuildTableSeat).
    PlayerProfile* Build(engine::SceneObject* widget, int seat, float scale) const;

    // A seat of its own at pos on the layer: "Seat<n>" holding its "Widget", the seat widget
    // with the turn glow round its avatar.
    struct Placed {
        engine::SceneObject* root;
        engine::SceneObject* widget;
        PlayerProfile* profile;
    };
    Placed Place(int seat, engine::Vec2 pos, float scale) const;
};

// A "Seats" layer stretched over table, then the emoji data and the profile setter on managers.
TableSeating AddTableSeating(engine::SceneObject* table, engine::SceneObject* managers);

}  // namespace Commons
