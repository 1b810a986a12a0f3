#pragma once

namespace engine {
class SceneManager;
}

namespace app {
// Registers every scene the app can load.
void RegisterScenes(engine::SceneManager& scenes);
}  // namespace app
