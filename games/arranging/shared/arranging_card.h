// The component on every card view of an arranging table: the card's suit and value, and the
// taps and drags the view receives, handed on to whatever hand is bound to it.
#pragma once

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_event.h"
#include "games/arranging/shared/rules/group_value.h"

namespace Arranging {

class ArrangingCard : public engine::Component,
                      public engine::PointerClickHandler,
                      public engine::BeginDragHandler,
                      public engine::DragHandler,
                      public engine::EndDragHandler {
public:
    Commons::CardType cardType = Commons::CardType::None;
    int value = 0;
    Card card() const { return {cardType, value}; }

    // Each is told the pointer's screen position.
    engine::UiEvent<engine::Vec2> pointerClickEvent;
    engine::UiEvent<engine::Vec2> dragStartEvent;
    engine::UiEvent<engine::Vec2> dragEvent;
    engine::UiEvent<engine::Vec2> dragEndEvent;

    void OnPointerClick(engine::PointerEventData& e) override {
        pointerClickEvent.Invoke(e.position);
    }
    void OnBeginDrag(engine::PointerEventData& e) override { dragStartEvent.Invoke(e.position); }
    void OnDrag(engine::PointerEventData& e) override { dragEvent.Invoke(e.position); }
    void OnEndDrag(engine::PointerEventData& e) override { dragEndEvent.Invoke(e.position); }
};

}  // namespace Arranging
