// The Satte Pe Satta table scene "SattePeSattaScene": builds the table and its seats, and
// registers the scene with its lobby tile.
#pragma once

#include "engine/scene.h"
#include "shell/services/mini_game_descriptor.h"

namespace SattePeSatta {

inline constexpr const char* kSceneName = "SattePeSattaScene";
inline constexpr const char* kGameName = "Satte Pe Satta";

void BuildSattePeSattaScene(engine::Scene& scene);
// The lobby tile: the table's logo, portrait.
Commons::MiniGameDescriptor SattePeSattaDescriptor();
void RegisterSattePeSatta(engine::SceneManager& scenes);

}  // namespace SattePeSatta
