// The ground every table is laid on: the felt and its vignette, on a canvas of the table's shape.
#pragma once

#include "engine/math.h"
#include "engine/object.h"

namespace Commons::TableKit {

// "Table", stretched under root, with the felt and the vignette as its first children. A bare
// scene root (no parent, no canvas) gets a canvas of referenceResolution first, so the table
// can also be built alone.
engine::SceneObject* BuildTableBackdrop(engine::SceneObject* root,
                                        engine::Vec2 referenceResolution);

}  // namespace Commons::TableKit
