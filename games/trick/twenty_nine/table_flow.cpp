#include "games/trick/twenty_nine/table_flow.h"

namespace TwentyNine {

GameData* TableGameData(const engine::Handle<GameManager>&) {
    return nullptr;
}
void EndRoundNow(const engine::Handle<RoundManager>&) {}
std::vector<engine::RectTransform*> DeckCardVisuals(const engine::Handle<GameManager>&) {
    return {};
}
bool IsGameResuming(const engine::Handle<GameManager>&) {
    return false;
}
void SetTrumpRevealAnimDone(const engine::Handle<TrumpManager>&) {}
void ToggleTrumpFlipEyeIcon(const engine::Handle<TrumpManager>&, bool, bool) {}
void SetMarriageAnimDone(const engine::Handle<GameManager>&) {}
void ResumeCardSelectionAfterReveal(const engine::Handle<GameManager>&) {}
engine::Animator* ChallengeShield(const engine::Handle<GameManager>&, bool) {
    return nullptr;
}
bool IsCurrBidAChallenge(const engine::Handle<GameManager>&) {
    return false;
}
SeatShown SeatProfileOf(const engine::Handle<GameManager>&, int) {
    return {};
}
void HandBidToPlayer(const engine::Handle<Player>&, int) {}
void ClearSavedMatch(const engine::Handle<ResumeGameplayManager>&) {}

}  // namespace TwentyNine
