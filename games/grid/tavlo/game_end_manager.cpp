/*
 * Shows the result of a match and leads out of the table. EndGame decides the winner, sets the
 * text, crown and glow, fills the scoreboard, darkens the table and then marks the panel as shown,
 * which autoplay checks before it presses Play Again. The two button handlers leave the table and
 * share one leaving flag. Widgets are reached through handles that are tested first, so a missing
 * one just skips its part.
 */
#include "games/grid/tavlo/game_end_manager.h"

#include <utility>

#include "engine/log.h"
#include "engine/tweens.h"
#include "shell/overlay/game_over_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/scene_handler.h"
#include "shell/table/table_autoplay.h"
#include "shell/table/table_leave.h"

namespace Tavlo {

void GameEndManager::EndGame(const std::vector<int>& playerIScoreCount) {
    engine::Log::Info("__EndGame: ");
    // A missing score counts as 0, so an empty list ends as a 0 to 0 tie.
    const int a = playerIScoreCount.size() > 0 ? playerIScoreCount[0] : 0;
    const int b = playerIScoreCount.size() > 1 ? playerIScoreCount[1] : 0;
    // A tie is the human's win.
    const bool isClientWinner = a >= b;
    if (engine::Text* t = mWinnerText.get()) t->text = isClientWinner ? "You Win!" : "You Lose!";
    if (!isClientWinner) {
        if (engine::Image* crown = crownImage.get(); crown && loseCrownSprite)
            crown->sprite = loseCrownSprite;
    }
    if (Commons::GlowRotationManager* glow = mGlowRotationManager.get()) {
        // The colour flag is set before the object goes off and on, so whatever runs on activation
        // already sees the new value.
        glow->mIsGoldenGlow = isClientWinner;
        glow->gameObject().SetActive(false);
        glow->gameObject().SetActive(true);
    }
    engine::Log::Info("__EndGame: mWinnerText.text = " +
                      (mWinnerText ? mWinnerText->text : std::string()));
    SetScoreboard({a, b}, isClientWinner);
    TogglePanelDarkOverlay(true);
    _isShown = true;
    if (Commons::GameOverManager* g = Commons::GameOverManager::Instance.get())
        g->OnGameOver(isClientWinner, true, true, true);
    engine::Log::Info("__EndGame: End");
    // The autoplay seat reads the panel as a player would before it plays again.
    if (Commons::AutoplaySeat::IsOn()) Commons::AskAutoplayAfter(*this, kAutoplayReadWait);
}

void GameEndManager::SetScoreboard(std::vector<int> playerIScoreCount, bool isClientWinner) {
    if (engine::RectTransform* panel = scoreboardHolderTrans.get()) {
        // Ends a tween still running on the panel, so that it cannot work against the new one from
        // scale 0.
        engine::tw::Kill(panel);
        panel->localScale = {0, 0, 0};
        panel->gameObject().SetActive(true);
        engine::Handle<engine::RectTransform> crown = crownTrans;
        engine::tw::Scale(*panel, {1, 1, 1}, 0.5f)
            ->SetEase(engine::Ease::OutBack)
            ->OnComplete([crown, isClientWinner] {
                // Runs half a second later, when the crown may be gone. After a loss the crown
                // stays where it is.
                engine::RectTransform* c = crown.get();
                if (!c || !isClientWinner) return;
                // The crown rises from below, overshoots, turns once and settles.
                const engine::Vec2 rest = c->anchoredPosition;
                // With a rest height of 0 the crown jumps to -400, rises to 70 in 0.35 s, waits
                // 0.35 s, spins for 0.6 s and drops to 0 in 0.2 s, 1.5 s in all.
                c->anchoredPosition = rest - engine::Vec2{0, 400};
                auto seq = engine::tw::Seq();
                seq->Append(engine::tw::AnchorPos(*c, rest + engine::Vec2{0, 70}, 0.35f));
                seq->AppendInterval(0.35f);
                seq->Append(engine::tw::LocalRotate(*c, {0, 360, 0}, 0.6f,
                                                    engine::tw::RotateMode::FullTurns));
                seq->Append(engine::tw::AnchorPos(*c, rest, 0.2f));
            });
    }
    std::array<engine::Handle<Commons::PlayerProfile>, 2> profiles = playerProfiles;
    // Puts the winner in the first row. Scores of 3 and 5 become 5 and 3, and the profiles must be
    // swapped with them to stay matched. Both are local copies, so the seat order in
    // playerProfiles is untouched.
    if (!isClientWinner) {
        std::swap(profiles[0], profiles[1]);
        if (playerIScoreCount.size() >= 2) std::swap(playerIScoreCount[0], playerIScoreCount[1]);
    }
    for (std::size_t i = 0; i < 2; ++i) {
        const Commons::PlayerProfile* table = profiles[i].get();
        Commons::PlayerProfile* row = ScoreboardPlayerProfiles[i].get();
        if (table && row) row->SetProfile(table->GetProfileUIData(), false);
        if (engine::Text* t = playerIScoreCountTexts[i].get())
            t->text = std::to_string(i < playerIScoreCount.size() ? playerIScoreCount[i] : 0);
        // Looks at the profile type and not at the row number, since the human is in the second
        // row after a loss.
        if (table && table->mProfileType == Commons::ProfileType::Client) {
            if (engine::Image* holder = playerIScoreHolderImage[i].get();
                holder && goldenPlayerScoreHolderSprite)
                holder->sprite = goldenPlayerScoreHolderSprite;
        }
    }
}

void GameEndManager::TogglePanelDarkOverlay(bool isActive) {
    engine::CanvasGroup* cg = darkOverlayImage.get();
    if (!cg) return;
    // A fade-out still under way would otherwise switch the overlay off after it had been shown
    // again.
    engine::tw::Kill(cg);
    if (isActive) {
        cg->gameObject().SetActive(true);
        engine::tw::Fade(*cg, 1, 0.45f);
    } else {
        // The overlay stays active until the fade has finished; switching it off earlier would
        // hide the fade.
        engine::Handle<engine::CanvasGroup> h(cg);
        engine::tw::Fade(*cg, 0, 0.45f)->OnComplete([h] {
            if (engine::CanvasGroup* c = h.get()) c->gameObject().SetActive(false);
        });
    }
}

void GameEndManager::OnHomeButtonClick() {
    // Home and Play Again make the same call and differ in the last argument, false here and true
    // for Play Again.
    Commons::LeaveTable(_isLeaving, false);
}

void GameEndManager::OnPlayAgainButtonClick() {
    Commons::LeaveTable(_isLeaving, true);
}

}  // namespace Tavlo
