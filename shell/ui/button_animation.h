// The press bounce and click sound of a button.
#pragma once

#include "engine/math.h"
#include "engine/object.h"

namespace Commons {

class ButtonAnimation : public engine::Component {
public:
    engine::Vec3 mNormalButtonScale{1, 1, 1};

    void Awake() override;

    // Sets the resting scale and applies it at once.
    void SetButtonScale(engine::Vec3 buttonScale);

private:
    void OnClick();
};

}  // namespace Commons
