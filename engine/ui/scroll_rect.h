// A scroll view: dragging inside it moves its content, which stops at the edges (springing back
// past them when elastic), glides on after a flick and follows the mouse wheel. The viewport
// carries a RectMask so only the visible part of the content draws and takes input.
#pragma once

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_event.h"

namespace engine {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    Handle<RectTransform> content;   // a child of the viewport
    Handle<RectTransform> viewport;  // none: the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;  // seconds to spring back inside the edges
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed kept after one second
    float scrollSensitivity = 60;     // content units per wheel notch
    UiEvent<Vec2> onValueChanged;     // told the normalised position when the content moved

    Vec2 velocity() const { return _velocity; }
    void StopMovement() { _velocity = {0, 0}; }
    bool isDragging() const { return _dragging; }

    // 0 with the content at its left / bottom end, 1 at its right / top end.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 v);
    float horizontalNormalizedPosition() const { return NormalizedOn(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedOn(0, v); }
    float verticalNormalizedPosition() const { return NormalizedOn(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedOn(1, v); }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    const RectTransform* View() const;
    Bounds BoundsOf(const RectTransform& rt) const;
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    Vec2 CalculateOffset(Vec2 delta) const;
    Vec2 ToContentSpace(Vec2 screen) const;
    void SetContentPosition(Vec2 p);
    bool AxisOn(int axis) const { return axis == 0 ? horizontal : vertical; }
    float NormalizedOn(int axis) const;
    void SetNormalizedOn(int axis, float v);

    Vec2 _velocity;
    bool _dragging = false;
    Vec2 _pointerStart, _contentStart;
    bool _havePrevious = false;
    Vec2 _prevPosition;
    Bounds _prevView, _prevContent;
};

}  // namespace engine
