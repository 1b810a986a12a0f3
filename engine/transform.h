// The rectangle transform every scene object carries: anchors, pivot, size and anchored position
// relative to the parent's rectangle, plus a local 3-D rotation and scale. World space is screen
// pixels with y up from the bottom-left corner; a root canvas maps its reference canvas onto it.
#pragma once

#include "engine/handle.h"
#include "engine/math.h"

namespace engine {

class SceneObject;

enum class Axis { Horizontal = 0, Vertical = 1 };

class RectTransform {
public:
    explicit RectTransform(SceneObject* owner) : _owner(owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;

    SceneObject& gameObject() const { return *_owner; }
    LifeRef Life() const;
    // The parent's transform, or none for a root.
    RectTransform* parent() const;

    // Copies the placement of another transform (used by cloning).
    void CopyFrom(const RectTransform& o);

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec3 localEulerAngles{0, 0, 0};
    Vec3 localScale{1, 1, 1};
    float localZ = 0;

    // The rectangle in this transform's own space (its minimum corner relative to the pivot).
    Rect rect() const;
    Vec2 size() const { return rect().size(); }

    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 p);
    Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 eulerAngles() const;
    void SetEulerAngles(Vec3 world);
    Vec3 lossyScale() const;

    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to the parent's edges with no margin.
    void Stretch();

    Affine LocalMatrix() const;
    Affine WorldMatrix() const;
    // The four corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec3 out[4]) const;
    // Whether a world point lies in the rectangle (projected along the view axis).
    bool ContainsWorldPoint(Vec2 world) const;
    // World point to this transform's own 2-D space.
    Vec2 WorldToLocal(Vec2 world) const;

    // The world matrix and the rectangle at once, each ancestor's rectangle worked out once on
    // the way down from the root (rect() and WorldMatrix() alone climb the tree at every level).
    Affine WorldMatrix(Rect* rect) const;
    // The same from the parent's world matrix and rectangle, for siblings that share them.
    Affine WorldMatrixUnder(const Affine& parentWorld, const Rect& parentRect, Rect* rect) const;

private:
    Rect ParentRect() const;
    Vec2 AnchorReference() const;
    // The rectangle and the anchor reference point within the parent's rectangle.
    Rect RectWithin(const Rect& parentRect) const;
    Vec2 AnchorWithin(const Rect& parentRect) const;
    Affine LocalMatrixWithin(const Rect& parentRect) const;
    SceneObject* _owner;
};

}  // namespace engine
