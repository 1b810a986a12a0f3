#include "games/trick/twenty_nine/game_dismiss_manager.h"

#include "engine/log.h"
#include "games/trick/twenty_nine/game_manager.h"
#include "games/trick/twenty_nine/rules/redeal_rules.h"
#include "games/trick/twenty_nine/round_manager.h"

namespace TwentyNine {

void GameDismissManager::DismissGame(const std::string& reasonString) {
    engine::Log::Info(engine::Cat("__DismissGame: Reason = ", reasonString));
    engine::Log::Info(engine::Cat("__DismissGame: isGameDismissed = ", isGameDismissed));
    if (isGameDismissed) return;
    isGameDismissed = true;
    lastReason = reasonString;
    ++redeals;
    gameManager->roundManager->InitRound(true);
}

bool GameDismissManager::CheckPersonNextToDealerCards() {
    if (auto why = TwentyNine::CheckPersonNextToDealerCards(gameManager->gameData)) {
        DismissGame(*why);
        return true;
    }
    return false;
}

void GameDismissManager::AllPlayerCard_OK_Check(const std::function<void()>& action) {
    if (auto why = AllPlayerCardOkCheck(gameManager->gameData)) {
        engine::Log::Info(engine::Cat("Game Dismiss ", *why));
        DismissGame(*why);
        return;
    }
    engine::Log::Info("Game Dismiss : all ok");
    action();
}

void GameDismissManager::ResetRoundData() {
    engine::Log::Info("__DismissGame: Reset is game dismissed");
    isGameDismissed = false;
}

}  // namespace TwentyNine
