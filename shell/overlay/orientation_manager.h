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
    // Only turns the screen, before a scene loads, so that its components start and lay
    // themselves out at the size they will be shown at; ChangeOrientation follows once it is in.
    void TurnScreen(const MiniGameDescriptor* miniGameDescriptor) override;
};

}  // namespace Commons
