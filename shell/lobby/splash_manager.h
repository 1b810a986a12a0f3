// The splash scene's controller: caps the frame rate, starts the overlay's load, fades and
// scales the logo in and asks for the lobby 1.15 s after the scene starts.
#pragma once

#include <memory>
#include <mutex>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/ui/sprite.h"

namespace Commons {

class SplashManager : public engine::Component {
public:
    // Carries the canvas group whose alpha the splash fades.
    engine::Handle<engine::SceneObject> mLogo;

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    engine::Routine ShowLogo();

    // On a first start the logo is still being drawn off the main thread when the splash opens;
    // the logo's image takes it when it is ready.
    struct PendingLogo {
        std::mutex lock;
        engine::SpritePtr sprite;
        bool ready = false;
    };
    void AwaitLogo(std::shared_ptr<PendingLogo> pending) { _pendingLogo = std::move(pending); }

private:
    engine::Routine AttachLogo();
    std::shared_ptr<PendingLogo> _pendingLogo;
};

}  // namespace Commons
