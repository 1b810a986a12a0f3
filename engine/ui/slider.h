// A value between a minimum and a maximum, shown as a filled bar.
#pragma once

#include <algorithm>
#include <functional>

#include "engine/handle.h"
#include "engine/object.h"

namespace engine {

class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Handle<RectTransform> fillRect;  // stretched from the left to the value
    std::function<void(float)> onValueChanged;

    float value() const { return _value; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const {
        return maxValue > minValue ? (_value - minValue) / (maxValue - minValue) : 0;
    }
    void RemapReferences(const CloneMap& map) override { map.Remap(fillRect); }

private:
    void Apply();
    float _value = 0;
};

}  // namespace engine
