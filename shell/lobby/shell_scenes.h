// Registers the shell's scenes: "SplashScene", "HelperScene" and "LobbyScene".
#pragma once

namespace engine {
class SceneManager;
}

namespace Commons {
void RegisterShellScenes(engine::SceneManager& scenes);
}  // namespace Commons
