// Turns the screen per game: portrait unless the game's descriptor asks for landscape. The
// screen only turns when told to; the overlay and the banner follow.
#pragma once

#include "engine/handle.h"
#include "engine/object.h"
#include "shell/mini_game_descriptor.h"

namespace Commons {

class OrientationManager : public engine::Component {
public:
    static inline engine::Handle<OrientationManager> mInstance;

    void Awake() override;

    // None: portrait (the lobby and the splash).
    void ChangeOrientation(const MiniGameDescriptor* miniGameDescriptor);
    // Only turns the screen, before a scene loads, so that its components start and lay
    // themselves out at the size they will be shown at; ChangeOrientation follows once it is in.
    void TurnScreen(const MiniGameDescriptor* miniGameDescriptor);
};

}  // namespace Commons
