#include "engine/ui/slider.h"

#include <cmath>

namespace engine {

void Slider::SetValueWithoutNotify(float v) {
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    _value = v;
    Apply();
}

void Slider::SetValue(float v) {
    const float before = _value;
    SetValueWithoutNotify(v);
    if (_value != before && onValueChanged) onValueChanged(_value);
}

void Slider::Apply() {
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin = {0, 0};
        fill->anchorMax = {normalizedValue(), 1};
        fill->sizeDelta = {0, 0};
    }
}

}  // namespace engine
