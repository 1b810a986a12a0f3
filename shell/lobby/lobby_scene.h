// The lobby scene "LobbyScene": the felt, the header with the player's avatar, name and the
// settings button, the grid of game tiles with the filler tile, the share button, the advert
// area, and the profile panel and rating prompt over them.
#pragma once

#include <vector>

#include "engine/object.h"
#include "shell/lobby/lobby_ui_manager.h"
#include "shell/lobby/profile_panel_manager.h"
#include "shell/lobby/rating_manager.h"
#include "shell/services/mini_game_descriptor.h"

namespace engine {
class Scene;
}

namespace Commons {

inline constexpr float kLobbyHeaderHeight = 250;
inline constexpr float kLobbyFooterHeight = 170;
inline constexpr float kLobbyAdAreaHeight = 130;
inline constexpr engine::Vec2 kGameTileSize{450, 400};

struct LobbyParts {
    LobbyUIManager* lobby = nullptr;
    RatingManager* rating = nullptr;
    engine::SceneObject* ratingCloseButton = nullptr;
    ProfilePanelManager* profilePanel = nullptr;
    engine::SceneObject* profileButton = nullptr;
    engine::SceneObject* settingsButton = nullptr;
    engine::SceneObject* shareButton = nullptr;
};

// The lobby for these games under a root canvas object.
LobbyParts BuildLobby(engine::SceneObject* canvasRoot,
                      std::vector<MiniGameDescriptorPtr> descriptors);
// The scene: the lobby for every game added to GameDescriptors().
void BuildLobbyScene(engine::Scene& scene);

}  // namespace Commons
