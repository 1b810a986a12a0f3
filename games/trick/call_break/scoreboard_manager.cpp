/*
 * Shows and hides the score panel and answers its buttons. ShowScoreboard refreshes the column
 * heads, fades the dark background in and slides the panel to mShownY; HideScoreboard runs both
 * back and reports once the panel has gone. _isOpen tells the two states apart and turns at the
 * start of a slide, not at its end. Continue either starts the next round or, while the game
 * manager is not ready for one, just closes the panel.
 */
#include "games/trick/call_break/scoreboard_manager.h"

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/trick/call_break/game_manager.h"
#include "shell/overlay/game_over_manager.h"
#include "shell/services/scene_handler.h"
#include "shell/table/table_leave.h"

namespace CallBreak {
namespace {

void SetActive(const engine::Handle<engine::SceneObject>& o, bool active) {
    if (engine::SceneObject* go = o.get()) go->SetActive(active);
}

bool IsActive(const engine::Handle<engine::SceneObject>& o) {
    const engine::SceneObject* go = o.get();
    return go && go->activeSelf();
}

}  // namespace

void ScoreboardManager::Awake() {
    if (!instance) instance = this;
}

void ScoreboardManager::OnDestroy() {
    // A table that found the place taken in Awake must not clear it for the one that holds it.
    if (instance.get() == this) instance = nullptr;
}

void ScoreboardManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mPlayerProfiles);
    map.Remap(mScoreboardPlayerProfiles);
    map.Remap(mBackgroundDarkOverlayCg);
    map.Remap(mPanelHolderTrans);
    map.Remap(mNextHandButtonGo);
    map.Remap(mPlayAgainButtonGo);
    map.Remap(mHomeButtonGo);
    map.Remap(mNextHandButton);
    map.Remap(mHeadsTrans);
    map.Remap(mRoundsTrans);
    map.Remap(mTotalsTrans);
    map.Remap(mButtonsTrans);
}

// Walks y down from the panel's top edge, with 0 at its middle, and centres each part in its band.
// Five rounds at a row height of 54 give 270 of rows and a height of 914: the heads sit at 212,
// the first row at 80, the totals at -227 and the buttons at -362, whose band ends at the bottom
// edge, -457.
void ScoreboardManager::FitRounds(int roundCount) {
    engine::RectTransform* panel = mPanelHolderTrans.get();
    if (!panel || roundCount < 1) return;
    // From the top: the title band, the heads, the rows, the totals, the buttons.
    constexpr float kTitle = 140, kHeads = 210, kGap = 24, kTotals = 80, kButtons = 190;
    const float rows = mRowHeight * static_cast<float>(roundCount);
    const float height = kTitle + kHeads + rows + kGap + kTotals + kButtons;
    panel->sizeDelta.y = height;
    float y = height / 2 - kTitle;
    if (engine::RectTransform* heads = mHeadsTrans.get())
        heads->anchoredPosition.y = y - kHeads / 2;
    y -= kHeads;
    if (engine::RectTransform* r = mRoundsTrans.get()) r->anchoredPosition.y = y - mRowHeight / 2;
    y -= rows + kGap;
    if (engine::RectTransform* totals = mTotalsTrans.get()) {
        totals->anchoredPosition.y = y - kTotals / 2;
    }
    y -= kTotals;
    if (engine::RectTransform* buttons = mButtonsTrans.get()) {
        buttons->anchoredPosition.y = y - kButtons / 2;
    }
}

bool ScoreboardManager::isShown() const {
    return _isOpen;
}

bool ScoreboardManager::isGameOverShown() const {
    return IsActive(mPlayAgainButtonGo);
}

void ScoreboardManager::ShowScoreboard(bool isGameOver, int winnerIndex) {
    // Takes back the lock that OnContinueButtonClick put on the button, even when the panel is
    // already open.
    if (engine::Button* next = mNextHandButton.get()) next->interactable = true;
    engine::Log::Info(
        engine::Cat("__ShowScoreboard: isGameOver = ", isGameOver ? "True" : "False"));
    if (isGameOver) {
        SetActive(mNextHandButtonGo, false);
        SetActive(mPlayAgainButtonGo, true);
        SetActive(mHomeButtonGo, true);
        Commons::GameOverManager* over = Commons::GameOverManager::Instance.get();
        // The match's end is reported once, however often the final board is shown.
        if (over && !_isGameOverHookCalled) {
            _isGameOverHookCalled = true;
            over->OnGameOver(winnerIndex == 0, true, true, true);
        }
    }
    LoadPlayerInfo();
    // Already open: the panel stays where it is.
    if (_isOpen) return;
    _isOpen = true;
    if (engine::CanvasGroup* bg = mBackgroundDarkOverlayCg.get()) {
        const bool wasShown = bg->gameObject().activeSelf();
        bg->gameObject().SetActive(true);
        engine::tw::Kill(bg);
        // A background still fading out is active, so it brightens from its present alpha instead
        // of dropping to 0 first.
        if (!wasShown) bg->alpha = 0;
        engine::tw::Fade(*bg, 0.5f, 0.5f);
    }
    if (engine::RectTransform* panel = mPanelHolderTrans.get()) {
        engine::tw::Kill(panel);
        engine::tw::AnchorPosY(*panel, mShownY, 0.75f);
    }
}

void ScoreboardManager::HideScoreboard(std::function<void()> callback) {
    _isOpen = false;
    if (engine::CanvasGroup* bg = mBackgroundDarkOverlayCg.get()) {
        engine::tw::Kill(bg);
        // The fade outlasts this call, so its end looks the background up again through a handle.
        engine::Handle<engine::CanvasGroup> handle(bg);
        engine::tw::Fade(*bg, 0, 0.4f)->OnComplete([handle] {
            if (engine::CanvasGroup* g = handle.get()) g->gameObject().SetActive(false);
        });
    }
    engine::RectTransform* panel = mPanelHolderTrans.get();
    // With no panel to slide there is no end to wait for, so the callback runs at once.
    if (!panel) {
        if (callback) callback();
        return;
    }
    engine::tw::Kill(panel);
    engine::tw::AnchorPosY(*panel, mHiddenY, 0.5f)->OnComplete([callback] {
        if (callback) callback();
    });
}

void ScoreboardManager::LoadPlayerInfo() {
    for (std::size_t i = 0; i < mScoreboardPlayerProfiles.size() && i < mPlayerProfiles.size();
         ++i) {
        Commons::PlayerProfile* head = mScoreboardPlayerProfiles[i].get();
        const Commons::PlayerProfile* seat = mPlayerProfiles[i].get();
        if (head && seat) head->SetProfile(seat->GetProfileUIData(), false);
    }
}

void ScoreboardManager::OnScoreboardButtonClick() {
    ShowScoreboard(false, -1);
}

void ScoreboardManager::OnContinueButtonClick() {
    engine::Button* next = mNextHandButton.get();
    // A second tap before the panel is shown again does nothing.
    if (next && !next->interactable) return;
    if (next) next->interactable = false;
    // Read at the moment of the tap: the same button starts a round between rounds and only closes
    // the board during one.
    const bool canInit = mGameManager && mGameManager->mCanInitNextRound;
    engine::Log::Info(engine::Cat("__OnContinueButtonClick: mGameManager.mCanInitNextRound = ",
                                  canInit ? "True" : "False"));
    if (canInit) {
        mGameManager->InitiateRound();
    } else {
        HideScoreboard(nullptr);
    }
}

void ScoreboardManager::OnBackgroundClick() {
    // Once play again and home are up, a tap beside the panel must not close it or start a round.
    if (isGameOverShown()) return;
    OnContinueButtonClick();
}

void ScoreboardManager::OnPlayAgainButtonCLick() {
    Commons::LeaveTable(_isLeaving, true);
}

void ScoreboardManager::OnHomeButtonClick() {
    Commons::LeaveTable(_isLeaving, false);
}

}  // namespace CallBreak
