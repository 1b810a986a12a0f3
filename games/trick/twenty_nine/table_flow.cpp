/*
 * Answers the table's questions about the running game and passes a few of its requests on to the
 * managers. Each function resolves its handle on every call and checks the managers it goes
 * through, so nothing is cached here and an unwired table gets null, false, an empty result or a
 * default. Several of these checks rest on the game manager, which leads on to the deck, the
 * auction, the seats and the resume state.
 */
#include "games/trick/twenty_nine/table_flow.h"

#include "games/trick/twenty_nine/bid_system_manager.h"
#include "games/trick/twenty_nine/deck_manager.h"
#include "games/trick/twenty_nine/game_manager.h"
#include "games/trick/twenty_nine/marriage_manager.h"
#include "games/trick/twenty_nine/player.h"
#include "games/trick/twenty_nine/player_and_ai.h"
#include "games/trick/twenty_nine/resume_gameplay_manager.h"
#include "games/trick/twenty_nine/round_manager.h"
#include "games/trick/twenty_nine/table_links.h"
#include "games/trick/twenty_nine/trump_manager.h"

namespace TwentyNine {

// The pointer leads into the game manager itself, so callers must test it for null and not keep it
// beyond the manager's life.
GameData* TableGameData(const engine::Handle<GameManager>& gameManager) {
    GameManager* gm = gameManager.get();
    return gm ? &gm->gameData : nullptr;
}

void EndRoundNow(const engine::Handle<RoundManager>& roundManager) {
    if (RoundManager* rm = roundManager.get()) rm->InitRound(false);
}

std::vector<engine::RectTransform*> DeckCardVisuals(
    const engine::Handle<GameManager>& gameManager) {
    GameManager* gm = gameManager.get();
    std::vector<engine::RectTransform*> out;
    if (!gm || !gm->deckManager) return out;
    for (const TwentyNineCard& card : gm->deckManager->playingCards) {
        // Cards without a visual are left out, so a position in the result need not match the deck
        // index.
        if (engine::RectTransform* v = CardVisualOf(*gm, card)) out.push_back(v);
    }
    return out;
}

bool IsGameResuming(const engine::Handle<GameManager>& gameManager) {
    GameManager* gm = gameManager.get();
    return gm && gm->resumeGameplayManager && gm->resumeGameplayManager->isGameResuming;
}

void ToggleTrumpFlipEyeIcon(const engine::Handle<TrumpManager>& trumpManager, bool isOn,
                            bool /*isResumed*/) {
    TrumpManager* tm = trumpManager.get();
    if (!tm) return;
    const GameData* data = tm->gameManager ? &tm->gameManager->gameData : nullptr;
    // A trump already shown overrides the request, as there is nothing left to peek at. Without a
    // game manager the trump counts as still hidden.
    tm->isPeekIconShown = isOn && !(data && data->isTrumpShown);
}

bool IsCurrBidAChallenge(const engine::Handle<GameManager>& gameManager) {
    GameManager* gm = gameManager.get();
    return gm && gm->bidSystemManager && gm->bidSystemManager->isCurrBidAChallenge();
}

SeatShown SeatProfileOf(const engine::Handle<GameManager>& gameManager, int seat) {
    GameManager* gm = gameManager.get();
    PlayerAndAI* s = gm ? gm->Seat(seat) : nullptr;
    if (!s) return {};
    SeatShown shown;
    // A seat counts as having a profile only when its player name is not empty; the avatar is left
    // unset.
    shown.hasProfile = !s->tnPlayerProfile.playerName.empty();
    shown.name = s->tnPlayerProfile.playerName;
    return shown;
}

int HumanMinimumBid(const engine::Handle<GameManager>& gameManager) {
    GameManager* gm = gameManager.get();
    // Without an auction the answer is the lowest opening bid; otherwise the auction decides for
    // seat 0, the human.
    if (!gm || !gm->bidSystemManager) return kMinBid;
    return gm->bidSystemManager->auction().MinimumBid(0);
}

// False covers both a missing player and a bid the player refused.
bool HandBidToPlayer(const engine::Handle<Player>& player, int bid) {
    Player* p = player.get();
    return p && p->SetPlayerBid(bid);
}

void ClearSavedMatch(const engine::Handle<ResumeGameplayManager>& resumeGameplayManager) {
    if (ResumeGameplayManager* r = resumeGameplayManager.get()) r->ClearGameState();
}

}  // namespace TwentyNine
