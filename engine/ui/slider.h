// A value between a minimum and a maximum, shown as a filled bar, that the player sets by
// pressing on the bar and dragging along it (left is the minimum, right the maximum).
//
// The range is kept as given: a minimum above the maximum is neither swapped nor narrowed, and
// a value is clamped to it as mathf::Clamp does. With wholeNumbers, values round half to even.
#pragma once

#include <algorithm>
#include <functional>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/event_system.h"

namespace engine {

class Slider : public Component, public PointerDownHandler, public DragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Handle<RectTransform> fillRect;    // stretched from the left to the value
    Handle<RectTransform> handleRect;  // its centre kept at the value along the bar
    // The rectangle the pointer is measured along; none: the slider's own.
    Handle<RectTransform> trackRect;
    std::function<void(float)> onValueChanged;

    float value() const { return _value; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    // Where the value lies from the minimum (0) to the maximum (1).
    float normalizedValue() const;
    // Its own flag and every canvas group above it.
    bool IsInteractable() const;
    void RemapReferences(const CloneMap& map) override {
        map.Remap(fillRect);
        map.Remap(handleRect);
        map.Remap(trackRect);
    }

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

private:
    void Apply();
    void SetFromPointer(Vec2 screen);
    float _value = 0;
};

}  // namespace engine
