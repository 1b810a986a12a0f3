/*
 * Keeps the most recent finished trick in the game record and controls the panel and button that
 * show it. HandManager hands over the cards at the end of each trick, before the match is saved,
 * so the save includes them.
 */
#include "games/trick/twenty_nine/last_hand_manager.h"

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/trick/twenty_nine/game_animations.h"
#include "games/trick/twenty_nine/game_manager.h"
#include "games/trick/twenty_nine/resume_gameplay_manager.h"
#include "games/trick/twenty_nine/table_links.h"

namespace TwentyNine {

// Despite its name, winningCardIndex receives the winner's seat from HandManager, not a position
// in cards.
void LastHandManager::SetLastPanelCards(const CardList& cards, const std::vector<int>& handSeq,
                                        int winningCardIndex) {
    engine::Log::Info(engine::Cat("__SetLastPanelCards: Hand count = ", cards.size()));
    GameData& d = gameManager->gameData;
    // The record is filled first because ShowLastTrick is given only the game manager.
    d.lastHandCards = cards;
    d.lastHandSeq = handSeq;
    d.lastHandWinningCardIndex = winningCardIndex;
    ShowLastTrick(*gameManager);
    ToggleLastHandButton(true);
}

void LastHandManager::ToggleLastHandPanel(bool isShowing) {
    engine::Log::Info(engine::Cat("ToggleLastHandPanel ", isShowing));
    TogglePanel(*gameManager, gameManager->table.lastHandPanel.get(), isShowing);
}

void LastHandManager::LoopLastHandWinnerCardShine() {
    TableLinks& t = gameManager->table;
    engine::CanvasGroup* panel = t.lastHandPanel.get();
    engine::RectTransform* shine = t.lastHandShine.get();
    GameAnimations* animations = t.gameAnimations.get();
    // This test also ends the loop, as a hidden panel schedules no further shine.
    if (!panel || !shine || !animations || !panel->gameObject().activeSelf()) return;
    animations->AnimateShine(*shine, 0.75f);
    ++_shines;
    Invoke(
        [this] {
            // Fetched again, since the panel may have gone during the three seconds.
            engine::CanvasGroup* p = gameManager->table.lastHandPanel.get();
            // Still open: the panel is shown and not on its way out.
            if (p && p->gameObject().activeSelf() && p->alpha >= 1.0f)
                LoopLastHandWinnerCardShine();
        },
        3.0f);
}

void LastHandManager::ToggleLastHandButton(bool isActive) {
    isLastHandButtonShown = isActive;
    engine::RectTransform* button = gameManager->table.lastHandButton.get();
    if (!button) return;
    // The button stays active and is hidden by scaling it to zero, so it can shrink visibly.
    button->gameObject().SetActive(true);
    const bool atOnce =
        gameManager->resumeGameplayManager && gameManager->resumeGameplayManager->isGameResuming;
    // Stops a scale still running, or two tweens would pull the button to different sizes. While a
    // match is being resumed the new one takes no time.
    engine::tw::Kill(button);
    engine::tw::Scale(*button, isActive ? 1.0f : 0.0f, atOnce ? 0.0f : lastHandScaleDur);
}

}  // namespace TwentyNine
