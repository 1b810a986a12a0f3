// The table's entry and the saved match: loads the saved record (or starts a new match), offers
// to resume it, and writes the record after every phase change.
#pragma once

#include <string>

#include "engine/object.h"
#include "games/trick/twenty_nine/rules/game_data.h"

namespace TwentyNine {

class GameManager;

// Where a refused saved text is kept, so it is never silently overwritten.
inline constexpr std::string_view kSaveDataBackupKey = "b52b1b31c4e0bcd538554eadc2722f3d.bad";
inline constexpr std::string_view kIsGameRestartedKey = "IsGameRestarted";

class ResumeGameplayManager : public engine::Component {
public:
    GameManager* gameManager = nullptr;
    bool isGameResuming = false;
    bool isResumePanelShown = false;

    void Start() override;
    void SaveGameState();
    void ClearGameState();
    void OnResumeClick();
    void OnNewGameClick();

private:
    void WriteSave(const std::string& text);
    void RestoreTable();
};

}  // namespace TwentyNine
