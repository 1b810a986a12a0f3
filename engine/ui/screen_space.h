// Between the screen, the world and canvas units. A canvas laid straight onto the screen has
// screen pixels for its world (y up from the bottom-left) and depth passes through; a canvas
// shown through a camera has that camera's world (engine/camera.h). The functions taking an
// object or transform find its root canvas and work either way.
#pragma once

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

class Camera;

// The screen-pixel world of a canvas without a camera.
inline Vec3 ScreenToWorld(Vec3 screen) {
    return screen;
}
inline Vec3 WorldToScreen(Vec3 world) {
    return world;
}

// The camera the object's root canvas is shown through, or none.
const Camera* CameraOf(const SceneObject& o);
// A world point of the object's space on the screen (z: the depth in front of the camera, or
// the world z without one).
Vec3 WorldToScreenOf(const SceneObject& o, Vec3 world);

// Where the line of sight through a screen point meets a transform's plane, in its own 2-D space.
Vec2 ScreenToCanvasLocal(const RectTransform& rt, Vec2 screen);
// Whether a screen point falls inside a transform's rectangle as drawn.
bool ContainsScreenPoint(const RectTransform& rt, Vec2 screen);
// The centre of an object's rectangle on the screen.
Vec2 ScreenPointOf(const SceneObject& o);
// That centre in the units of the object's root canvas (its centre at 0, 0); the screen point
// when the object is on no canvas.
Vec2 CanvasPointOf(const SceneObject& o);

}  // namespace engine
