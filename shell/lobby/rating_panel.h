// The rating prompt as the lobby places it: a popup with a face, a line of text, five stars, a
// submit button and a close button, over a dim background. It starts closed.
#pragma once

#include "engine/object.h"
#include "shell/lobby/rating_manager.h"

namespace Commons {

struct RatingPanelParts {
    RatingManager* manager = nullptr;
    engine::SceneObject* stars[5] = {};
    engine::SceneObject* submitButton = nullptr;
    engine::SceneObject* closeButton = nullptr;
};

RatingPanelParts BuildRatingPanelParts(engine::SceneObject* parent);
// Under parent (a full-screen canvas object).
inline RatingManager* BuildRatingPanel(engine::SceneObject* parent) {
    return BuildRatingPanelParts(parent).manager;
}

}  // namespace Commons
