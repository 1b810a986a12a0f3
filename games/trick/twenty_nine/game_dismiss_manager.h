// Redeals: a round that cannot be fair is cancelled without score and dealt again, one redeal
// per phase.
#pragma once

#include <functional>
#include <string>

#include "engine/object.h"

namespace TwentyNine {

class GameManager;

class GameDismissManager : public engine::Component {
public:
    GameManager* gameManager = nullptr;
    bool isGameDismissed = false;
    // How long the reason panel stays, and its scale tween.
    float showDur = 2.0f;
    float scaleDur = 0.4f;
    std::string lastReason;
    int redeals = 0;

    void DismissGame(const std::string& reasonString);
    bool CheckPersonNextToDealerCards();
    void AllPlayerCard_OK_Check(const std::function<void()>& action);
    void ResetRoundData();

private:
    // The reason panel: its sound, the text, the panel growing in over the table's dark
    // overlay, and after showDur both going again. It outlives the round it ends.
    void ShowReasonPanel(const std::string& reason);
    int _panelShows = 0;
};

}  // namespace TwentyNine
