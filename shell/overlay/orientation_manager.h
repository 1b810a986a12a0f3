// Turns the screen per game: portrait unless the game's descriptor asks for landscape. The
// screen only turns when told to; the overlay and the banner follow.
#pragma once

#include "engine/handle.h"
#include "engine/object.h"
#include "shell/services/mini_game_descriptor.h"

namespace Commons {

class OrientationManager : public engine::Component {
public:
    static inline engine::Handle<OrientationManager> mInstance;

    void Awake() override;

    // None: portrait (the lobby and the splash).
    void ChangeOrientation(const MiniGameDescriptor* miniGameDescriptor);
};

}  // namespace Commons
