/*
 * Stores the pointer position before raising a drag event, because these events carry no arguments
 * and listeners have to read pointerScreen.
 */
#include "games/grid/tavlo/card_input.h"

namespace Tavlo {

void CardInput::OnPointerDown(engine::PointerEventData& e) {
    // Sets pressScreen alone; pointerScreen keeps its earlier value until a drag begins.
    pressScreen = e.position;
}

void CardInput::OnBeginDrag(engine::PointerEventData& e) {
    pointerScreen = e.position;
    dragBeginEvent.Invoke();
}

void CardInput::OnDrag(engine::PointerEventData& e) {
    pointerScreen = e.position;
    dragEvent.Invoke();
}

void CardInput::OnEndDrag(engine::PointerEventData& e) {
    pointerScreen = e.position;
    dragEndEvent.Invoke();
}

void CardInput::OnPointerClick(engine::PointerEventData&) {
    pointerClickEvent.Invoke();
}

void CardInput::OnTriggerEnter2D(engine::BoxTrigger2D& other) {
    // The contact callbacks are optional, and an unset one drops the contact.
    if (onTriggerEnter) onTriggerEnter(cardTrans.get(), other);
}

void CardInput::OnTriggerExit2D(engine::BoxTrigger2D& other) {
    if (onTriggerExit) onTriggerExit(cardTrans.get(), other);
}

}  // namespace Tavlo
