// Starting the app in a named scene instead of the splash (--scene, and the game tests): the
// persistent services and the overlay scene start exactly as the splash starts them, then the
// scene opens through the scene handler as a lobby tile would open it.
#pragma once

#include <string>

namespace engine {
class SceneManager;
}

namespace Commons {

// False, with an error line, when no such scene is registered or it is the overlay itself.
// "SplashScene" loads the splash as a normal start does. The overlay is given the descriptor of
// the first lobby tile that opens the scene, or of the tile of gameName when one is named (two
// tiles may open one scene).
bool StartInScene(engine::SceneManager& scenes, const std::string& sceneName,
                  const std::string& gameName = {});

// Whether that scene is the current one and its change has finished.
bool IsSceneOpen(const std::string& sceneName);

}  // namespace Commons
