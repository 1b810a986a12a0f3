/*
 * Registers the first HelperSceneLoader to wake and destroys the object of any later one.
 */
#include "shell/overlay/helper_scene_loader.h"

namespace Commons {

void HelperSceneLoader::Awake() {
    if (mInstance && mInstance.get() != this) {
        engine::SceneObject::Destroy(&gameObject());
        return;
    }
    mInstance = this;
}

}  // namespace Commons
