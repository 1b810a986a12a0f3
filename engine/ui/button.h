// A pressable control: raises onClick when a press is released over it, unless it (or a canvas
// group above it) is not interactable. Its graphic darkens while held and dims while disabled.
#pragma once

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_event.h"

namespace engine {

enum class ButtonTransition { None, ColorTint };

class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler {
public:
    Button() = default;
    Button(const Button& o);

    bool interactable = true;
    ButtonTransition transition = ButtonTransition::ColorTint;
    Handle<Graphic> targetGraphic;  // none: the graphic on the button's own object
    // Multiply the graphic's colour while held / while not interactable.
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    UiEvent<> onClick;

    // Its own flag and every canvas group above it.
    bool IsInteractable() const;
    bool isPressed() const { return _held; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;
    void RemapReferences(const CloneMap& map) override;

private:
    enum class Look { Normal, Pressed, Disabled };
    Graphic* Target() const;
    Look Wanted() const;
    void Show(Look look);

    bool _held = false;
    Look _look = Look::Normal;
    Handle<Graphic> _tinted;  // the graphic our tint is on
    Color _base;              // its colour before the tint
    Color _applied;           // the colour we gave it
};

}  // namespace engine
