// Layout groups: a component that places its active children in a row (horizontal) or a column
// (vertical) inside its own rectangle, with padding, spacing between children and an alignment
// of the children as a block, and that can size the children as well.
//
// A driven child is anchored to its parent's top-left corner on each axis and placed from there;
// its pivot stays. With childControlWidth (or Height) the group also sets the child's size on
// that axis: across the group, the inner extent when force-expanding, else the child keeps its
// own size; along the group, an equal share of the inner extent (less the spacing) when
// force-expanding, else its own size. Without size control, force-expanding along the group
// gives each child an equal share of the spare room as its cell, and the child sits in its cell
// by the alignment. Children sizes are taken unscaled.
//
// The layout runs when the group comes alive and after each frame's late updates, so code that
// added or resized children sees the placements one frame on, or at once through Layout(). A
// group that is a driven child of another group is laid out by it, after it.
#pragma once

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class HorizontalOrVerticalLayoutGroup : public Component {
public:
    RectOffset padding;
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    // Places the children now, then the groups on them.
    void Layout();

    void OnEnable() override { Layout(); }
    void LateUpdate() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool isVertical) : _isVertical(isVertical) {}

private:
    void LayAlong(int axis);
    bool _isVertical;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
