// The fade groups a table shows and hides its signs and panels with.
#pragma once

#include "engine/object.h"
#include "engine/ui/canvas_group.h"

namespace Commons::TableKit {

// A fade group on o, hidden until the table fades it in: transparent and inactive. With
// blocksTaps false it lets taps through to what lies under it even while it shows.
engine::CanvasGroup* HiddenGroup(engine::SceneObject* o, bool blocksTaps = true);

// A fade group on o that stays active and is shown by its alpha alone: transparent, and never
// in the way of a tap.
engine::CanvasGroup* ClearGroup(engine::SceneObject* o);

}  // namespace Commons::TableKit
