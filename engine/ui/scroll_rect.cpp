/*
 * Moves the content by writing its anchoredPosition, driven by drags, the wheel and a per-frame
 * step that springs back or glides. Edges are measured in the space of the content's parent, and
 * CalculateOffset tells how much of a proposed move would open a gap at an edge. The drag
 * callbacks share _dragging and the two start points. LateUpdate turns frame-to-frame movement
 * into _velocity during a drag and spends it after release, then compares position and bounds with
 * the last frame's to raise onValueChanged.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/time.h"
#include "engine/ui/screen_space.h"

namespace engine {
namespace {

float& At(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far content dragged past an edge shows: less and less of the pull, never a full view.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result nears viewSize but doesn't reach it. In a view of 100, a pull of 100 gives 1 - 1
    // / 1.55, which shows as about 35; a pull of 1000 shows as about 85.
    const float f = 1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1);
    return f * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target, frame-rate independent.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps omega finite when the elasticity is set to 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // The polynomial approximates e^x, so decay stays between 0 and 1 for any positive dt and a
    // long frame can't throw the spring outwards.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step has crossed the target from either side; it lands there and stops instead
    // of swinging back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

}  // namespace

void ScrollRect::RemapReferences(const CloneMap& map) {
    map.Remap(content);
    map.Remap(viewport);
}

const RectTransform* ScrollRect::View() const {
    if (const RectTransform* v = viewport.get()) return v;
    return &transform();
}

// Pointer positions are brought into the space anchoredPosition moves in, so that the difference
// of two of them can be added to it directly, whatever the canvas scale or camera.
Vec2 ScrollRect::ToContentSpace(Vec2 screen) const {
    const RectTransform* c = content.get();
    const RectTransform* parent = c ? c->parent() : nullptr;
    return parent ? ScreenToCanvasLocal(*parent, screen) : screen;
}

// Bounds are kept in the content's parent space, where its anchored position moves it.
ScrollRect::Bounds ScrollRect::BoundsOf(const RectTransform& rt) const {
    Vec3 corners[4];
    rt.GetWorldCorners(corners);
    const RectTransform* c = content.get();
    const RectTransform* parent = c ? c->parent() : nullptr;
    auto toContent = [parent](Vec3 world) {
        return parent ? parent->WorldToLocal(world.xy()) : world.xy();
    };
    // Starts from a real corner, not from zero, or the box would take in the parent's origin as
    // well. All the corners are needed because a rotated rectangle can have its extremes at any of
    // them.
    Bounds b{toContent(corners[0]), toContent(corners[0])};
    for (const Vec3& corner : corners) {
        const Vec2 p = toContent(corner);
        b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
        b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    }
    return b;
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    return BoundsOf(*View());
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const RectTransform* c = content.get();
    if (!c) return {};
    Bounds b = BoundsOf(*c);
    // Content smaller than the view counts as view-sized, lying on its pivot's side.
    const Bounds view = ViewBounds();
    for (int a = 0; a < 2; ++a) {
        // With a view 300 high, content 100 high and a pivot of 1, the excess of 200 all goes
        // below: the maximum stays put and the content rests at the top. A pivot of 0.5 would add
        // 100 to both sides.
        const float excess = At(view.size(), a) - At(b.size(), a);
        if (excess > 0) {
            const float pivot = At(c->pivot, a);
            At(b.min, a) -= excess * pivot;
            At(b.max, a) += excess * (1 - pivot);
        }
    }
    return b;
}

// The correction to add to a move of delta so that no gap shows; delta itself has not been applied
// yet. With the view at 0..100 and content at 0..300, a delta of 20 gives -20, and a delta of -250
// leaves the content's end at 50 and gives 50. ContentBounds is at least as large as the view, so
// gaps can't open on both sides of an axis at once.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{0, 0};
    if (movementType == ScrollMovement::Unrestricted || !content) return offset;
    const Bounds view = ViewBounds();
    const Bounds c = ContentBounds();
    for (int a = 0; a < 2; ++a) {
        if (!AxisOn(a)) continue;
        const float minOffset = At(view.min, a) - (At(c.min, a) + At(delta, a));
        const float maxOffset = At(view.max, a) - (At(c.max, a) + At(delta, a));
        if (minOffset < -0.001f) {
            At(offset, a) = minOffset;
        } else if (maxOffset > 0.001f) {
            At(offset, a) = maxOffset;
        }
    }
    return offset;
}

// An axis that is switched off keeps its present coordinate, so callers may work out both axes
// without checking.
void ScrollRect::SetContentPosition(Vec2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    if (!horizontal) p.x = c->anchoredPosition.x;
    if (!vertical) p.y = c->anchoredPosition.y;
    c->anchoredPosition = p;
}

// A glide ends here already, without waiting for OnBeginDrag.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    _velocity = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!content) return;
    // From the press, not from where the drag threshold was crossed: the content stays under
    // the finger.
    _pointerStart = ToContentSpace(e.pressPosition);
    _contentStart = content->anchoredPosition;
    _dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!_dragging || !content) return;
    // Worked out afresh from the start of the drag, not added up event by event, so the
    // rubber-band shortening below doesn't compound and the content returns with the pointer.
    Vec2 position = _contentStart + (ToContentSpace(e.position) - _pointerStart);
    const Vec2 offset = CalculateOffset(position - content->anchoredPosition);
    // First the content is put exactly at the edge, then an elastic view gives part of the pull
    // back. Pulled 100 past the edge of a view of 100, the offset is -100 and RubberDelta about
    // -35, so the content ends about 35 past it. An unrestricted view gets a zero offset and
    // follows the pointer freely.
    position += offset;
    if (movementType == ScrollMovement::Elastic) {
        const Bounds view = ViewBounds();
        for (int a = 0; a < 2; ++a) {
            if (At(offset, a) != 0)
                At(position, a) -= RubberDelta(At(offset, a), At(view.size(), a));
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    _dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!content) return;
    // Turning the wheel up shows what is above: the content moves down.
    Vec2 d{e.scrollDelta.x, -e.scrollDelta.y};
    // With one axis on, the stronger of the two wheel directions drives it, so an ordinary
    // vertical wheel also scrolls a horizontal list: {0, -1} becomes {-1, 0}.
    if (vertical && !horizontal) {
        if (std::fabs(d.x) > std::fabs(d.y)) d.y = d.x;
        d.x = 0;
    } else if (horizontal && !vertical) {
        if (std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
        d.y = 0;
    }
    Vec2 position = content->anchoredPosition + d * scrollSensitivity;
    // Only a clamped view is held at the edge here; an elastic one may be wheeled past it and is
    // pulled back by LateUpdate.
    if (movementType == ScrollMovement::Clamped) {
        position += CalculateOffset(position - content->anchoredPosition);
    }
    SetContentPosition(position);
}

// The order matters: motion first, then the velocity sample, which still needs last frame's
// _prevPosition, then the new snapshot, and the event last of all.
void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    // Unscaled time, so the view keeps moving while the game's time scale is 0.
    const float dt = Time::unscaledDeltaTime();
    const Vec2 offset = CalculateOffset({0, 0});
    if (!_dragging && dt > 0 && (offset != Vec2{0, 0} || _velocity != Vec2{0, 0})) {
        Vec2 position = c->anchoredPosition;
        for (int a = 0; a < 2; ++a) {
            float& v = At(_velocity, a);
            if (!AxisOn(a)) {
                v = 0;
            } else if (movementType == ScrollMovement::Elastic && At(offset, a) != 0) {
                // The place where the gap would just close, since the offset is the missing
                // distance to the edge.
                const float target = At(position, a) + At(offset, a);
                At(position, a) = SmoothDamp(At(position, a), target, v, elasticity, dt);
                if (std::fabs(v) < 1) {
                    v = 0;
                    // Settle instead of creeping the last fraction of a unit.
                    if (std::fabs(target - At(position, a)) < 0.5f) At(position, a) = target;
                }
            } else if (inertia) {
                // The power makes the slowing independent of the frame rate: at a rate of 0.135, a
                // speed of 1000 is down to 135 after one second however many frames that took.
                // Below 1 unit per second the glide ends.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                At(position, a) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == ScrollMovement::Clamped) {
            position += CalculateOffset(position - c->anchoredPosition);
        }
        SetContentPosition(position);
    }
    if (_dragging && inertia && dt > 0) {
        // Blends a share of the latest speed into the old one: about a sixth at 60 frames a
        // second, capped at 1 for long frames. One jerky frame therefore doesn't set the flick,
        // and a pointer held still lets the speed fade before release.
        const Vec2 moved = (c->anchoredPosition - _prevPosition) / dt;
        _velocity = mathf::Lerp(_velocity, moved, std::min(1.0f, dt * 10));
    }

    const Bounds view = ViewBounds();
    const Bounds bounds = ContentBounds();
    // The first run has nothing to compare with, so it only records. A change in the size of the
    // view or the content counts as well as a move, since it shifts the normalised position.
    const bool changed = _havePrevious && (c->anchoredPosition != _prevPosition ||
                                           !(view == _prevView) || !(bounds == _prevContent));
    _havePrevious = true;
    _prevPosition = c->anchoredPosition;
    _prevView = view;
    _prevContent = bounds;
    // Raised after the snapshot is stored, so a listener that moves the content is noticed by the
    // next LateUpdate.
    if (changed) onValueChanged.Invoke(normalizedPosition());
}

// A _dragging left set would keep LateUpdate from springing back or gliding once the view is
// enabled again.
void ScrollRect::OnDisable() {
    _dragging = false;
    _velocity = {0, 0};
}

float ScrollRect::NormalizedOn(int axis) const {
    if (!content) return 0;
    const Bounds view = ViewBounds();
    const Bounds c = ContentBounds();
    const float hidden = At(c.size(), axis) - At(view.size(), axis);
    // Nothing is hidden, so there is no distance to divide by; the answer is just one end or the
    // other.
    if (hidden <= 0.001f) return At(view.min, axis) > At(c.min, axis) + 0.001f ? 1.0f : 0.0f;
    // Content 300 long in a view of 100 hides 200; with its start 50 before the view's, the result
    // is 0.25.
    return (At(view.min, axis) - At(c.min, axis)) / hidden;
}

void ScrollRect::SetNormalizedOn(int axis, float value) {
    RectTransform* rt = content.get();
    if (!rt) return;
    const Bounds view = ViewBounds();
    const Bounds c = ContentBounds();
    const float hidden = At(c.size(), axis) - At(view.size(), axis);
    // NormalizedOn solved for the content's start: with 200 hidden and the view starting at 0, a
    // value of 0.25 wants it at -50.
    const float wantedMin = At(view.min, axis) - value * hidden;
    Vec2 position = rt->anchoredPosition;
    const float moveBy = wantedMin - At(c.min, axis);
    if (std::fabs(moveBy) <= 0.01f) return;
    At(position, axis) += moveBy;
    // Written directly, not through SetContentPosition, so code can place the content even on an
    // axis that is switched off for the player.
    rt->anchoredPosition = position;
    At(_velocity, axis) = 0;
}

Vec2 ScrollRect::normalizedPosition() const {
    return {NormalizedOn(0), NormalizedOn(1)};
}

void ScrollRect::SetNormalizedPosition(Vec2 v) {
    SetNormalizedOn(0, v.x);
    SetNormalizedOn(1, v.y);
}

}  // namespace engine
