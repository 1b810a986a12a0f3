/*
 * Turns pointer positions into a value, and the value into the anchors of the fill and the handle.
 * Presses and drags share one path: SetFromPointer measures along the track, SetValue stores and
 * notifies, and Apply updates the visuals.
 */
#include "engine/ui/slider.h"

#include "engine/ui/screen_space.h"

namespace engine {

void Slider::SetValueWithoutNotify(float v) {
    v = mathf::Clamp(v, minValue, maxValue);
    if (wholeNumbers) v = mathf::Round(v);
    _value = v;
    Apply();
}

void Slider::SetValue(float v) {
    const float before = _value;
    SetValueWithoutNotify(v);
    // Compares what was stored, after clamping and rounding: with wholeNumbers, dragging from 2.1
    // to 2.3 stays at 2 and notifies nobody.
    if (_value != before && onValueChanged) onValueChanged(_value);
}

float Slider::normalizedValue() const {
    // Equal limits would divide by zero below.
    if (maxValue == minValue) return 0;
    return mathf::Clamp01((_value - minValue) / (maxValue - minValue));
}

bool Slider::IsInteractable() const {
    return interactable && GroupsAllowInteraction(gameObject());
}

void Slider::Apply() {
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin = {0, 0};
        // At 0.25 the fill spans the left quarter of its parent; the zero sizeDelta keeps it
        // exactly between its anchors when the parent is resized.
        fill->anchorMax = {normalizedValue(), 1};
        fill->sizeDelta = {0, 0};
    }
    if (RectTransform* handle = handleRect.get()) {
        const float t = normalizedValue();
        handle->anchorMin = handle->anchorMax = {t, 0.5f};
        handle->anchoredPosition = {0, 0};
    }
}

void Slider::SetFromPointer(Vec2 screen) {
    const RectTransform* track = trackRect.get();
    if (!track) track = &transform();
    const Rect r = track->rect();
    if (r.width <= 0) return;
    const Vec2 local = ScreenToCanvasLocal(*track, screen);
    // With xMin at -100 and a width of 200, a local x of 50 gives 0.75, or 7.5 in a range of 0 to
    // 10.
    const float t = mathf::Clamp01((local.x - r.xMin()) / r.width);
    SetValue(mathf::Lerp(minValue, maxValue, t));
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetFromPointer(e.position);
}

}  // namespace engine
