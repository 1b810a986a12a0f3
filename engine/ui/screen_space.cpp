#include "engine/ui/screen_space.h"

#include "engine/ui/canvas.h"

namespace engine {

Vec2 ScreenToCanvasLocal(const RectTransform& rt, Vec2 screen) {
    return rt.WorldToLocal(screen);
}

Vec2 ScreenPointOf(const SceneObject& o) {
    const RectTransform& t = o.transform();
    const Vec2 c = t.rect().center();
    return t.WorldMatrix().Apply({c.x, c.y, 0}).xy();
}

Vec2 CanvasPointOf(const SceneObject& o) {
    const SceneObject* root = &o;
    while (root->parent()) root = root->parent();
    const Vec2 screen = ScreenPointOf(o);
    const Canvas* canvas = root->GetComponent<Canvas>();
    return canvas ? ScreenToCanvas(*canvas, screen) : screen;
}

}  // namespace engine
