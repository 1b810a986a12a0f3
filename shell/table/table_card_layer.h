// The card kit over a table's card layer with the deck in one place on it: an anchor
// "DeckAnchor" at deckAt on the layer, where the kit deals from and makes its cards.
#pragma once

#include "card_kit/card_art.h"
#include "card_kit/card_template.h"
#include "engine/math.h"
#include "engine/object.h"

namespace Commons::TableKit {

CardKit AddDeckCardKit(engine::SceneObject* table, engine::SceneObject* cardLayer,
                       engine::Vec2 deckAt, const CardArt& art);

}  // namespace Commons::TableKit
