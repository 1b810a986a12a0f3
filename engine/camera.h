// A scene's camera: how its world units meet the screen. It looks along +z from its object's
// world position, upright, and its centre is the centre of the screen.
//
// Without a camera a canvas is laid straight onto the screen and world space is screen pixels.
// A root canvas given a camera (Canvas::worldCamera) is laid in that camera's world instead, at
// planeDistance in front of it and scaled so it still fills the screen exactly as it would
// without one: nothing moves on screen, but its objects' world positions, distances and depths
// are in camera units. The default camera is orthographic with a view 10 units high, so a
// portrait canvas (1920 units high) spans 10 units and a card 240 canvas units high is 1.25
// units; at a landscape canvas's 1080 units it is 2.2. Perspective cameras see fieldOfView
// degrees from top to bottom; objects on the canvas plane look as they would through an
// orthographic one, nearer ones larger.
#pragma once

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5;  // half the view's height, in world units
    float fieldOfView = 60;      // degrees, top to bottom, for a perspective camera

    // Screen pixels (x, y up from the bottom-left; z the distance in front of the camera) to
    // the world point there.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // A world point to screen pixels, z being its distance in front of the camera. A point at
    // or behind the camera's plane is taken as just in front of it.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // World units per screen pixel at that distance in front of the camera.
    float UnitsPerPixel(float depth) const;
    // World to screen as one affine map, exact for points at that distance (and at any
    // distance for an orthographic camera).
    Affine WorldToScreenMatrix(float depth) const;
    // The line of sight through a screen point: where it starts and its unit direction.
    void ScreenPointToRay(Vec2 screen, Vec3& origin, Vec3& direction) const;

    // The first active, enabled camera of the loaded scenes (in load order, depth first), then
    // of the scene kept across scene changes; none when there is none.
    static Camera* main();
};

}  // namespace engine
