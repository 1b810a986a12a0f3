// Turns the screen per game: portrait unless the game's descriptor asks for landscape. The
// screen only turns when told to; the overlay and the banner follow.
#pragma once

#include "engine/handle.h"
#include "engine/object.h"
#include "shell/services/mini_game_descriptor.h"
#include "shell/services/scene_overlay.h"

namespace Commons {

class OrientationManager : public SceneOrientation {
public:
    static inline engine::Handle<OrientationManager> mInstance;

    void Awake() override;

    // None: portrait (the lobby and the splash).
    void ChangeOrientation(const MiniGameDescriptor* miniGameDescriptor) override;
};

}  // namespace Commons
