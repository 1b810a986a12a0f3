// What the scene handler asks of the overlay scene and of the screen's orientation. Both live
// above the services, so the overlay's manager and the orientation manager implement these and
// the handler knows them only through them.
#pragma once

#include <functional>
#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "shell/services/mini_game_descriptor.h"

namespace Commons {

class SceneOverlay : public engine::Component {
public:
    // The overlay scene's manager while it lives.
    static inline engine::Handle<SceneOverlay> Current;

    virtual void CloseAllPanels(std::function<void()> callback) = 0;
    virtual void BeforeSceneChange(std::function<void()> callback) = 0;
    virtual void RemoveGame() = 0;
    virtual void OnSceneChange(const std::string& currSceneName) = 0;
    virtual void ToggleTopUiButtons(bool isActive, bool isEmojiButtonActive) = 0;
    // The running game's, or none.
    virtual const MiniGameDescriptor* CurrentGameDescriptor() const = 0;
};

class SceneOrientation : public engine::Component {
public:
    static inline engine::Handle<SceneOrientation> Current;

    // None: portrait (the lobby and the splash).
    virtual void ChangeOrientation(const MiniGameDescriptor* miniGameDescriptor) = 0;
    // Only turns the screen, before a scene loads, so that its components start and lay
    // themselves out at the size they will be shown at; ChangeOrientation follows once it is in.
    virtual void TurnScreen(const MiniGameDescriptor* miniGameDescriptor) = 0;
};

}  // namespace Commons
