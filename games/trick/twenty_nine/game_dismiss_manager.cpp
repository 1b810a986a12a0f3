/*
 * Calls off a deal when a redeal rule gives a reason, then shows that reason on a timed panel
 * while a new round is started. Both checks lead to DismissGame, which acts once until
 * ResetRoundData clears its flag.
 */
#include "games/trick/twenty_nine/game_dismiss_manager.h"

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/trick/twenty_nine/game_animations.h"
#include "games/trick/twenty_nine/game_manager.h"
#include "games/trick/twenty_nine/round_manager.h"
#include "games/trick/twenty_nine/rules/redeal_rules.h"
#include "games/trick/twenty_nine/table_links.h"
#include "games/trick/twenty_nine/twenty_nine_audio_clips.h"

namespace TwentyNine {

void GameDismissManager::DismissGame(const std::string& reasonString) {
    engine::Log::Info(engine::Cat("__DismissGame: Reason = ", reasonString));
    engine::Log::Info(engine::Cat("__DismissGame: isGameDismissed = ", isGameDismissed));
    if (isGameDismissed) return;
    isGameDismissed = true;
    lastReason = reasonString;
    ++redeals;
    ShowReasonPanel(reasonString);
    gameManager->roundManager->InitRound(true);
}

// The dark overlay and the panel close by different rules, because a second show can begin before
// the first one's timer ends.
void GameDismissManager::ShowReasonPanel(const std::string& reason) {
    PlayClip(*gameManager, &AudioClipsHolder::mRoundDismissed);
    TableLinks& t = gameManager->table;
    if (engine::Text* text = t.dismissText.get()) text->text = reason;
    engine::RectTransform* panel = t.dismissPanel.get();
    if (panel) {
        // A closing tween left from an earlier show would otherwise keep shrinking the panel.
        engine::tw::Kill(panel);
        panel->gameObject().SetActive(true);
        panel->localScale = {0, 0, 0};
        engine::tw::Scale(*panel, 1.0f, scaleDur);
    }
    GameAnimations* animations = t.gameAnimations.get();
    if (animations) animations->SetDarkBackgroundState(true);
    const int show = ++_panelShows;
    engine::Handle<engine::RectTransform> p = panel;
    engine::Handle<GameAnimations> a = animations;
    Invoke(
        [this, show, p, a] {
            // Runs even for an outdated show, so each switch-on of the overlay gets its own
            // switch-off. With two shows, the first timer holds 1 against a count of 2 and leaves
            // the panel open.
            if (a) a->SetDarkBackgroundState(false);
            // A later redeal's panel is showing now: it goes on its own time.
            if (!p || show != _panelShows) return;
            engine::Handle<engine::RectTransform> h = p;
            engine::tw::Scale(*p, 0.0f, scaleDur)->OnComplete([h] {
                if (h) h->gameObject().SetActive(false);
            });
        },
        showDur);
}

bool GameDismissManager::CheckPersonNextToDealerCards() {
    // The namespace is spelled out because the bare name would find this method itself.
    if (auto why = TwentyNine::CheckPersonNextToDealerCards(gameManager->gameData)) {
        DismissGame(*why);
        return true;
    }
    return false;
}

// The action runs at once, and only if no rule asks for a redeal.
void GameDismissManager::AllPlayerCard_OK_Check(const std::function<void()>& action) {
    if (auto why = AllPlayerCardOkCheck(gameManager->gameData)) {
        engine::Log::Info(engine::Cat("Game Dismiss ", *why));
        DismissGame(*why);
        return;
    }
    engine::Log::Info("Game Dismiss : all ok");
    action();
}

// The redeal count and last reason are kept.
void GameDismissManager::ResetRoundData() {
    engine::Log::Info("__DismissGame: Reset is game dismissed");
    isGameDismissed = false;
}

}  // namespace TwentyNine
