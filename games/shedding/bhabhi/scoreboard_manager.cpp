/*
 * Closes a round on screen: ShowScoreboard reports the result, copies the seats' profiles into the
 * result widgets by rank, reveals the panel and then asks autoplay to act after a wait. The two
 * buttons leave the table through the same _isLeaving flag and differ only in the argument they
 * pass. Shared objects such as the audio and panel managers are looked up at each use and skipped
 * when absent.
 */
#include "games/shedding/bhabhi/scoreboard_manager.h"

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/shedding/bhabhi/rules/bhabhi_rules.h"
#include "shell/overlay/game_over_manager.h"
#include "shell/services/audio_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/scene_handler.h"
#include "shell/table/table_autoplay.h"
#include "shell/table/table_leave.h"
#include "shell/ui/panel_animations.h"

namespace Bhabhi {

// A table opened again must find its own scoreboard, never one that went with an older table,
// whichever of the two scenes goes first.
void ScoreboardManager::Awake() {
    _boards.Add(this, instance);
}

void ScoreboardManager::OnDestroy() {
    _boards.Remove(this, instance);
}

// Hands over each handle field of the component; a new one needs its own line here.
void ScoreboardManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(playerProfiles);
    map.Remap(scoreboardPlayerProfiles);
    map.Remap(scoreboardBackgroundDarkOverlayCg);
    map.Remap(scoreboardHolderCg);
}

void ScoreboardManager::ShowScoreboard(const std::vector<int>& playerRanking) {
    if (Commons::GameOverManager* over = Commons::GameOverManager::Instance.get()) {
        // Counts the calls that reached a game-over manager, not the calls of ShowScoreboard.
        ++_gameOverCalls;
        over->OnGameOver(IsClientWinner(playerRanking), true, true, true);
    }
    const int last = static_cast<int>(playerRanking.size()) - 1;
    for (int p = 0; p < static_cast<int>(scoreboardPlayerProfiles.size()); ++p) {
        Commons::PlayerProfile* widget = engine::HandleAt(scoreboardPlayerProfiles, p);
        // The third widget takes the last rank, whatever the number of seats: with four seats the
        // widgets show ranks 0, 1 and 3.
        const int rank = p == 2 ? last : p;
        // An empty ranking makes last -1, so every widget is left as it was.
        if (!widget || rank < 0 || rank > last) continue;
        // The ranking holds seat numbers, which index the seat widgets directly.
        const int seat = playerRanking[static_cast<std::size_t>(rank)];
        if (const Commons::PlayerProfile* from = engine::HandleAt(playerProfiles, seat))
            widget->SetProfile(from->GetProfileUIData(), false);
    }
    if (auto* panels = Commons::Panels::PanelAnimations::mInstance.get())
        panels->TogglePanel(scoreboardHolderCg.get(), true, false);
    if (engine::CanvasGroup* dark = scoreboardBackgroundDarkOverlayCg.get()) {
        // Cleared before the overlay is activated, so it does not appear at full strength ahead of
        // the fade.
        dark->alpha = 0;
        dark->gameObject().SetActive(true);
        engine::tw::Fade(*dark, 1, 0.35f);
    }
    // Set even when the panel or the overlay is gone, and not set back by this class.
    _isShown = true;
    // A player reads the result before going on.
    Commons::AskAutoplayAfter(*this, mAutoplayScoreboardWait);
}

void ScoreboardManager::OnPlayAgainButtonCLick() {
    if (Commons::AudioManager* audio = Commons::AudioManager::Instance.get())
        audio->PlayButtonClickSound();
    Commons::LeaveTable(_isLeaving, true);
}

void ScoreboardManager::OnHomeButtonClick() {
    if (Commons::AudioManager* audio = Commons::AudioManager::Instance.get())
        audio->PlayButtonClickSound();
    Commons::LeaveTable(_isLeaving, false);
}

}  // namespace Bhabhi
