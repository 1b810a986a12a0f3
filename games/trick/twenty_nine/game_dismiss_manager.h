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
    std::string lastReason;
    int redeals = 0;

    void DismissGame(const std::string& reasonString);
    bool CheckPersonNextToDealerCards();
    void AllPlayerCard_OK_Check(const std::function<void()>& action);
    void ResetRoundData();
};

}  // namespace TwentyNine
