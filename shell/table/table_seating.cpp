#include "shell/table/table_seating.h"

#include "shell/table/profile_widgets.h"
#include "shell/ui/widgets.h"

namespace Commons {

PlayerProfile* TableSeating::Add(int seat, engine::Vec2 pos, float scale,
                                 engine::SceneObject** place) const {
    return AddTableSeat(layer, seat, pos, scale, *profiles, *emojis, place);
}

PlayerProfile* TableSeating::Build(engine::SceneObject* widget, int seat, float scale) const {
    return BuildTableSeat(widget, seat, scale, *profiles, *emojis, widget);
}

TableSeating AddTableSeating(engine::SceneObject* table, engine::SceneObject* managers) {
    TableSeating seating;
    seating.layer = Widgets::Stretched("Seats", table);
    seating.emojis = managers->AddComponent<Utilities::GameEmojisData>();
    seating.profiles = managers->AddComponent<CardGameProfileSetter>();
    return seating;
}

}  // namespace Commons
