// The card template a table's CardBuilder copies, and the wiring of the kit's three components
// into a table scene.
#pragma once

#include "card_kit/card_art.h"
#include "engine/object.h"
#include "engine/transform.h"

namespace Commons {

class CardBuilder;
class CardsAnimation;
class CardsHelper;

// An inactive card of the art's size under parent, with the child layout CardBuilder's index
// fields name: left shadow (off), overall shadow, face (background, rank text, small suit left
// and right, court picture, large suit, border), back (white, with the back's image as its
// first child) and dark overlay (off).
engine::RectTransform* MakeCardTemplate(engine::SceneObject& parent, const CardArt& art);

// Gives a builder the art's suit symbols, court pictures and back.
void UseCardArt(CardBuilder& builder, const CardArt& art);

struct CardKit {
    CardsHelper* helper = nullptr;
    CardBuilder* builder = nullptr;
    CardsAnimation* animation = nullptr;
};

// Adds the helper, builder and animator to host, wired to each other, to the card layer, to
// the deck pile's anchor and to a card template made under host from the art.
CardKit AddCardKit(engine::SceneObject& host, engine::RectTransform& cardLayer,
                   engine::RectTransform& pileAnchor, const CardArt& art);

}  // namespace Commons
