#include "games/trick/twenty_nine/last_hand_manager.h"

#include "engine/log.h"
#include "games/trick/twenty_nine/game_manager.h"

namespace TwentyNine {

void LastHandManager::SetLastPanelCards(const CardList& cards, const std::vector<int>& handSeq,
                                        int winningCardIndex) {
    engine::Log::Info(engine::Cat("__SetLastPanelCards: Hand count = ", cards.size()));
    GameData& d = gameManager->gameData;
    d.lastHandCards = cards;
    d.lastHandSeq = handSeq;
    d.lastHandWinningCardIndex = winningCardIndex;
    ToggleLastHandButton(true);
}

}  // namespace TwentyNine
