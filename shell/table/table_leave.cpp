/*
 * Starts a table's single change of scene, using the caller's flag to refuse repeats.
 */
#include "shell/table/table_leave.h"

#include "shell/services/scene_handler.h"

namespace Commons {

bool LeaveTable(bool& leaving, bool playAgain) {
    SceneHandler* scenes = SceneHandler::mInstance.get();
    if (!scenes || leaving) return false;
    // Stays unset when no handler was found, so a later press can still leave.
    leaving = true;
    if (playAgain) {
        scenes->ReloadCurrentScene();
    } else {
        scenes->LoadLobbyScene();
    }
    return true;
}

}  // namespace Commons
