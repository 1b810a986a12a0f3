/*
 * Turns pointer phases and scrolls into handler calls on scene objects. One static PointerState
 * carries hover, press and drag from call to call, and handlers receive its event data by
 * reference. Down picks the press and drag objects, Move refreshes hover and starts or continues a
 * drag, and Up settles click, drop and drag end. Objects are kept between events as handles,
 * because a handler may destroy them.
 */
#include "engine/ui/event_system.h"

#include "engine/ui/screen_space.h"

#include <algorithm>
#include <vector>

#include "engine/runtime.h"
#include "engine/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_walk.h"

namespace engine {
namespace {

struct PointerState {
    PointerEventData data;
    bool pressed = false;
    std::vector<Handle<SceneObject>> hovered;  // the object under the pointer and its ancestors
};

PointerState& Pointer() {
    static PointerState s;
    return s;
}

bool IsRaycastTarget(const SceneObject& o) {
    for (const auto& c : o.components()) {
        if (c->IsKind(kinds::kGraphic) && c->enabled() &&
            static_cast<const Graphic*>(c.get())->raycastTarget)
            return true;
    }
    return false;
}

template <class H>
bool HasHandler(const SceneObject& o) {
    for (const auto& c : o.components()) {
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    }
    return false;
}

// Takes the nearest object that has the handler, starting with o itself, so a press on a button's
// label reaches the button.
template <class H>
SceneObject* FindHandler(SceneObject* o) {
    for (; o; o = o->parent()) {
        if (HasHandler<H>(*o)) return o;
    }
    return nullptr;
}

// Delivers to every enabled handler of that kind on the object. Handlers can destroy or
// disable each other, so each is checked again just before its call.
template <class H>
bool Execute(SceneObject* o, void (H::*fn)(PointerEventData&)) {
    if (!o) return false;
    // Gathered before the first call, so a handler that adds or removes components doesn't disturb
    // the walk over them.
    std::vector<Handle<Component>> targets;
    for (const auto& c : o->components()) {
        if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
    }
    PointerEventData& e = Pointer().data;
    for (const Handle<Component>& h : targets) {
        Component* c = h.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        e.used = false;
        RunningCodeScope running(c);
        (dynamic_cast<H*>(c)->*fn)(e);
    }
    // True when handlers were found, even if an earlier one disabled the rest before their turn.
    return !targets.empty();
}

// Only the nearest object with a handler gets the event; it doesn't bubble further up. Returns
// that object, or null when there is none.
template <class H>
SceneObject* ExecuteHierarchy(SceneObject* start, void (H::*fn)(PointerEventData&)) {
    SceneObject* o = FindHandler<H>(start);
    Execute<H>(o, fn);
    return o;
}

SceneObject* FindDragTarget(SceneObject* o) {
    for (; o; o = o->parent()) {
        if (HasHandler<DragHandler>(*o) || HasHandler<BeginDragHandler>(*o) ||
            HasHandler<EndDragHandler>(*o)) {
            return o;
        }
    }
    return nullptr;
}

bool Holds(const std::vector<Handle<SceneObject>>& list, const SceneObject* o) {
    return std::any_of(list.begin(), list.end(), [o](const auto& h) { return h.get() == o; });
}

void UpdateHover(SceneObject* hit) {
    PointerState& s = Pointer();
    PointerEventData& e = s.data;
    // A null hit with a non-empty hover list must go on: the entered object may be gone while its
    // ancestors are still owed an exit.
    if (e.pointerEnter.get() == hit && (hit || s.hovered.empty())) return;
    std::vector<Handle<SceneObject>> chain;
    for (SceneObject* o = hit; o; o = o->parent()) chain.emplace_back(o);
    const std::vector<Handle<SceneObject>> old = std::move(s.hovered);
    // The new state is stored before any handler runs, so handlers read the current hover. Exits
    // come before enters, and shared ancestors get neither: moving from A/B to A/C exits B and
    // enters C, while A hears nothing.
    s.hovered = chain;
    e.pointerEnter = hit;
    for (const auto& h : old) {
        if (SceneObject* o = h.get(); o && !Holds(chain, o)) {
            Execute<PointerExitHandler>(o, &PointerExitHandler::OnPointerExit);
        }
    }
    for (const auto& h : chain) {
        if (SceneObject* o = h.get(); o && !Holds(old, o)) {
            Execute<PointerEnterHandler>(o, &PointerEnterHandler::OnPointerEnter);
        }
    }
}

void SetPosition(Vec2 p) {
    PointerEventData& e = Pointer().data;
    e.delta = p - e.position;
    e.position = p;
    e.worldPosition = {p.x, p.y, 0};
}

void Press(Vec2 p) {
    PointerState& s = Pointer();
    PointerEventData& e = s.data;
    SetPosition(p);
    // The jump from the last known position to the press is not a movement.
    e.delta = {0, 0};
    e.pressPosition = p;
    e.scrollDelta = {0, 0};
    e.dragging = false;
    e.eligibleForClick = true;
    e.pointerPress = nullptr;
    e.pointerDrag = nullptr;
    SceneObject* hit = EventSystem::RaycastTop(p);
    UpdateHover(hit);
    s.pressed = true;
    e.rawPointerPress = hit;
    // OnPointerDown may destroy the hit object; the handle then yields null and the searches below
    // find nothing.
    Handle<SceneObject> hitHandle(hit);
    SceneObject* press =
        ExecuteHierarchy<PointerDownHandler>(hit, &PointerDownHandler::OnPointerDown);
    hit = hitHandle.get();
    // With no pointer-down handler, the click handler becomes the press object, so a click can
    // still be delivered on release.
    if (!press) press = FindHandler<PointerClickHandler>(hit);
    e.pointerPress = press;
    SceneObject* drag = FindDragTarget(hit);
    e.pointerDrag = drag;
    Execute<InitializePotentialDragHandler>(
        drag, &InitializePotentialDragHandler::OnInitializePotentialDrag);
}

void MoveTo(Vec2 p) {
    PointerState& s = Pointer();
    PointerEventData& e = s.data;
    SetPosition(p);
    UpdateHover(EventSystem::RaycastTop(p));
    if (!s.pressed) return;
    SceneObject* drag = e.pointerDrag.get();
    if (!drag) return;
    // Distance is measured from the press, not from the last move: with a threshold of 20, steps
    // of 12 and 10 in one direction start the drag on the second.
    if (!e.dragging && (p - e.pressPosition).Length() >= EventSystem::dragThreshold()) {
        e.dragging = true;
        e.eligibleForClick = false;
        Execute<BeginDragHandler>(drag, &BeginDragHandler::OnBeginDrag);
        // The press was on something else (a button inside a scroll view): it lets go.
        if (SceneObject* press = e.pointerPress.get(); press && press != e.pointerDrag.get()) {
            // Cleared before the call, so Release finds no press object and sends neither a second
            // pointer-up nor a click.
            e.pointerPress = nullptr;
            e.rawPointerPress = nullptr;
            Execute<PointerUpHandler>(press, &PointerUpHandler::OnPointerUp);
        }
    }
    // The move that begins a drag also delivers its first OnDrag.
    if (e.dragging) Execute<DragHandler>(e.pointerDrag.get(), &DragHandler::OnDrag);
}

void Release(Vec2 p) {
    PointerState& s = Pointer();
    PointerEventData& e = s.data;
    SceneObject* hit = EventSystem::RaycastTop(p);
    Handle<SceneObject> hitHandle(hit);
    Handle<SceneObject> press = e.pointerPress;
    Execute<PointerUpHandler>(press.get(), &PointerUpHandler::OnPointerUp);
    hit = hitHandle.get();
    // A click needs the release to resolve to the same object as the press. A child that took
    // pointer-down itself but has no click handler therefore keeps its parent from being clicked.
    if (press && e.eligibleForClick && press.get() == FindHandler<PointerClickHandler>(hit)) {
        Execute<PointerClickHandler>(press.get(), &PointerClickHandler::OnPointerClick);
    }
    if (e.dragging) {
        // The drop target hears before the dragged object's end of drag.
        ExecuteHierarchy<DropHandler>(hitHandle.get(), &DropHandler::OnDrop);
        Execute<EndDragHandler>(e.pointerDrag.get(), &EndDragHandler::OnEndDrag);
    }
    // Cleared last, so the handlers above can still read the press and drag objects. Position and
    // hover stay.
    s.pressed = false;
    e.dragging = false;
    e.eligibleForClick = false;
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
    e.pointerDrag = nullptr;
}

}  // namespace

SceneObject* EventSystem::RaycastTop(Vec2 p) {
    if (!Runtime::TryGet()) return nullptr;
    // Later canvases and later objects draw over earlier ones: the topmost hit is found first.
    return TopmostInDrawOrder(
        // Nothing inside a mask can be hit outside it.
        [p](SceneObject&, const UiState& st) { return !st.clipped || st.clip.Contains(p); },
        // A group that stops raycasts can be overridden below, so its children are still seen.
        [p](SceneObject& o, const UiState& st) {
            return st.blocksRaycasts && IsRaycastTarget(o) && ContainsScreenPoint(o.transform(), p);
        });
}

// Scales with the screen's shorter side, 10 pixels per 540: a 1080 x 1920 screen gives 20.
float EventSystem::dragThreshold() {
    if (!Runtime::TryGet()) return 10;
    const int side = std::min(Screen::width(), Screen::height());
    return side > 0 ? 10.0f * static_cast<float>(side) / 540.0f : 10.0f;
}

const PointerEventData& EventSystem::pointer() {
    return Pointer().data;
}

void EventSystem::OnPointer(PointerPhase phase, Vec2 screen) {
    switch (phase) {
        case PointerPhase::Down:
            // A second Down during a press is ignored; one press is tracked at a time.
            if (Pointer().pressed) return;
            Press(screen);
            break;
        case PointerPhase::Move:
            MoveTo(screen);
            break;
        case PointerPhase::Up:
            if (!Pointer().pressed) return;
            // A release away from the last reported position moves there first.
            if (screen != Pointer().data.position) MoveTo(screen);
            Release(screen);
            break;
    }
}

// Scrolls whatever lies under the last reported pointer position. The delta is zeroed afterwards
// so later events don't carry it.
void EventSystem::OnScroll(float dy) {
    PointerEventData& e = Pointer().data;
    e.scrollDelta = {0, dy};
    ExecuteHierarchy<ScrollHandler>(RaycastTop(e.position), &ScrollHandler::OnScroll);
    e.scrollDelta = {0, 0};
}

// Forgets hover, press and drag without sending exit, up or end-drag events.
void EventSystem::Reset() {
    Pointer() = PointerState{};
}

// The walk goes from the object upwards, and the first enabled group that isn't interactable
// refuses. A group with ignoreParentGroups ends the walk with true, so a blocked grandparent above
// it has no say; a blocking group on the same object still wins.
bool GroupsAllowInteraction(const SceneObject& obj) {
    // Every button asks this every frame: the walk up gathers nothing.
    for (const SceneObject* o = &obj; o; o = o->parent()) {
        if (!o->MayHold(kinds::kCanvasGroup)) continue;
        bool stop = false, blocked = false;
        o->EachComponent<CanvasGroup>([&](const CanvasGroup& g) {
            if (!g.enabled()) return true;
            if (!g.interactable) {
                blocked = true;
                return false;
            }
            stop = stop || g.ignoreParentGroups;
            return true;
        });
        if (blocked) return false;
        if (stop) return true;
    }
    return true;
}

}  // namespace engine
