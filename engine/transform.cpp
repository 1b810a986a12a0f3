/*
 * Turns anchors, pivot and size into rectangles and matrices, and back again. The Within functions
 * hold the layout arithmetic for a given parent rectangle, and the public queries feed them.
 * Nothing is cached, so a query climbs the parent chain and sees current values. The setters solve
 * the same formulas for the stored fields, so their result holds for the anchors and parent size
 * at the time of the call.
 */
#include "engine/transform.h"

#include <vector>

#include "engine/object.h"

namespace engine {

LifeRef RectTransform::Life() const {
    return _owner->Life();
}

RectTransform* RectTransform::parent() const {
    SceneObject* p = _owner->parent();
    return p ? &p->transform() : nullptr;
}

// The owner, and with it the parent, stays the same. Equal anchors under a parent of another size
// can therefore give another rectangle.
void RectTransform::CopyFrom(const RectTransform& o) {
    anchorMin = o.anchorMin;
    anchorMax = o.anchorMax;
    pivot = o.pivot;
    anchoredPosition = o.anchoredPosition;
    sizeDelta = o.sizeDelta;
    localEulerAngles = o.localEulerAngles;
    localScale = o.localScale;
    localZ = o.localZ;
}

// A root is laid out within a default Rect, the same starting point WorldMatrix uses.
Rect RectTransform::ParentRect() const {
    if (RectTransform* p = parent()) return p->rect();
    return {};
}

// The anchors take a share of the parent and sizeDelta is added to it. In a parent 800 wide,
// anchors 0 to 1 with sizeDelta -20 give 780, and pivot 0.5 puts x at -390.
Rect RectTransform::RectWithin(const Rect& pr) const {
    const Vec2 size{pr.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                    pr.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

// The result is measured from the parent's pivot, because pr.x is. A parent 800 wide with a
// centred pivot has x = -400, so both anchors at 1 give 400.
Vec2 RectTransform::AnchorWithin(const Rect& pr) const {
    const Vec2 a{mathf::Lerp(anchorMin.x, anchorMax.x, pivot.x),
                 mathf::Lerp(anchorMin.y, anchorMax.y, pivot.y)};
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

Affine RectTransform::LocalMatrixWithin(const Rect& pr) const {
    const Vec2 p = AnchorWithin(pr) + anchoredPosition;
    return Affine::TRS({p.x, p.y, localZ}, localEulerAngles, localScale);
}

Rect RectTransform::rect() const {
    return RectWithin(ParentRect());
}

Vec2 RectTransform::AnchorReference() const {
    return AnchorWithin(ParentRect());
}

Vec3 RectTransform::localPosition() const {
    const Vec2 p = AnchorReference() + anchoredPosition;
    return {p.x, p.y, localZ};
}

void RectTransform::SetLocalPosition(Vec3 p) {
    anchoredPosition = Vec2{p.x, p.y} - AnchorReference();
    localZ = p.z;
}

Affine RectTransform::LocalMatrix() const {
    return LocalMatrixWithin(ParentRect());
}

Affine RectTransform::WorldMatrix() const {
    return WorldMatrix(nullptr);
}

Affine RectTransform::WorldMatrix(Rect* rect) const {
    thread_local std::vector<const RectTransform*> chain;
    const size_t bottom = chain.size();  // a nested call keeps the outer one's chain
    for (const RectTransform* t = this; t; t = t->parent()) chain.push_back(t);
    // The same products in the same order as parent's world times the local matrix, level by
    // level from the root.
    Rect parentRect{};
    Affine world;
    // The chain runs from this transform up to the root, so walking it backwards goes root first.
    for (size_t i = chain.size(); i-- > bottom;) {
        const RectTransform* t = chain[i];
        const Affine local = t->LocalMatrixWithin(parentRect);
        world = i + 1 == chain.size() ? local : world * local;
        // This must follow the matrix, which still needs the rectangle of the level above.
        parentRect = t->RectWithin(parentRect);
    }
    chain.resize(bottom);
    if (rect) *rect = parentRect;
    return world;
}

// Both arguments must belong to this transform's parent, or the result differs from WorldMatrix.
Affine RectTransform::WorldMatrixUnder(const Affine& parentWorld, const Rect& parentRect,
                                       Rect* rect) const {
    if (rect) *rect = RectWithin(parentRect);
    return parentWorld * LocalMatrixWithin(parentRect);
}

Vec3 RectTransform::position() const {
    return WorldMatrix().t;
}

void RectTransform::SetPosition(Vec3 world) {
    if (RectTransform* p = parent()) {
        SetLocalPosition(p->WorldMatrix().Inverse().Apply(world));
    } else {
        SetLocalPosition(world);
    }
}

Vec3 RectTransform::eulerAngles() const {
    Vec3 e = localEulerAngles;
    for (RectTransform* p = parent(); p; p = p->parent()) e += p->localEulerAngles;
    return {mathf::Repeat360(e.x), mathf::Repeat360(e.y), mathf::Repeat360(e.z)};
}

// Angles are summed per axis, as in eulerAngles(), and the difference is stored unwrapped: world
// 10 under a parent sum of 30 stores -20.
void RectTransform::SetEulerAngles(Vec3 world) {
    Vec3 parentEuler;
    for (RectTransform* p = parent(); p; p = p->parent()) parentEuler += p->localEulerAngles;
    localEulerAngles = world - parentEuler;
}

Vec3 RectTransform::lossyScale() const {
    Vec3 s = localScale;
    for (RectTransform* p = parent(); p; p = p->parent()) s = Vec3::Scale(s, p->localScale);
    return s;
}

Vec2 RectTransform::offsetMin() const {
    return anchoredPosition - Vec2::Scale(sizeDelta, pivot);
}

Vec2 RectTransform::offsetMax() const {
    return anchoredPosition + Vec2::Scale(sizeDelta, Vec2{1 - pivot.x, 1 - pivot.y});
}

// Moves the minimum corner and leaves offsetMax alone. With size 100, pivot 0.5 and position 0,
// going from -50 to -30 gives d = 20, size 80 and position 10, so the maximum stays at 50.
void RectTransform::SetOffsetMin(Vec2 v) {
    const Vec2 d = v - offsetMin();
    sizeDelta -= d;
    anchoredPosition += Vec2::Scale(d, Vec2{1 - pivot.x, 1 - pivot.y});
}

// The mirror case: the position shifts by the pivot's share of the change, which keeps offsetMin
// in place.
void RectTransform::SetOffsetMax(Vec2 v) {
    const Vec2 d = v - offsetMax();
    sizeDelta += d;
    anchoredPosition += Vec2::Scale(d, pivot);
}

// Solves RectWithin for sizeDelta: size 500 in a parent 800 wide with anchors 0.25 to 0.75 stores
// 100. The anchored position is untouched, so the rectangle grows around its pivot.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect pr = ParentRect();
    if (axis == Axis::Horizontal) {
        sizeDelta.x = size - pr.width * (anchorMax.x - anchorMin.x);
    } else {
        sizeDelta.y = size - pr.height * (anchorMax.y - anchorMin.y);
    }
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
    Rect r;
    const Affine w = WorldMatrix(&r);
    out[0] = w.Apply({r.xMin(), r.yMin(), 0});
    out[1] = w.Apply({r.xMin(), r.yMax(), 0});
    out[2] = w.Apply({r.xMax(), r.yMax(), 0});
    out[3] = w.Apply({r.xMax(), r.yMin(), 0});
}

Vec2 RectTransform::WorldToLocal(Vec2 world) const {
    const Affine inv = WorldMatrix().Inverse();
    // Project along the view axis: solve for the local point on the z = 0 plane.
    const Vec3 a = inv.Apply({world.x, world.y, 0});
    const Vec3 dir = inv.ApplyVector({0, 0, 1});
    if (std::fabs(dir.z) > 1e-6f) {
        // Steps along the view line until z is 0: a.z = 6 with dir.z = 2 gives s = -3.
        const float s = -a.z / dir.z;
        return {a.x + dir.x * s, a.y + dir.y * s};
    }
    // The view line runs almost parallel to the plane, so there is no usable crossing and z is
    // simply dropped.
    return {a.x, a.y};
}

bool RectTransform::ContainsWorldPoint(Vec2 world) const {
    const Affine w = WorldMatrix();
    // A rectangle turned edge-on or scaled to nothing covers no point.
    const Vec3 ex = w.ApplyVector({1, 0, 0});
    const Vec3 ey = w.ApplyVector({0, 1, 0});
    // This is the screen area of a transformed unit square. Testing it first keeps a collapsed
    // matrix from being inverted in WorldToLocal.
    if (std::fabs(ex.x * ey.y - ex.y * ey.x) < 1e-9f) return false;
    return rect().Contains(WorldToLocal(world));
}

}  // namespace engine
