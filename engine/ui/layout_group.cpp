/*
 * Places children one axis at a time: LayAlong gathers the active children and their sizes, works
 * out a cell for each, and Place writes the anchors, size and position. Layout runs it across the
 * group, then along it, then descends into groups on the children, whose rectangles are settled by
 * then. LateUpdate starts this only from a group with no active group on its parent, so nested
 * groups are laid out from the top down.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

float On(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Anchors the child to the parent's left (x) or top (y) edge and puts its near side at pos.
void Place(RectTransform& child, int axis, float pos, float size) {
    // With both anchors on one edge, sizeDelta is the size itself. The pivot is what gets
    // positioned: at pos 10, size 40 and pivot 0.5, x becomes 30 and y, which grows upwards,
    // becomes -30.
    if (axis == 0) {
        child.anchorMin.x = child.anchorMax.x = 0;
        child.sizeDelta.x = size;
        child.anchoredPosition.x = pos + size * child.pivot.x;
    } else {
        child.anchorMin.y = child.anchorMax.y = 1;
        child.sizeDelta.y = size;
        child.anchoredPosition.y = -pos - size * (1 - child.pivot.y);
    }
}

struct ChildSizes {
    float min = 0, preferred = 0, flexible = 0;
};

}  // namespace

void HorizontalOrVerticalLayoutGroup::Layout() {
    // The cross axis first, so a child's own size along the group is read after it settled.
    LayAlong(_isVertical ? 0 : 1);
    LayAlong(_isVertical ? 1 : 0);
    for (int i = 0; i < gameObject().childCount(); ++i) {
        SceneObject* child = gameObject().GetChild(i);
        if (!child->activeSelf() || child->isDestroyPending()) continue;
        for (auto* group : child->GetComponents<HorizontalOrVerticalLayoutGroup>()) {
            if (group->enabled()) group->Layout();
        }
    }
}

void HorizontalOrVerticalLayoutGroup::LateUpdate() {
    if (SceneObject* parent = gameObject().parent()) {
        for (auto* group : parent->GetComponents<HorizontalOrVerticalLayoutGroup>()) {
            if (group->isActiveAndEnabled()) return;  // that group lays this one out
        }
    }
    Layout();
}

void HorizontalOrVerticalLayoutGroup::LayAlong(int axis) {
    std::vector<RectTransform*> children;
    for (int i = 0; i < gameObject().childCount(); ++i) {
        SceneObject* child = gameObject().GetChild(i);
        if (child->activeSelf() && !child->isDestroyPending())
            children.push_back(&child->transform());
    }
    // Also keeps children.size() - 1 below from wrapping round at zero.
    if (children.empty()) return;

    const float size = On(transform().size(), axis);
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const int anchor = static_cast<int>(childAlignment);
    // The enum runs row by row in threes, so the remainder gives the column and the quotient the
    // row: MiddleRight is 5, giving 1 for x and 0.5 for y.
    const float alignment = static_cast<float>(axis == 0 ? anchor % 3 : anchor / 3) * 0.5f;
    const float padStart = static_cast<float>(axis == 0 ? padding.left : padding.top);
    const float padTotal =
        static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    // Takes the extent without padding, and returns where a block that long starts under the
    // alignment.
    const auto startOffset = [&](float required) {
        return padStart + (size - required - padTotal) * alignment;
    };

    std::vector<ChildSizes> sizes;
    sizes.reserve(children.size());
    for (RectTransform* c : children) {
        ChildSizes s;
        // A controlled, expanding child asks for nothing of its own: its size is all share.
        if (!(controlSize && forceExpand)) s.min = s.preferred = On(c->size(), axis);
        if (forceExpand) s.flexible = 1;
        sizes.push_back(s);
    }

    // True for x in a column and for y in a row.
    const bool across = _isVertical != (axis == 1);
    if (across) {
        const float inner = size - padTotal;
        for (std::size_t i = 0; i < children.size(); ++i) {
            const ChildSizes& s = sizes[i];
            const float maxSize = s.flexible > 0 ? size : s.preferred;
            // A child larger than the inner extent keeps its size and overflows; an expanding one
            // otherwise gets the whole inner extent as its cell.
            const float cell = inner < s.min ? s.min : std::min(inner, maxSize);
            const float start = startOffset(cell);
            if (controlSize) {
                Place(*children[i], axis, start, cell);
            } else {
                Place(*children[i], axis, start + (cell - s.preferred) * alignment, s.preferred);
            }
        }
        return;
    }

    const float gaps = spacing * static_cast<float>(children.size() - 1);
    float totalMin = padTotal + gaps, totalPreferred = padTotal + gaps, totalFlexible = 0;
    for (const ChildSizes& s : sizes) {
        totalMin += s.min;
        totalPreferred += s.preferred;
        totalFlexible += s.flexible;
    }
    float pos = padStart;
    float perFlexible = 0;
    const float surplus = size - totalPreferred;
    if (surplus > 0) {
        if (totalFlexible == 0) {
            // startOffset subtracts the padding itself, so it is taken out here. Two children of
            // 50 with spacing 10, centred in 210 without padding, need 110 and start at 50.
            pos = startOffset(totalPreferred - padTotal);
        } else {
            // Three controlled, expanding children in 400 with padding 10 at each end and spacing
            // 10 share 360: cells of 120 at 10, 140 and 270. With no surplus the share stays 0 and
            // the children start at the padding.
            perFlexible = surplus / totalFlexible;
        }
    }
    float minToPreferred = 0;
    if (totalMin != totalPreferred) {
        minToPreferred = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        const ChildSizes& s = sizes[i];
        const float cell =
            s.min + (s.preferred - s.min) * minToPreferred + s.flexible * perFlexible;
        if (controlSize) {
            Place(*children[i], axis, pos, cell);
        } else {
            // The child keeps its size and is aligned within its cell; pos still advances by the
            // full cell.
            Place(*children[i], axis, pos + (cell - s.preferred) * alignment, s.preferred);
        }
        pos += cell + spacing;
    }
}

}  // namespace engine
