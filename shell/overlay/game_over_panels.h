// The result panels, drawn and wired: the overlay's set under its canvas, and the ranked
// scoreboard a game places in its own scene.
#pragma once

#include <string>

#include "engine/object.h"
#include "engine/ui/button.h"
#include "shell/overlay/game_over_manager.h"
#include "shell/overlay/scoreboard_manager.h"

namespace Commons {

class HelperSceneManager;

// The two-player avatar panel, the single-player score panel, the level-complete panel, the
// confetti and the overlay's scoreboard, each stretched under overlayCanvas and closed, with
// their Lobby and Play Again buttons bound to the returned manager. Build it after the rest of
// the overlay so the panels lie on top.
GameOverManager* BuildGameOverPanels(engine::SceneObject& overlayCanvas,
                                     HelperSceneManager& overlay);

// A closed scoreboard stretched under parent, with an empty button row (mButtonsHolderCg) for
// the game's own buttons (AddResultButton). scale sizes the whole board; about 0.75 fits four
// rows on a landscape screen.
HelperScene::ScoreboardManager* BuildScoreboard(engine::SceneObject& parent, float scale = 1);

// A pill button appended to a result panel's button row; primary ones are green.
engine::Button* AddResultButton(engine::CanvasGroup& buttonsHolder, const std::string& label,
                                bool primary);

}  // namespace Commons
