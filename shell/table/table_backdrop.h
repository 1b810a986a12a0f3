// The ground every table is laid on: the felt and its vignette, on a canvas of the table's shape,
// and the card kit the table deals with.
#pragma once

#include "card_kit/card_art.h"
#include "card_kit/card_template.h"
#include "engine/math.h"
#include "engine/object.h"

namespace Commons::TableKit {

// "Table", stretched under root, with the felt and the vignette as its first children. A bare
// scene root (no parent, no canvas) gets a canvas of referenceResolution first, so the table
// can also be built alone.
engine::SceneObject* BuildTableBackdrop(engine::SceneObject* root,
                                        engine::Vec2 referenceResolution);

// A backdrop as BuildTableBackdrop lays it, with "Managers" on it: the empty object that holds
// the table's flow components.
struct TableFrame {
    engine::SceneObject* table;
    engine::SceneObject* managers;
};
TableFrame BuildTableFrame(engine::SceneObject* root, engine::Vec2 referenceResolution);

// The card kit on a host object of its own, "CardKit" at the table's centre: its cards are laid
// on cardLayer and dealt from pileAnchor.
CardKit AddTableCardKit(engine::SceneObject* table, engine::RectTransform& cardLayer,
                        engine::RectTransform& pileAnchor, const CardArt& art);

}  // namespace Commons::TableKit
