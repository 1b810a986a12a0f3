// Pointer events for components: the interfaces a component implements to hear them, the data
// they carry, and the routing from the one pointer to the topmost object under it.
//
// The topmost object is the last raycast target drawn under the pointer (the drawing order of
// ui_walk.h): a Graphic with raycastTarget set, enabled, on an active object, where no canvas
// group above stops raycasts and inside any mask above. From that object an event goes to the
// first object upwards with a handler for it. A press picks the object taking the press and the
// one taking a drag; moving past the drag threshold starts the drag, and a press that became a
// drag raises no click. Up, begin drag, drag and end drag go to the objects picked at the press;
// a click needs the release over the object that took the press; a drop goes to the object under
// the pointer at the release.
#pragma once

#include "engine/handle.h"
#include "engine/input.h"
#include "engine/math.h"
#include "engine/object.h"

namespace engine {

struct PointerEventData {
    Vec2 position;                        // screen pixels, y up
    Vec2 delta;                           // since the previous pointer event
    Vec2 pressPosition;                   // where the press began
    Vec3 worldPosition;                   // in the screen-pixel world (see Camera for others)
    Vec2 scrollDelta;                     // wheel notches, positive up
    Handle<SceneObject> pointerEnter;     // the topmost raycast target under the pointer
    Handle<SceneObject> pointerPress;     // the object that took the press
    Handle<SceneObject> rawPointerPress;  // the raycast target hit by the press
    Handle<SceneObject> pointerDrag;      // the object that takes the drag
    bool dragging = false;
    bool eligibleForClick = false;
    // A handler may mark the event as dealt with; it is cleared before each delivery.
    bool used = false;
    void Use() { used = true; }
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
// Told at the press when the object may become the one dragged (a scroll view stops gliding).
class InitializePotentialDragHandler {
public:
    virtual ~InitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(PointerEventData& e) = 0;
};
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};

class EventSystem {
public:
    // The topmost raycast target under a screen point, or none.
    static SceneObject* RaycastTop(Vec2 screen);
    // How far (screen pixels) a press moves before it becomes a drag: 10 on a 540-pixel-wide
    // portrait screen, scaled with the screen's shorter side.
    static float dragThreshold();
    // The pointer's event data as the last event left it.
    static const PointerEventData& pointer();

    // Called by Input's frame phase, one raw event at a time.
    static void OnPointer(PointerPhase phase, Vec2 screen);
    static void OnScroll(float dy);
    static void Reset();
};

// Whether the canvas groups on the object and above it let it take input.
bool GroupsAllowInteraction(const SceneObject& o);

}  // namespace engine
