// Between the screen, the world and canvas units. Canvases are laid straight onto the screen,
// so world space is screen pixels (y up from the bottom-left) and depth passes through.
#pragma once

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

inline Vec3 ScreenToWorld(Vec3 screen) {
    return screen;
}
inline Vec3 WorldToScreen(Vec3 world) {
    return world;
}

// A screen point in a transform's own 2-D space.
Vec2 ScreenToCanvasLocal(const RectTransform& rt, Vec2 screen);
// The centre of an object's rectangle on the screen.
Vec2 ScreenPointOf(const SceneObject& o);
// That centre in the units of the object's root canvas (its centre at 0, 0); the screen point
// when the object is on no canvas.
Vec2 CanvasPointOf(const SceneObject& o);

}  // namespace engine
