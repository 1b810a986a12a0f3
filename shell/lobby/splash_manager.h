// The splash scene's controller: caps the frame rate, starts the overlay's load, fades and
// scales the logo in and asks for the lobby 1.15 s after the scene starts.
#pragma once

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"

namespace Commons {

class SplashManager : public engine::Component {
public:
    // Carries the canvas group whose alpha the splash fades.
    engine::Handle<engine::SceneObject> mLogo;

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    engine::Routine ShowLogo();
};

}  // namespace Commons
