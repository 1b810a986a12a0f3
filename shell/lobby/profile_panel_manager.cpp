#include "shell/lobby/profile_panel_manager.h"

#include "engine/log.h"
#include "engine/tweens.h"
#include "shell/lobby/lobby_ui_manager.h"
#include "shell/services/analytics_manager.h"
#include "shell/services/event_names.h"

namespace Commons {

namespace {

// The length of the UTF-8 sequence that starts with c (1 for a stray byte).
std::size_t SequenceLength(unsigned char c) {
    if (c >= 0xF0 && c < 0xF8) return 4;
    if (c >= 0xE0) return c < 0xF0 ? 3 : 1;
    if (c >= 0xC0) return 2;
    return 1;
}

std::uint32_t CodePoint(std::string_view s) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    switch (s.size()) {
        case 2:
            return ((b(0) & 0x1Fu) << 6) | (b(1) & 0x3Fu);
        case 3:
            return ((b(0) & 0x0Fu) << 12) | ((b(1) & 0x3Fu) << 6) | (b(2) & 0x3Fu);
        case 4:
            return ((b(0) & 0x07u) << 18) | ((b(1) & 0x3Fu) << 12) | ((b(2) & 0x3Fu) << 6) |
                   (b(3) & 0x3Fu);
        default:
            return b(0);
    }
}

bool IsControlOrLineBreak(std::uint32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

void LogAnalyticsEvent(std::string_view eventName) {
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->LogEvent(eventName);
}

}  // namespace

std::string CleanPlayerName(std::string_view text) {
    std::string out;
    int chars = 0;
    for (std::size_t i = 0; i < text.size() && chars < kPlayerNameCharacterLimit;) {
        std::size_t n = SequenceLength(static_cast<unsigned char>(text[i]));
        if (i + n > text.size()) n = text.size() - i;
        const std::string_view piece = text.substr(i, n);
        if (!IsControlOrLineBreak(CodePoint(piece))) {
            out += piece;
            ++chars;
        }
        i += n;
    }
    return out;
}

bool IsBlankPlayerName(std::string_view name) {
    return name.find_first_not_of(' ') == std::string_view::npos;
}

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

void ProfilePanelManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mProfileSections);
    map.Remap(mProfileTabSystem);
    map.Remap(mLobbyUIManager);
    map.Remap(mNameInputField);
    map.Remap(mProfilePanelCg);
    map.Remap(mEditIconGo);
}

ProfileSection* ProfilePanelManager::Section(int index) const {
    if (index < 0 || index >= static_cast<int>(mProfileSections.size())) return nullptr;
    return mProfileSections[static_cast<std::size_t>(index)].get();
}

void ProfilePanelManager::OnNewTabOpen(int previousTabIndex, int newTabIndex) {
    engine::Log::Info(engine::Cat("__ProfilePanelManager: __OnNewTabOpen: ", previousTabIndex,
                                  " -> ", newTabIndex));
    ProfileSection* next = Section(newTabIndex);
    if (!next) return;
    if (ProfileSection* previous = Section(previousTabIndex)) {
        previous->ToggleSectionVisibility(false, false);
    }
    next->ToggleSectionVisibility(true, false);
    next->SetUI();
    _currSectionIndex = newTabIndex;
}

void ProfilePanelManager::ShowPanel() {
    if (engine::CanvasGroup* cg = mProfilePanelCg.get()) {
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
    if (name != playerName && mNameInputField) mNameInputField->SetTextWithoutNotify(name);
    if (mLobbyUIManager) mLobbyUIManager->SetNameTexts(name);
    _currClientName = name;
}

void ProfilePanelManager::OnEditIconClick() {
    if (mNameInputField) mNameInputField->ActivateInputField();
}

void ProfilePanelManager::CloseStorePanel() {
    if (_playerProfilesManager && !IsBlankPlayerName(_currClientName) &&
        _currClientName != _playerProfilesManager->ClientName()) {
        engine::Log::Info("__ProfilePanelManager: __CloseStorePanel: Username was changed");
        _playerProfilesManager->SetClientName(_currClientName);
        LogAnalyticsEvent(EventNames::NameChange);
    }
    if (engine::CanvasGroup* cg = mProfilePanelCg.get()) {
        engine::tw::Kill(cg);
        engine::Handle<engine::CanvasGroup> h(cg);
        engine::tw::Fade(*cg, 0, kPanelFadeDur)->OnComplete([h] {
            if (h) h->gameObject().SetActive(false);
        });
    }
    if (_adManager) _adManager->ToggleBannerAdShow(true);
}

}  // namespace Commons
