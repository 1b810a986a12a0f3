/*
 * Fits a root canvas to the screen: picks a reference size, takes the one scale that fits both
 * axes, and writes the root transform from them. Layout runs on enable and on every Update, so a
 * position, scale or size set on a root by other code is overwritten. The two conversions at the
 * end read the transform as the last Layout left it.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/camera.h"
#include "engine/screen.h"
#include "engine/ui/screen_space.h"

namespace engine {

Vec2 Canvas::CurrentReference() const {
    if (referenceResolution.x > 0 && referenceResolution.y > 0) return referenceResolution;
    // A square screen counts as portrait.
    return Screen::width() > Screen::height() ? kLandscapeCanvas : kPortraitCanvas;
}

float Canvas::scaleFactor() const {
    const Vec2 ref = CurrentReference();
    const float sx = static_cast<float>(Screen::width()) / ref.x;
    const float sy = static_cast<float>(Screen::height()) / ref.y;
    // The smaller ratio keeps the whole reference on screen: 1080 x 1920 on 1080 x 2400 gives
    // min(1, 1.25) = 1, with spare room above and below.
    return std::min(sx, sy);
}

const Camera* Canvas::camera() const {
    if (gameObject().parent()) return nullptr;
    const Camera* c = worldCamera.get();
    return c && c->isActiveAndEnabled() ? c : nullptr;
}

void Canvas::Layout() {
    if (gameObject().parent()) return;  // nested canvases only sort
    RectTransform& rt = transform();
    const Vec2 ref = CurrentReference();
    const float s = scaleFactor();
    rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
    rt.pivot = {0.5f, 0.5f};
    rt.sizeDelta = ref;
    rt.localEulerAngles = {0, 0, 0};
    if (const Camera* cam = camera()) {
        // The camera's centre is the screen's, so the canvas centre sits on its line of sight;
        // a pixel of the canvas stays a pixel on screen.
        const float k = s * cam->UnitsPerPixel(planeDistance);
        const Vec3 eye = cam->transform().position();
        rt.localScale = {k, k, k};
        rt.anchoredPosition = eye.xy();
        rt.localZ = eye.z + planeDistance;
        return;
    }
    rt.localScale = {s, s, 1};
    rt.anchoredPosition = {static_cast<float>(Screen::width()) / 2,
                           static_cast<float>(Screen::height()) / 2};
    rt.localZ = 0;
}

Vec2 ScreenToCanvas(const Canvas& canvas, Vec2 screen) {
    return ScreenToCanvasLocal(canvas.transform(), screen);
}

Vec2 CanvasToScreen(const Canvas& canvas, Vec2 p) {
    return WorldToScreenOf(canvas.gameObject(),
                           canvas.transform().WorldMatrix().Apply({p.x, p.y, 0}))
        .xy();
}

}  // namespace engine
