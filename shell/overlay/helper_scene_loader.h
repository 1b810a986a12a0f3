// The marker of the overlay scene.
#pragma once

#include "engine/handle.h"
#include "engine/object.h"

namespace Commons {

// Marks the overlay scene; registers the first instance and dies with its scene.
class HelperSceneLoader : public engine::Component {
public:
    static inline engine::Handle<HelperSceneLoader> mInstance;

    void Awake() override;
};

}  // namespace Commons
