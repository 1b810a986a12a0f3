/*
 * Places seats on one shared layer and fills them all from the same emoji data and profile setter.
 * AddTableSeating has to run first, because the seat methods dereference both pointers without a
 * check.
 */
#include "shell/table/table_seating.h"

#include "engine/log.h"
#include "shell/table/profile_widgets.h"
#include "shell/table/table_widgets.h"
#include "shell/ui/widgets.h"

namespace Commons {

PlayerProfile* TableSeating::Add(int seat, engine::Vec2 pos, float scale,
                                 engine::SceneObject** place) const {
    return AddTableSeat(layer, seat, pos, scale, *profiles, *emojis, place);
}

PlayerProfile* TableSeating::Build(engine::SceneObject* widget, int seat, float scale) const {
    return BuildTableSeat(widget, seat, scale, *profiles, *emojis, widget);
}

TableSeating::Placed TableSeating::Place(int seat, engine::Vec2 pos, float scale) const {
    // The root has no size and only marks the spot, so moving it carries the widget and its glow
    // along.
    engine::SceneObject* root = Widgets::Child(engine::Cat("Seat", seat), layer, pos, {0, 0});
    engine::SceneObject* widget = Widgets::Child("Widget", root, {0, 0}, {240, 270});
    PlayerProfile* profile = Build(widget, seat, scale);
    // The diameter is passed unscaled, whatever scale the seat was built at.
    BuildCardGameTurnIndication(&profile->gameObject(), profile, kSeatAvatarDiameter);
    return {root, widget, profile};
}

TableSeating AddTableSeating(engine::SceneObject* table, engine::SceneObject* managers) {
    // Holds plain pointers: a copy shares the same layer and components.
    TableSeating seating;
    seating.layer = Widgets::Stretched("Seats", table);
    seating.emojis = managers->AddComponent<Utilities::GameEmojisData>();
    seating.profiles = managers->AddComponent<CardGameProfileSetter>();
    return seating;
}

}  // namespace Commons
