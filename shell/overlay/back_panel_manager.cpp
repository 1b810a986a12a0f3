/*
 * Decides what going back means at the moment. The key in Update and the bar's button both end in
 * ShowPanel, which asks ShouldPanelShow and then opens the panel with OnBackButtonPositiveClick as
 * its yes action. A pending mode pick skips the question and runs that action directly.
 */
#include "shell/overlay/back_panel_manager.h"

#include "engine/application.h"
#include "engine/input.h"
#include "engine/log.h"
#include "shell/overlay/game_over_manager.h"
#include "shell/overlay/mode_selection_manager.h"
#include "shell/overlay/settings_manager.h"
#include "shell/services/ad_manager.h"
#include "shell/services/analytics_manager.h"
#include "shell/services/event_names.h"
#include "shell/services/scene_handler.h"
#include "shell/ui/basic_panel.h"

namespace Commons {

namespace {

// No ModeSelectionManager means nothing is pending.
bool IsModeSelectionPending() {
    return ModeSelectionManager::Instance &&
           !ModeSelectionManager::Instance->mIsModeSelectionComplete;
}

}  // namespace

void BackPanelManager::Awake() {
    instance = this;
}

void BackPanelManager::Update() {
    // On the press only: held, the key would ask again every frame, and with a mode pick pending
    // each ask starts a change.
    if (!engine::Input::GetKeyDown(engine::Key::Escape)) return;
    // A house advert is the topmost panel: the key closes it once it may close, else waits.
    if (platform::HouseAdvert* advert = AdManager::ShowingAdvert()) {
        advert->Close();
        return;
    }
    // While the panel is open the key does nothing; it doesn't close the panel.
    if (mBasicPanel && mBasicPanel->IsPanelOpen()) return;
    if (SceneHandler::mInstance && SceneHandler::mInstance->mIsChangingScenes) {
        engine::Log::Info("__Update: back key during a scene change; ignored");
        return;
    }
    ShowPanel();
}

void BackPanelManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mBasicPanel);
}

void BackPanelManager::ShowPanel() {
    // ShouldPanelShow is asked first, so its effects take place even when there is no panel to
    // open.
    if (!ShouldPanelShow() || !mBasicPanel) return;
    engine::Handle<BackPanelManager> self(this);
    mBasicPanel->ShowPanel(
        "", "",
        [self] {
            if (self) self->OnBackButtonPositiveClick();
        },
        nullptr);
}

// More than a query: it may leave the scene, and a true answer has logged a back click. Call it
// once per request.
bool BackPanelManager::ShouldPanelShow() {
    if (IsModeSelectionPending()) {
        OnBackButtonPositiveClick();
        return false;
    }
    if (GameOverManager::Instance && GameOverManager::Instance->mIsWindowOpen) return false;
    if (AnalyticsManager::Instance) {
        AnalyticsManager::Instance->LogEvent(EventNames::BACK_BUTTON_CLICK);
    }
    return true;
}

void BackPanelManager::OnBackButtonPositiveClick() {
    // Backing out during the mode pick shows no interstitial.
    if (SceneHandler::IsGameScene() && !IsModeSelectionPending() && AdManager::Instance) {
        AdManager::Instance->ShowInterstitialAd();
    }
    // Quitting happens only from the lobby; any other scene leads there first.
    if (SceneHandler::GetActiveSceneName() != LobbySceneName) {
        if (SceneHandler::mInstance) SceneHandler::mInstance->LoadLobbyScene();
        return;
    }
    engine::Log::Info("__OnPositiveActionClick: Quit application");
    engine::Application::Quit();
}

void NavbarButtonsManager::OnBackButtonClick() {
    if (BackPanelManager::instance) BackPanelManager::instance->ShowPanel();
}

void NavbarButtonsManager::OnSettingsButtonClick() {
    if (SettingsManager::mInstance) SettingsManager::mInstance->TogglePanel(true);
}

}  // namespace Commons
