/*
 * Looks for a marriage in trump, moves the bid for it and stages the announcement. The new bid is
 * stored and written to the table at once, while the panel and the seat icon follow through
 * delayed callbacks. Card taps stay closed in the meantime, and the last callback hands control
 * back to the human seat.
 */
#include "games/trick/twenty_nine/marriage_manager.h"

#include "engine/log.h"
#include "games/trick/twenty_nine/game_animations.h"
#include "games/trick/twenty_nine/game_manager.h"
#include "games/trick/twenty_nine/player.h"
#include "games/trick/twenty_nine/rules/round_scoring.h"
#include "games/trick/twenty_nine/table_links.h"
#include "games/trick/twenty_nine/team_points_ui_manager.h"

namespace TwentyNine {

void MarriageManager::CheckForMarriage() {
    const TNCardType trump = gameManager->gameData.trumpCardType;
    // The question has side effects: the human seat's answer also turns the seventh-card trump
    // into an ordinary card. Seats after the first holder are not asked.
    for (PlayerAndAI* seat : gameManager->playerScripts) {
        if (seat->IsPlayerHoldingMarriage(trump)) {
            OnMarriageFound(seat->playerIndex);
            return;
        }
    }
}

void MarriageManager::OnMarriageFound(int playerIndex) {
    GameData& d = gameManager->gameData;
    gameManager->clientScript->isSelectingPlayingCard = false;
    // Player looks at this flag when its own reveal pause ends, and leaves the resuming to the
    // last callback below while it is set.
    isMarriageAnimationRunning = true;
    d.marriagePlayerIndex = playerIndex;
    engine::Log::Info(
        engine::Cat("__Marriage: gameManager.gameData.marriagePlayerIndex = ", playerIndex));
    engine::Log::Info(engine::Cat("__Marriage: highest bid = ", d.winningBid));
    // The holder's side decides: at 16 a partner's marriage cannot lower the bid, yet it is
    // still the reduction, not a rise.
    const bool hasReducedBid = d.bidWinnerIndex >= 0 && playerIndex % 2 == d.bidWinnerIndex % 2;
    engine::Log::Info(engine::Cat("__Marriage: has reduced bid = ", hasReducedBid));
    // Sides go by seat parity: with bid winner 1 and holder 3 both are odd, so the bid falls; with
    // holder 2 it rises.
    d.winningBid = BidAfterMarriage(d.winningBid, d.bidWinnerIndex, playerIndex);
    engine::Log::Info(engine::Cat("__Marriage: new bid = ", d.winningBid));
    TableLinks& t = gameManager->table;
    // The bid winner's side laughs at a fall and frowns at a rise.
    ShowTeamEmojis(*gameManager, hasReducedBid, d.bidWinnerIndex % 2 == 0, 30);
    // The panel comes a second after the reveal.
    gameManager->RoundLater(*this, marriagePanelDelay, [this, playerIndex, hasReducedBid] {
        if (GameAnimations* a = gameManager->table.gameAnimations.get())
            a->ShowMarriagePanel(gameManager->gameData.trumpCardType, playerIndex, hasReducedBid);
    });
    if (TeamPointsUIManager* p = t.teamPoints.get())
        p->InitScoreText(d.bidWinnerIndex, d.winningBid);
    if (engine::Text* bidText = t.seats[static_cast<size_t>(d.bidWinnerIndex)].bidText.get())
        bidText->text = std::to_string(d.winningBid);
    // With the defaults this fires 1.0 + 2.5 - 1.0 = 2.5 s after the find. The resume does nothing
    // unless the human's own reveal stopped his selection.
    gameManager->RoundLater(*this, marriagePanelDelay + marriagePanelSeconds - 1.0f,
                            [this, playerIndex] {
                                ShowMarriageIcon(*gameManager, playerIndex, false);
                                isMarriageAnimationRunning = false;
                                gameManager->clientScript->ResumeSelectionAfterReveal();
                            });
}

}  // namespace TwentyNine
