#include "games/trick/twenty_nine/game_end_manager.h"

namespace TwentyNine {

void GameEndManager::RemapReferences(const engine::CloneMap&) {}
void GameEndManager::ShowEndPanel(int, int) {}
void GameEndManager::SetGameEndData(bool) {}
void GameEndManager::OnLobbyButtonClick() {}
void GameEndManager::OnPlayAgainClick() {}

}  // namespace TwentyNine
