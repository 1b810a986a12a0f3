/*
 * Carries points between the screen, a canvas's world and a rectangle's own plane. Each conversion
 * climbs to the object's root and asks the canvas there for its camera; without one, world and
 * screen coordinates are the same numbers and pass straight through. With a camera, a screen point
 * becomes a ray that is cut with the rectangle's plane, so tilted rectangles work too.
 */
#include "engine/ui/screen_space.h"

#include <cmath>

#include "engine/camera.h"
#include "engine/ui/canvas.h"

namespace engine {

namespace {

const SceneObject& RootOf(const SceneObject& o) {
    const SceneObject* root = &o;
    while (root->parent()) root = root->parent();
    return *root;
}

// The line of sight through a screen point in a transform's own space; false when it runs
// along the transform's plane or the rectangle is turned edge-on.
bool LocalHit(const RectTransform& rt, const Camera& cam, Vec2 screen, Vec2& local) {
    Vec3 origin, dir;
    cam.ScreenPointToRay(screen, origin, dir);
    // In the transform's own space its plane is z = 0, so the hit is where a.z + s * d.z is zero:
    // a.z = -10 and d.z = 2 give s = 5.
    const Affine inv = rt.WorldMatrix().Inverse();
    const Vec3 a = inv.Apply(origin);
    const Vec3 d = inv.ApplyVector(dir);
    if (std::fabs(d.z) < 1e-9f) return false;
    const float s = -a.z / d.z;
    local = {a.x + d.x * s, a.y + d.y * s};
    return true;
}

}  // namespace

const Camera* CameraOf(const SceneObject& o) {
    const Canvas* canvas = RootOf(o).GetComponent<Canvas>();
    return canvas ? canvas->camera() : nullptr;
}

Vec3 WorldToScreenOf(const SceneObject& o, Vec3 world) {
    const Camera* cam = CameraOf(o);
    return cam ? cam->WorldToScreenPoint(world) : world;
}

Vec2 ScreenToCanvasLocal(const RectTransform& rt, Vec2 screen) {
    const Camera* cam = CameraOf(rt.gameObject());
    if (!cam) return rt.WorldToLocal(screen);
    Vec2 local;
    return LocalHit(rt, *cam, screen, local) ? local : Vec2{};
}

bool ContainsScreenPoint(const RectTransform& rt, Vec2 screen) {
    const Camera* cam = CameraOf(rt.gameObject());
    if (!cam) return rt.ContainsWorldPoint(screen);
    if (cam->orthographic) {
        return rt.ContainsWorldPoint(cam->ScreenToWorldPoint({screen.x, screen.y, 0}).xy());
    }
    const Affine w = rt.WorldMatrix();
    const Vec3 ex = w.ApplyVector({1, 0, 0});
    const Vec3 ey = w.ApplyVector({0, 1, 0});
    // The cross product of the two transformed axes: its length is zero when either axis is scaled
    // away or both fall on one line. That has to be caught before LocalHit inverts the matrix.
    const Vec3 n{ex.y * ey.z - ex.z * ey.y, ex.z * ey.x - ex.x * ey.z, ex.x * ey.y - ex.y * ey.x};
    if (n.Length() < 1e-12f) return false;  // scaled to nothing
    Vec2 local;
    return LocalHit(rt, *cam, screen, local) && rt.rect().Contains(local);
}

Vec2 ScreenPointOf(const SceneObject& o) {
    const RectTransform& t = o.transform();
    const Vec2 c = t.rect().center();
    // The rectangle's centre, not the transform's origin, so an off-centre pivot doesn't shift the
    // point.
    return WorldToScreenOf(o, t.WorldMatrix().Apply({c.x, c.y, 0})).xy();
}

Vec2 CanvasPointOf(const SceneObject& o) {
    const SceneObject& root = RootOf(o);
    const Vec2 screen = ScreenPointOf(o);
    const Canvas* canvas = root.GetComponent<Canvas>();
    return canvas ? ScreenToCanvas(*canvas, screen) : screen;
}

}  // namespace engine
