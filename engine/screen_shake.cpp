/*
 * Start records the resting place, ScreenShakeForTime arms a countdown, and FixedUpdate spends it,
 * doing nothing until Start has run.
 */
#include "engine/screen_shake.h"

#include "engine/random.h"
#include "engine/time.h"

namespace engine {

void ScreenShake::Start() {
    // Taken when the scene has placed the object, before any fixed step can move it.
    _restLocal = transform().localPosition();
    _hasRest = true;
}

void ScreenShake::ScreenShakeForTime(float time) {
    _shakeTime = time;
    _isScreenShaking = true;
}

void ScreenShake::PlaceAt(Vec3 worldOffset) {
    RectTransform& rt = transform();
    Vec3 local = worldOffset;
    if (RectTransform* p = rt.parent()) local = p->WorldMatrix().Inverse().ApplyVector(worldOffset);
    // Offsets from the resting place, not from the last position, so shakes never add up.
    rt.SetLocalPosition(_restLocal + local);
}

void ScreenShake::FixedUpdate() {
    if (!_hasRest) return;
    // With 0.05 s asked and steps of 0.02 s, three steps shake and the fourth restores.
    if (_shakeTime > 0) {
        PlaceAt(Random::InsideUnitSphere() * shakeAmount);
        _shakeTime -= Time::fixedDeltaTime();
    } else if (_isScreenShaking) {
        _isScreenShaking = false;
        _shakeTime = 0;
        transform().SetLocalPosition(_restLocal);
    }
}

}  // namespace engine
