// The few places where the table's components reach into the game's flow, kept in one file so
// the table reads the flow through a narrow seam: the round record, the states a panel waits
// on, and the answers the table hands back. Each call is a no-op (or a default) when the
// manager it needs is not wired, as on a table posed without a game.
#pragma once

#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/transform.h"
#include "engine/ui/sprite.h"
#include "games/trick/twenty_nine/rules/game_data.h"

namespace TwentyNine {

class GameManager;
class RoundManager;
class TrumpManager;
class Player;
class ResumeGameplayManager;

// The round record, read through the game manager each time: restoring a match replaces it.
GameData* TableGameData(const engine::Handle<GameManager>& gameManager);

// The round ends at once as a finished round (the skip control).
void EndRoundNow(const engine::Handle<RoundManager>& roundManager);
// The deck's card visuals, in deck order.
std::vector<engine::RectTransform*> DeckCardVisuals(const engine::Handle<GameManager>& gm);
// A saved match is being laid out: no animations.
bool IsGameResuming(const engine::Handle<GameManager>& gameManager);

void ToggleTrumpFlipEyeIcon(const engine::Handle<TrumpManager>& trumpManager, bool isOn,
                            bool isResumed);
bool IsCurrBidAChallenge(const engine::Handle<GameManager>& gameManager);

struct SeatShown {
    bool hasProfile = false;
    engine::SpritePtr avatar;
    std::string name;
};
SeatShown SeatProfileOf(const engine::Handle<GameManager>& gameManager, int seat);

// The lowest bid the human may make in the auction now; -1 when he may only pass.
int HumanMinimumBid(const engine::Handle<GameManager>& gameManager);
// Hands the bid to the human seat; whether the seat took it.
bool HandBidToPlayer(const engine::Handle<Player>& player, int bid);
void ClearSavedMatch(const engine::Handle<ResumeGameplayManager>& resumeGameplayManager);

}  // namespace TwentyNine
