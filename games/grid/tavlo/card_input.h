// On each of the human's card views: forwards the drag and tap events and the card's contacts
// with other trigger boxes to the human seat.
#pragma once

#include <functional>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics2d.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_event.h"

namespace Tavlo {

class CardInput : public engine::Component,
                  public engine::PointerDownHandler,
                  public engine::BeginDragHandler,
                  public engine::DragHandler,
                  public engine::EndDragHandler,
                  public engine::PointerClickHandler,
                  public engine::TriggerHandler {
public:
    engine::Handle<engine::RectTransform> cardTrans;
    engine::UiEvent<> pointerClickEvent, dragEvent, dragEndEvent, dragBeginEvent;
    std::function<void(engine::RectTransform*, engine::BoxTrigger2D&)> onTriggerEnter;
    std::function<void(engine::RectTransform*, engine::BoxTrigger2D&)> onTriggerExit;
    // The pointer of the last event and where the press was, on the screen. The drag begins
    // only once the pointer has moved past the threshold; the card is held from the press, so
    // it stays under the finger instead of trailing it.
    engine::Vec2 pointerScreen{0, 0};
    engine::Vec2 pressScreen{0, 0};

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;
    void OnTriggerEnter2D(engine::BoxTrigger2D& other) override;
    void OnTriggerExit2D(engine::BoxTrigger2D& other) override;
};

}  // namespace Tavlo
