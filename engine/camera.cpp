/*
 * Converts between screen pixels and world points for an upright camera looking along +z, and
 * finds the camera in use. The conversions share one scale, world units per pixel at a given
 * depth, and measure from the screen's centre, so a change to either moves them all together.
 */
#include "engine/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime.h"
#include "engine/screen.h"

namespace engine {

namespace {

// Points closer than this to the camera's plane are taken as this far in front of it.
constexpr float kMinDepth = 1e-4f;

Vec2 ScreenCentre() {
    return {static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2};
}

Camera* FindIn(SceneObject& o) {
    // An inactive or dying object ends the search of its whole branch; a merely disabled camera
    // does not, and its children are still searched.
    if (!o.activeInHierarchy() || o.isDestroyPending()) return nullptr;
    if (Camera* c = o.GetComponent<Camera>(); c && c->enabled()) return c;
    for (int i = 0; i < o.childCount(); ++i) {
        if (Camera* c = FindIn(*o.GetChild(i))) return c;
    }
    return nullptr;
}

Camera* FindIn(Scene& s) {
    for (SceneObject* root : s.GetRootObjects()) {
        if (Camera* c = FindIn(*root)) return c;
    }
    return nullptr;
}

}  // namespace

float Camera::UnitsPerPixel(float depth) const {
    const float h = static_cast<float>(std::max(1, Screen::height()));
    // With size 5 on a screen 1000 pixels high this is 10 / 1000 = 0.01 units per pixel, whatever
    // the depth.
    if (orthographic) return 2 * orthographicSize / h;
    const float d = std::max(depth, kMinDepth);
    return 2 * d * std::tan(fieldOfView * kDeg2Rad / 2) / h;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec3 eye = transform().position();
    const float upp = UnitsPerPixel(screen.z);
    const Vec2 c = ScreenCentre();
    // The scale uses the depth limited by kMinDepth, but z is moved by the depth as given.
    return {eye.x + (screen.x - c.x) * upp, eye.y + (screen.y - c.y) * upp, eye.z + screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 eye = transform().position();
    const float depth = world.z - eye.z;
    const float upp = UnitsPerPixel(depth);
    const Vec2 c = ScreenCentre();
    // At 0.01 units per pixel, a point 2 units right of the eye lands 200 pixels right of centre.
    // The depth is returned unlimited, so a negative z still tells that the point is behind the
    // camera.
    return {c.x + (world.x - eye.x) / upp, c.y + (world.y - eye.y) / upp, depth};
}

Affine Camera::WorldToScreenMatrix(float depth) const {
    const Vec3 eye = transform().position();
    const float k = 1 / UnitsPerPixel(depth);
    const Vec2 c = ScreenCentre();
    Affine a;
    a.m[0][0] = k;
    a.m[1][1] = k;
    // WorldToScreenPoint multiplied out: c.x + (x - eye.x) * k equals x * k + (c.x - eye.x * k).
    a.t = {c.x - eye.x * k, c.y - eye.y * k, -eye.z};
    return a;
}

void Camera::ScreenPointToRay(Vec2 screen, Vec3& origin, Vec3& direction) const {
    if (orthographic) {
        origin = ScreenToWorldPoint({screen.x, screen.y, 0});
        direction = {0, 0, 1};
        return;
    }
    origin = transform().position();
    // Depth 1 gives a point clearly apart from the eye; at depth 0 the perspective scale nearly
    // vanishes and the direction would be lost.
    const Vec3 far = ScreenToWorldPoint({screen.x, screen.y, 1});
    const Vec3 d = far - origin;
    direction = d / d.Length();
}

Camera* Camera::main() {
    Runtime* rt = Runtime::TryGet();
    if (!rt) return nullptr;
    SceneManager& sm = rt->scenes();
    for (int i = 0; i < sm.sceneCount(); ++i) {
        if (Camera* c = FindIn(*sm.GetSceneAt(i))) return c;
    }
    return FindIn(sm.keptScene());
}

}  // namespace engine
