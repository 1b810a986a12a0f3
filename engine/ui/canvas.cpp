#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/screen.h"

namespace engine {

Vec2 Canvas::CurrentReference() const {
    if (referenceResolution.x > 0 && referenceResolution.y > 0) return referenceResolution;
    return Screen::width() > Screen::height() ? kLandscapeCanvas : kPortraitCanvas;
}

float Canvas::scaleFactor() const {
    const Vec2 ref = CurrentReference();
    const float sx = static_cast<float>(Screen::width()) / ref.x;
    const float sy = static_cast<float>(Screen::height()) / ref.y;
    return std::min(sx, sy);
}

void Canvas::Layout() {
    if (gameObject().parent()) return;  // nested canvases only sort
    RectTransform& rt = transform();
    const Vec2 ref = CurrentReference();
    const float s = scaleFactor();
    rt.anchorMin = rt.anchorMax = {0.5f, 0.5f};
    rt.pivot = {0.5f, 0.5f};
    rt.sizeDelta = ref;
    rt.localScale = {s, s, 1};
    rt.localEulerAngles = {0, 0, 0};
    rt.anchoredPosition = {static_cast<float>(Screen::width()) / 2,
                           static_cast<float>(Screen::height()) / 2};
}

Vec2 ScreenToCanvas(const Canvas& canvas, Vec2 screen) {
    return canvas.transform().WorldToLocal(screen);
}

Vec2 CanvasToScreen(const Canvas& canvas, Vec2 p) {
    return canvas.transform().WorldMatrix().Apply({p.x, p.y, 0}).xy();
}

}  // namespace engine
