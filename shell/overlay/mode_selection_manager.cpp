/*
 * Drives a picker whose play button works once. Awake marks the default mode, and each OnModeClick
 * moves the marks and stores the choice. OnPlayClick then locks the picker, tells the game through
 * one of two callbacks, fills the two seat widgets and fades the picker out. The callbacks have to
 * be set before play is clicked, since an unset one is skipped and not called later.
 */
#include "shell/overlay/mode_selection_manager.h"

#include <algorithm>
#include <string_view>

#include "engine/prefs.h"
#include "engine/tweens.h"
#include "shell/overlay/helper_scene_manager.h"
#include "shell/overlay/player_profile.h"
#include "shell/services/analytics_manager.h"
#include "shell/services/event_names.h"
#include "shell/ui/animations.h"

namespace Commons {

void ModeSelectionManager::Awake() {
    if (!mModeIButtonSprites.empty() && mModeIButtonSprites.front()) {
        // Images and sprites are paired by index up to the end of the shorter list. A missing
        // first sprite leaves all the images as they are.
        const size_t n = std::min(mModeIButtonImage.size(), mModeIButtonSprites.size());
        for (size_t i = 0; i < n; ++i) {
            if (mModeIButtonImage[i]) mModeIButtonImage[i]->sprite = mModeIButtonSprites[i];
        }
    }
    OnModeClick(mSelectedModeIndex);
    Instance = this;
    HelperSceneManager* overlay = HelperSceneManager::Instance.get();
    if (overlay && overlay->mMiniGameDescriptor && mGameNameText) {
        mGameNameText->text = overlay->mMiniGameDescriptor->mGameName;
    }
    Animations::DoSceneTransitionAnimation(mContentHolderCg.get(), mContentHolderTrans.get(), 0.4f,
                                           nullptr, false);
}

void ModeSelectionManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mModeITickMarks);
    map.Remap(mModeIButtonImage);
    map.Remap(mModeIDarkOverlayCg);
    map.Remap(mClientPlayerProfile);
    map.Remap(mOtherPlayerProfile);
    map.Remap(mModeSelectionCg);
    map.Remap(mContentHolderCg);
    map.Remap(mContentHolderTrans);
    map.Remap(mGameNameText);
}

void ModeSelectionManager::OnModeClick(int modeIndex) {
    for (size_t i = 0; i < mModeITickMarks.size(); ++i) {
        if (mModeITickMarks[i]) mModeITickMarks[i]->SetActive(static_cast<int>(i) == modeIndex);
    }
    for (size_t i = 0; i < mModeIDarkOverlayCg.size(); ++i) {
        engine::CanvasGroup* cover = mModeIDarkOverlayCg[i].get();
        if (!cover) continue;
        const float alpha = static_cast<int>(i) == modeIndex ? 0.0f : 1.0f;
        // With modeIndex 1, cover 0 goes to alpha 1 and cover 1 to alpha 0. An active cover fades
        // there, after its running fade is killed so that two do not fight over alpha; an inactive
        // one takes the value at once and is switched on.
        if (cover->gameObject().activeSelf()) {
            engine::tw::Kill(cover);
            engine::tw::Fade(*cover, alpha, 0.3f);
        } else {
            cover->alpha = alpha;
            cover->gameObject().SetActive(true);
        }
    }
    mSelectedModeIndex = modeIndex;
    mGameType = static_cast<GameType>(modeIndex);
}

void ModeSelectionManager::OnPlayClick() {
    if (mIsModeSelectionComplete) return;
    // Set before the callbacks run, so a second click, or a callback that calls this method again,
    // returns at the test above.
    mIsModeSelectionComplete = true;
    std::string_view eventName;
    // Any index other than 0 counts as player against player.
    if (mSelectedModeIndex == 0) {
        if (onVsComputerModePlayClick) onVsComputerModePlayClick();
        if (mClientPlayerProfile) mClientPlayerProfile->mProfileType = ProfileType::Client;
        if (mOtherPlayerProfile) mOtherPlayerProfile->mProfileType = ProfileType::Bot;
        eventName = EventNames::PLAYER_VS_COMPUTER_GAME_MODE_START;
    } else {
        if (onVsPlayerModePlayClick) onVsPlayerModePlayClick();
        if (mClientPlayerProfile) mClientPlayerProfile->mProfileType = ProfileType::OtherPlayer;
        if (mOtherPlayerProfile) mOtherPlayerProfile->mProfileType = ProfileType::OtherPlayer;
        eventName = EventNames::PLAYER_VS_PLAYER_GAME_MODE_START;
    }
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->LogEvent(eventName);
    // SetProfile reads mProfileType, so both types are assigned first.
    if (mClientPlayerProfile) mClientPlayerProfile->SetProfile();
    if (mOtherPlayerProfile) mOtherPlayerProfile->SetProfile();
    if (mModeSelectionCg) {
        engine::Handle<engine::CanvasGroup> picker = mModeSelectionCg;
        engine::tw::Fade(*picker, 0, mPanelFadeDur)->OnComplete([picker] {
            if (picker) picker->gameObject().SetActive(false);
        });
    }
}

void ModeSelectionManager::SavePreviousSelectedModeIndex() {
    engine::Prefs::SetInt(PreviousSelectedModeIndexKey, mSelectedModeIndex);
}

}  // namespace Commons
