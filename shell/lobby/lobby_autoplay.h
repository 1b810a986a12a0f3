// An autoplay run whose seat left a table for the lobby (declining a refill) plays on: a seat in
// the lobby closes the rating prompt if it shows, as a player would, then taps the tile of the
// game left, so the run goes back to that table.
#pragma once

#include "engine/object.h"
#include "shell/lobby/lobby_scene.h"

namespace Commons {

// Adds the lobby's autoplay seat under root when autoplay is on; none otherwise.
void AddLobbyAutoplay(engine::SceneObject& root, const LobbyParts& parts);

}  // namespace Commons
