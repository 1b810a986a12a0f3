/*
 * Places the deck's anchor on the card layer and points the card kit at it.
 */
#include "shell/table/table_card_layer.h"

#include "card_kit/card_builder.h"
#include "shell/table/table_backdrop.h"
#include "shell/ui/widgets.h"

namespace Commons::TableKit {

CardKit AddDeckCardKit(engine::SceneObject* table, engine::SceneObject* cardLayer,
                       engine::Vec2 deckAt, const CardArt& art) {
    engine::SceneObject* deck = Widgets::Child("DeckAnchor", cardLayer, deckAt, {0, 0});
    CardKit kit = AddTableCardKit(table, cardLayer->transform(), deck->transform(), art);
    // Takes the same deckAt as the anchor, so cards are made where they are dealt from.
    if (kit.builder) kit.builder->cardInitPos = deckAt;
    return kit;
}

}  // namespace Commons::TableKit
