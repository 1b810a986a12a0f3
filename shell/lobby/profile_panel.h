// The profile panel as the lobby places it: the player's avatar in its frame and name field
// over tabs of avatar and frame tiles. It starts closed.
#pragma once

#include "engine/object.h"
#include "shell/lobby/profile_panel_manager.h"

namespace Commons {

class LobbyUIManager;

inline constexpr engine::Vec2 kStoreElementSize{260, 330};

// Under parent (a full-screen canvas object); the lobby's header lists gain the panel's badge.
ProfilePanelManager* BuildProfilePanel(engine::SceneObject* parent, LobbyUIManager* lobby);

}  // namespace Commons
