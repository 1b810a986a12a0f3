/*
 * Walks the canvas trees in drawing order, or backwards for finding the topmost object. Going
 * down, a UiState is copied per object and changed by that object's own canvas group and mask, so
 * siblings don't affect one another. WalkCanvas shows an object to the visitor before its children
 * and also fills in world matrices; TopmostInDrawOrder takes the canvases and the children from
 * the last and stops at the first object accepted.
 */
#include "engine/ui/ui_walk.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen_space.h"

namespace engine {

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    // Rectangles that don't meet give a zero size, not a negative one: 0..10 and 20..30 give x0 =
    // 20, x1 = 10 and a width of 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

Rect ScreenBounds(const RectTransform& rt) {
    Vec3 c[4];
    rt.GetWorldCorners(c);
    // The corners are projected one by one, since rotation or perspective may put the extremes at
    // any of them.
    for (Vec3& p : c) p = WorldToScreenOf(rt.gameObject(), p);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

std::vector<Canvas*> RootCanvasesInDrawOrder() {
    struct Entry {
        Canvas* canvas;
        int order;
        int scene;
        int index;
    };
    std::vector<Entry> entries;
    SceneManager& sm = Runtime::Get().scenes();
    int index = 0;
    auto collect = [&](Scene& s, int sceneIndex) {
        for (SceneObject* root : s.GetRootObjects()) {
            if (!root->activeInHierarchy() || root->isDestroyPending()) continue;
            Canvas* c = root->GetComponent<Canvas>();
            if (c && c->isActiveAndEnabled()) {
                // The index runs on through all the scenes and is handed out in root order, so no
                // two entries share one and the sort below has no ties left.
                entries.push_back({c, c->sortingOrder, sceneIndex, index++});
            }
        }
    };
    for (int i = 0; i < sm.sceneCount(); ++i) collect(*sm.GetSceneAt(i), i);
    // The kept scene gets a number one above the last loaded scene's, which places it on top among
    // canvases of equal sorting order.
    collect(sm.keptScene(), sm.sceneCount());
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.scene != b.scene) return a.scene < b.scene;
        return a.index < b.index;
    });
    std::vector<Canvas*> out;
    out.reserve(entries.size());
    for (const Entry& e : entries) out.push_back(e.canvas);
    return out;
}

namespace {

// The state of the object's subtree: its parent's, with its own canvas group and mask.
UiState Inherit(SceneObject& o, UiState state) {
    // Spares the component loop for objects that can hold neither kind.
    if (!o.MayHold(kinds::kCanvasGroup | kinds::kRectMask)) return state;
    for (const auto& c : o.components()) {
        if (!c->enabled()) continue;
        if (c->IsKind(kinds::kCanvasGroup)) {
            const auto* g = static_cast<const CanvasGroup*>(c.get());
            // Such a group starts afresh instead of combining: under a parent alpha of 0.5, its
            // own 0.5 stays 0.5, where an ordinary group would come to 0.25. The clip is left
            // alone, so masks above still apply.
            if (g->ignoreParentGroups) {
                state.alpha = g->alpha;
                state.blocksRaycasts = g->blocksRaycasts;
                state.interactable = g->interactable;
            } else {
                state.alpha *= g->alpha;
                state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
                state.interactable = state.interactable && g->interactable;
            }
        } else if (c->IsKind(kinds::kRectMask)) {
            const Rect r = ScreenBounds(o.transform());
            // The clip means nothing until clipped is set, so the first mask supplies it and later
            // ones can only narrow it.
            state.clip = state.clipped ? Intersect(state.clip, r) : r;
            state.clipped = true;
        }
    }
    return state;
}

bool Walked(const SceneObject& o) {
    return o.activeInHierarchy() && !o.isDestroyPending();
}

void Walk(SceneObject& o, const UiState& parent, bool top,
          const std::function<bool(SceneObject&, const UiState&)>& visit) {
    if (!Walked(o)) return;
    UiState state = Inherit(o, parent);
    // The top object asks for its full matrix; below it, a matrix is built from the parent's
    // already finished one, so the chain isn't climbed again for every object. The state must be
    // complete before visit is called.
    state.world = top ? o.transform().WorldMatrix(&state.rect)
                      : o.transform().WorldMatrixUnder(parent.world, parent.rect, &state.rect);
    if (!visit(o, state)) return;
    for (int i = 0; i < o.childCount(); ++i) Walk(*o.GetChild(i), state, false, visit);
}

// Drawing order backwards: the children from the last, each before its parent, so the first
// object taken is the last one drawn of those taken.
SceneObject* WalkBack(SceneObject& o, const UiState& parent, const UiTest& enters,
                      const UiTest& takes) {
    if (!Walked(o)) return nullptr;
    // The world matrix and rectangle in this state stay at their defaults; only Walk fills them.
    const UiState state = Inherit(o, parent);
    if (!enters(o, state)) return nullptr;
    // Children are drawn over their parent, so they are asked first. A refusal by enters has
    // already cut off the whole subtree, while a refusal by takes concerns just the object itself.
    for (int i = o.childCount() - 1; i >= 0; --i) {
        if (SceneObject* found = WalkBack(*o.GetChild(i), state, enters, takes)) return found;
    }
    return takes(o, state) ? &o : nullptr;
}

}  // namespace

void WalkCanvas(Canvas& canvas, const std::function<bool(SceneObject&, const UiState&)>& visit) {
    Walk(canvas.gameObject(), UiState{}, true, visit);
}

SceneObject* TopmostInDrawOrder(const UiTest& enters, const UiTest& takes) {
    const std::vector<Canvas*> canvases = RootCanvasesInDrawOrder();
    // The canvas drawn last lies on top, so the search begins there.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if (SceneObject* found = WalkBack((*it)->gameObject(), UiState{}, enters, takes)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace engine
