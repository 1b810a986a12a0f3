/*
 * Turns pointer events into clicks and keeps a colour tint on a graphic in step with the button's
 * state. Handlers and LateUpdate derive the wanted look and pass it to Show, which takes off the
 * old tint before putting on a new one.
 */
#include "engine/ui/button.h"

namespace engine {

// _held is left out, so a copy made during a press starts unpressed and sheds the copied tint at
// its next update.
Button::Button(const Button& o)
    : Component(o),
      PointerDownHandler(o),
      PointerUpHandler(o),
      PointerClickHandler(o),
      interactable(o.interactable),
      transition(o.transition),
      targetGraphic(o.targetGraphic),
      pressedColor(o.pressedColor),
      disabledColor(o.disabledColor),
      onClick(o.onClick),
      _look(o._look),
      _tinted(o._tinted),
      _base(o._base),
      _applied(o._applied) {}

void Button::RemapReferences(const CloneMap& map) {
    map.Remap(targetGraphic);
    // The copied graphic carries the tint; one outside the copy is the original's to undo.
    Component* copy = map.Map(static_cast<const Component*>(_tinted.get()));
    if (copy) {
        _tinted = Handle<Graphic>(static_cast<Graphic*>(copy));
    } else {
        _tinted = nullptr;
        _look = Look::Normal;
    }
}

Graphic* Button::Target() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return GetComponent<Graphic>();
}

bool Button::IsInteractable() const {
    return interactable && GroupsAllowInteraction(gameObject());
}

Button::Look Button::Wanted() const {
    if (transition == ButtonTransition::None) return Look::Normal;
    if (!IsInteractable()) return Look::Disabled;
    return _held ? Look::Pressed : Look::Normal;
}

void Button::Show(Look look) {
    Graphic* target = look == Look::Normal ? nullptr : Target();
    // Makes the call from each LateUpdate cheap, yet still moves the tint when the target graphic
    // changes.
    if (look == _look && _tinted.get() == target) return;
    // Undo our tint unless someone has set the colour since (a tween, a scene script).
    if (Graphic* g = _tinted.get(); g && g->color == _applied) g->color = _base;
    _tinted = nullptr;
    _look = look;
    if (!target) return;
    const Color m = look == Look::Pressed ? pressedColor : disabledColor;
    _base = target->color;
    // Red 0.5 under a 0.78 multiplier becomes 0.39.
    _applied = {_base.r * m.r, _base.g * m.g, _base.b * m.b, _base.a * m.a};
    target->color = _applied;
    _tinted = target;
}

void Button::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    _held = true;
    Show(Wanted());
}

void Button::OnPointerUp(PointerEventData&) {
    // Cleared without asking IsInteractable, so a button disabled during a press does not stay
    // held.
    _held = false;
    Show(Wanted());
}

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    onClick.Invoke();
}

void Button::LateUpdate() {
    Show(Wanted());
}

void Button::OnDisable() {
    _held = false;
    // Asks for Normal directly, because Wanted could answer Disabled and leave the tint on.
    Show(Look::Normal);
}

}  // namespace engine
