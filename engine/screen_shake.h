// Shakes its object in the fixed step: for the time asked, each step puts it a random point
// within shakeAmount world units of its resting place; then it goes back exactly there. Under a
// canvas shown through a camera the amount is in camera units (engine/camera.h), where 0.2 is a
// fiftieth of the default view's height. A shake asked while one runs restarts with the new time.
#pragma once

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

class ScreenShake : public Component {
public:
    float shakeAmount = 0.2f;

    void ScreenShakeForTime(float time);
    bool isShaking() const { return _isScreenShaking; }

    void Start() override;
    void FixedUpdate() override;

private:
    void PlaceAt(Vec3 worldOffset);
    // Kept in the parent's space, so a canvas laid out again (a resize, a turn of the screen)
    // does not leave the object at a stale place.
    Vec3 _restLocal;
    bool _hasRest = false;
    float _shakeTime = 0;
    bool _isScreenShaking = false;
};

}  // namespace engine
