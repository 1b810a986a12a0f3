// An alpha shared by a subtree, multiplied down the tree, and whether the subtree takes input.
#pragma once

#include "engine/object.h"

namespace engine {

class CanvasGroup : public Component {
public:
    static constexpr unsigned kKind = kinds::kCanvasGroup;
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace engine
