/*
 * Adds canvas groups that start transparent: a hidden one must be activated as well as faded in, a
 * clear one only faded in.
 */
#include "shell/table/table_groups.h"

namespace Commons::TableKit {

engine::CanvasGroup* HiddenGroup(engine::SceneObject* o, bool blocksTaps) {
    auto* g = o->AddComponent<engine::CanvasGroup>();
    g->alpha = 0;
    g->blocksRaycasts = blocksTaps;
    o->SetActive(false);
    return g;
}

engine::CanvasGroup* ClearGroup(engine::SceneObject* o) {
    auto* g = o->AddComponent<engine::CanvasGroup>();
    g->alpha = 0;
    g->blocksRaycasts = false;
    return g;
}

}  // namespace Commons::TableKit
