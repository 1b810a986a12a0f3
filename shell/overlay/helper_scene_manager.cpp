/*
 * Runs the overlay that stays loaded while game scenes come and go beneath it. Awake claims the
 * single Instance and wires the panels, and Start applies the current scene and orientation. On a
 * scene change BeforeSceneChange brings in the curtain; OnSceneChange then rewrites the back panel
 * and fades the curtain out. SetGame and RemoveGame hold the descriptor whose mIsNavbarOn decides
 * whether the bar shows. Handles are tested before they are dereferenced, so a layout may lack
 * some of the pieces.
 */
#include "shell/overlay/helper_scene_manager.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/screen.h"
#include "engine/tweens.h"
#include "shell/services/analytics_manager.h"
#include "shell/services/event_names.h"
#include "shell/services/scene_handler.h"
#include "shell/ui/animations.h"
#include "shell/ui/basic_panel.h"
#include "shell/ui/button_animation.h"

namespace Commons {

using engine::Cat;
using engine::Log;

void HelperSceneManager::Awake() {
    // A second copy returns before it touches Instance, SceneOverlay::Current or the CloseAll
    // hook, so the first copy keeps them.
    if (Instance && Instance.get() != this) {
        engine::SceneObject::Destroy(&gameObject());
        return;
    }
    Instance = this;
    SceneOverlay::Current = this;
    ToggleTopUiButtons(false, false);
    if (mSceneTransitionCg) _sceneTransitionTrans = &mSceneTransitionCg->transform();
    // Saved before Start, because OnOrientationChange overwrites the position with (0, 0) in
    // landscape and needs this copy to restore portrait.
    if (mTransitionAnimTextLogoTrans) {
        _transitionAnimationTextLogoPortraitPos = mTransitionAnimTextLogoTrans->anchoredPosition;
    }
    // The closures below may be called after this object is gone, so they hold a handle and test
    // it instead of keeping a bare this.
    engine::Handle<HelperSceneManager> self(this);
    for (auto& panel : mAllPanels) {
        if (!panel) continue;
        panel->OnPanelToggle = [self](bool isVisible) {
            if (self && self->OnAnyPanelToggle) self->OnAnyPanelToggle(isVisible);
        };
    }
    OverlayPanels::CloseAll = [self] {
        if (self) self->CloseAllPanels();
    };
}

// The order matters: SetNotchTrans ends by showing the strip, and OnOrientationChange then hides
// it again if the screen is in landscape.
void HelperSceneManager::Start() {
    SetNotchTrans();
    OnSceneChange(SceneHandler::GetActiveSceneName());
    OnOrientationChange(engine::Screen::IsPortrait());
}

void HelperSceneManager::OnDestroy() {
    // A duplicate destroyed by Awake must not clear the hooks that the surviving copy still uses.
    if (Instance.get() != this) return;
    Instance.reset();
    if (SceneOverlay::Current.get() == this) SceneOverlay::Current.reset();
    OverlayPanels::CloseAll = nullptr;
}

void HelperSceneManager::OnApplicationQuit() {
    engine::Prefs::SetInt(IsAppFirstLaunchedKey, 1);
}

void HelperSceneManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mAllPanels);
    map.Remap(mNavbarUiButtonAnimations);
    map.Remap(mMainCanvas);
    map.Remap(mRestartPanel);
    map.Remap(mBackPanel);
    map.Remap(mBackButtonGo);
    map.Remap(mUiButtonsHolder);
    map.Remap(mEmojiButtonHolderGo);
    map.Remap(mSceneTransitionCg);
    map.Remap(mNotchTrans);
    map.Remap(mNavbarTrans);
    map.Remap(mTransitionAnimTextLogoTrans);
    map.Remap(_sceneTransitionTrans);
}

void HelperSceneManager::SetGame(MiniGameDescriptorPtr miniGameDescriptor) {
    mMiniGameDescriptor = std::move(miniGameDescriptor);
    // Logged from the member, since the parameter has been moved from.
    Log::Info(
        Cat("__SetGame: mMiniGameDescriptor = ", DescribeDescriptor(mMiniGameDescriptor.get())));
    // The emoji button waits for the game's scene to load.
    ToggleTopUiButtons(mMiniGameDescriptor && mMiniGameDescriptor->mIsNavbarOn, false);
}

void HelperSceneManager::RemoveGame() {
    Log::Info(
        Cat("__RemoveGame: mMiniGameDescriptor = ", DescribeDescriptor(mMiniGameDescriptor.get())));
    mMiniGameDescriptor.reset();
}

// The emoji button needs both flags, so (false, true) hides it along with the bar. Without a
// holder the call changes nothing.
void HelperSceneManager::ToggleTopUiButtons(bool isActive, bool isEmojiButtonActive) {
    Log::Info(Cat("__ToggleTopUiButtons: isActive = ", isActive));
    if (!mUiButtonsHolder) return;
    mUiButtonsHolder->SetActive(isActive);
    if (mEmojiButtonHolderGo) mEmojiButtonHolderGo->SetActive(isActive && isEmojiButtonActive);
}

void HelperSceneManager::CloseAllPanels(std::function<void()> callback) {
    for (auto& panel : mAllPanels) {
        // TogglePanel flips the state, so a closed panel has to be skipped or it would open.
        if (panel && panel->IsPanelOpen()) panel->TogglePanel();
    }
    if (callback) callback();
}

void HelperSceneManager::BeforeSceneChange(std::function<void()> callback) {
    // The test is on the scene being left, so this has to run before the active scene changes.
    if (SceneHandler::GetActiveSceneName() == SplashSceneName) return;
    Animations::DoSceneTransitionAnimation(mSceneTransitionCg.get(), _sceneTransitionTrans.get(),
                                           _sceneTransAnimDur, std::move(callback), true);
}

void HelperSceneManager::OnSceneChange(const std::string& currSceneName) {
    Log::Info(Cat("__OnSceneChange: currSceneName = ", currSceneName));

    std::string title;
    std::string description;
    // The lobby hides its back button but still gets a quit action, which stays reachable through
    // the panel and backPanelPositiveAction().
    if (currSceneName == LobbySceneName) {
        if (mBackButtonGo) mBackButtonGo->SetActive(false);
        title = "Quit Game?";
        description = "Are you sure you want to\nquit the game?";
        _backPanelPositiveAction = [] { engine::Application::Quit(); };
    } else {
        if (mBackButtonGo) mBackButtonGo->SetActive(true);
        title = "Lobby?";
        description = "Are you sure you want to\ngo back to the lobby?";
        _backPanelPositiveAction = [] {
            Log::Info("__OnSceneChange: Load lobby scene");
            if (SceneHandler::mInstance) SceneHandler::mInstance->LoadLobbyScene();
        };
    }

    if (SceneHandler::mInstance) {
        const std::string gameName = SceneHandler::GetGameName();
        // An empty name means no game is running, so neither the event nor the mark is written.
        // The mark does not depend on analytics being present.
        if (!gameName.empty()) {
            if (AnalyticsManager::Instance) {
                AnalyticsManager::Instance->LogEvent(Cat(gameName, EventNames::GAME_START_SUFFIX));
            }
            Log::Info(Cat("__Events: gameName = ", gameName));
            engine::Prefs::SetInt(IsAnyGameOpenedKey, 1);
        }
    }

    // Texts and callback are replaced together, so the question shown always matches the action
    // taken.
    if (mBackPanel) {
        if (mBackPanel->mTitleText) mBackPanel->mTitleText->text = title;
        if (mBackPanel->mDescriptionText) mBackPanel->mDescriptionText->text = description;
        mBackPanel->mPositiveResponseCallback = _backPanelPositiveAction;
    }

    // Only an active curtain is faded. It is switched off when the fade ends, so a later call that
    // finds it inactive starts no tween.
    if (mSceneTransitionCg && mSceneTransitionCg->gameObject().activeSelf()) {
        engine::Handle<engine::CanvasGroup> curtain = mSceneTransitionCg;
        // The overlay outlives the scene that asked, so the lift is the overlay's own.
        engine::tw::Fade(*curtain, 0, _sceneTransAnimDur)->SetLink(*this)->OnComplete([curtain] {
            if (curtain) curtain->gameObject().SetActive(false);
        });
    }
}

void HelperSceneManager::OnOrientationChange(bool isPortrait) {
    Log::Info(Cat("__OnOrientationChange: isPortrait = ", isPortrait));
    // By default the bar sits at y -100 and scale 1 in portrait, and at y -190 and scale 1.3 in
    // landscape. Only y is written, so x keeps its layout value.
    if (mNavbarTrans) {
        mNavbarTrans->anchoredPosition.y =
            isPortrait ? mNavbarYPosOnPortrait : mNavbarYPosOnLandscape;
    }
    for (auto& button : mNavbarUiButtonAnimations) {
        if (button) {
            button->SetButtonScale(isPortrait ? mTopNavbarScaleInPortrait
                                              : mTopNavbarScaleInLandscape);
        }
    }
    ToggleNotch(isPortrait);
    if (mTransitionAnimTextLogoTrans) {
        mTransitionAnimTextLogoTrans->anchoredPosition =
            isPortrait ? _transitionAnimationTextLogoPortraitPos : engine::Vec2{0, 0};
    }
}

void HelperSceneManager::ShowRestartPanel() {
    if (!mRestartPanel) return;
    mRestartPanel->ShowPanel(
        "", "",
        [] {
            if (SceneHandler::mInstance) SceneHandler::mInstance->ReloadCurrentScene();
        },
        nullptr);
}

void HelperSceneManager::ToggleNotch(bool isActive) {
    if (mNotchTrans) mNotchTrans->gameObject().SetActive(isActive);
}

void HelperSceneManager::SetNotchTrans() {
    if (!mNotchTrans) return;
    const engine::Rect safeArea = engine::Screen::safeArea();
    const float screenHeight = static_cast<float>(engine::Screen::height());
    // The safe area's top edge, not its height alone: a safe area that starts above the bottom
    // of the screen (a home bar) would otherwise leave the strip over part of it.
    const float safeTop = screenHeight > 0 ? (safeArea.y + safeArea.height) / screenHeight : 1;
    // For a screen 2400 high with a safe area at y 60 and 2220 high, safeTop is 2280 / 2400 =
    // 0.95, so the strip spans the top 5 percent. A zero screen height gives 1, which leaves no
    // height between the anchors.
    mNotchTrans->anchorMin = {0, std::clamp(safeTop, 0.0f, 1.0f)};
    mNotchTrans->anchorMax = {1, 1};
    Log::Info(Cat("__SetNotchTrans: safeArea.position = (", safeArea.x, ", ", safeArea.y, ")"));
    Log::Info(Cat("__SetNotchTrans: anchorMin = (", mNotchTrans->anchorMin.x, ", ",
                  mNotchTrans->anchorMin.y, "), anchorMax = (", mNotchTrans->anchorMax.x, ", ",
                  mNotchTrans->anchorMax.y, ")"));
    ToggleNotch(true);
}

}  // namespace Commons
