// The order the canvas is drawn in, shared by drawing and by input (the topmost object under
// the pointer is the last one drawn there).
//
// Root canvases draw by sorting order, then by the load order of their scenes (the scene kept
// across scene changes last), then by sibling order; inside a canvas, depth first in sibling
// order. Canvas groups multiply their alpha down the tree and can stop the subtree from taking
// input; a RectMask clips its subtree to its rectangle.
#pragma once

#include <functional>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

class Canvas;

// Clips the drawing and the input of its subtree to its own rectangle.
class RectMask : public Component {
public:
    static constexpr unsigned kKind = kinds::kRectMask;
};

struct UiState {
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
    bool clipped = false;
    Rect clip;  // screen pixels, y up
    // The object's world matrix and rectangle, as RectTransform::WorldMatrix(&rect) gives them
    // (WalkCanvas only): each worked out once, from its parent's.
    Affine world;
    Rect rect;
};

std::vector<Canvas*> RootCanvasesInDrawOrder();

// Visits the active objects of a canvas in drawing order with the state inherited down to
// them (the object's own canvas group and mask included). visit returns false to skip the
// object's children.
void WalkCanvas(Canvas& canvas, const std::function<bool(SceneObject&, const UiState&)>& visit);

using UiTest = std::function<bool(SceneObject&, const UiState&)>;
// Of the active objects of every root canvas, the last one drawn that takes() holds for; null
// when there is none. An object enters() refuses is left out with its subtree. The walk runs
// from the top of the drawing down and ends at the first taken, so what lies beneath it is not
// asked about.
SceneObject* TopmostInDrawOrder(const UiTest& enters, const UiTest& takes);

// The axis-aligned screen bounds of a transform's rectangle.
Rect ScreenBounds(const RectTransform& rt);
Rect Intersect(const Rect& a, const Rect& b);

}  // namespace engine
