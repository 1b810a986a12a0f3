/*
 * Runs the profile panel while it is open: fades it in and out, swaps sections as tabs change, and
 * carries the name from the input field to the lobby and the stored profile. ShowPanel loads the
 * stored name into _currClientName, typing changes that copy, and StoreTypedName alone writes it
 * back. Start has to run before ShowPanel, as it fetches the profile and ad managers and hooks up
 * the tab callback.
 */
#include "shell/lobby/profile_panel_manager.h"

#include "engine/log.h"
#include "engine/tweens.h"
#include "shell/lobby/lobby_ui_manager.h"
#include "shell/services/analytics_manager.h"
#include "shell/services/event_names.h"

namespace Commons {

namespace {

void LogAnalyticsEvent(std::string_view eventName) {
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->LogEvent(eventName);
}

}  // namespace

void ProfilePanelManager::Start() {
    _playerProfilesManager = PlayerProfilesManager::Instance;
    _adManager = AdManager::Instance;
    if (TabSystem* tabs = mProfileTabSystem.get()) {
        engine::Handle<ProfilePanelManager> self(this);
        tabs->OnNewTabOpen = [self](int previousTabIndex, int newTabIndex) {
            if (self) self->OnNewTabOpen(previousTabIndex, newTabIndex);
        };
    }
    if (engine::InputField* field = mNameInputField.get()) {
        field->characterLimit = kPlayerNameCharacterLimit;
    }
}

// Covers the handles that the builder fills in. The two that Start takes from global instances are
// left out.
void ProfilePanelManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mProfileSections);
    map.Remap(mProfileTabSystem);
    map.Remap(mLobbyUIManager);
    map.Remap(mNameInputField);
    map.Remap(mProfilePanelCg);
    map.Remap(mEditIconGo);
}

// Gives null for an index outside the list, so callers can pass on a tab index such as -1
// unchecked.
ProfileSection* ProfilePanelManager::Section(int index) const {
    if (index < 0 || index >= static_cast<int>(mProfileSections.size())) return nullptr;
    return mProfileSections[static_cast<std::size_t>(index)].get();
}

void ProfilePanelManager::OnNewTabOpen(int previousTabIndex, int newTabIndex) {
    engine::Log::Info(engine::Cat("__ProfilePanelManager: __OnNewTabOpen: ", previousTabIndex,
                                  " -> ", newTabIndex));
    ProfileSection* next = Section(newTabIndex);
    if (!next) return;
    // The old section is hidden before the new one is shown. If both are the same, the second call
    // kills the fade-out just begun and the section ends up visible.
    if (ProfileSection* previous = Section(previousTabIndex)) {
        previous->ToggleSectionVisibility(false, false);
    }
    next->ToggleSectionVisibility(true, false);
    next->SetUI();
    _currSectionIndex = newTabIndex;
}

void ProfilePanelManager::ShowPanel() {
    if (engine::CanvasGroup* cg = mProfilePanelCg.get()) {
        // A closing fade may still be running, and its completion would switch the reopened panel
        // off. A panel caught halfway keeps its alpha and fades back in from there.
        engine::tw::Kill(cg);
        if (!cg->gameObject().activeSelf()) {
            cg->alpha = 0;
            cg->gameObject().SetActive(true);
        }
        engine::tw::Fade(*cg, 1, kPanelFadeDur);
    }
    const std::string stored = _playerProfilesManager ? _playerProfilesManager->ClientName() : "";
    _currClientName = stored;
    if (ProfileSection* section = Section(_currSectionIndex)) {
        section->ToggleSectionVisibility(true, false);
        section->SetUI();
    }
    if (mLobbyUIManager) mLobbyUIManager->SetNameTexts(stored);
    if (mNameInputField) mNameInputField->SetTextWithoutNotify(stored);
    LogAnalyticsEvent(EventNames::ProfileButtonClick);
    if (_adManager) _adManager->ToggleBannerAdShow(false);
}

void ProfilePanelManager::OnPlayerNameChange(const std::string& playerName) {
    const std::string name = CleanPlayerName(playerName);
    // Written back only if cleaning changed the text, and without notifying, which would call this
    // method again.
    if (name != playerName && mNameInputField) mNameInputField->SetTextWithoutNotify(name);
    if (mLobbyUIManager) mLobbyUIManager->SetNameTexts(name);
    _currClientName = name;
}

void ProfilePanelManager::OnEditIconClick() {
    if (mNameInputField) mNameInputField->ActivateInputField();
}

void ProfilePanelManager::StoreTypedName() {
    // Several closing paths may call this in turn. Once the profile returns the typed name, later
    // calls stop here, so a change is logged once.
    if (!_playerProfilesManager || IsBlankPlayerName(_currClientName) ||
        _currClientName == _playerProfilesManager->ClientName()) {
        return;
    }
    engine::Log::Info("__ProfilePanelManager: __CloseStorePanel: Username was changed");
    _playerProfilesManager->SetClientName(_currClientName);
    LogAnalyticsEvent(EventNames::NameChange);
}

// The name shows in the header as it is typed, so it is stored however the panel goes: its
// close button, the lobby leaving with it open, or the app quitting.
void ProfilePanelManager::OnDisable() {
    StoreTypedName();
}

void ProfilePanelManager::OnDestroy() {
    StoreTypedName();
}

void ProfilePanelManager::OnApplicationQuit() {
    StoreTypedName();
}

void ProfilePanelManager::CloseStorePanel() {
    StoreTypedName();
    if (engine::CanvasGroup* cg = mProfilePanelCg.get()) {
        engine::tw::Kill(cg);
        engine::Handle<engine::CanvasGroup> h(cg);
        // The object is switched off only when the fade ends, or it would vanish at once; the
        // handle covers a group destroyed meanwhile.
        engine::tw::Fade(*cg, 0, kPanelFadeDur)->OnComplete([h] {
            if (h) h->gameObject().SetActive(false);
        });
    }
    if (_adManager) _adManager->ToggleBannerAdShow(true);
}

}  // namespace Commons
