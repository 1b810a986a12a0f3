// The lobby's profile panel: the player's name and a tab per section (avatars, frames). A
// chosen picture takes effect at once; an edited name shows at once and is stored when the
// panel closes by any path and when the app quits.
// The banner hides while the panel is open.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "shell/lobby/profile_section.h"
#include "shell/lobby/tab_system.h"
#include "shell/services/ad_manager.h"
#include "shell/services/player_name.h"
#include "shell/services/player_profiles_manager.h"

namespace Commons {

class LobbyUIManager;

class ProfilePanelManager : public engine::Component {
public:
    // Indexed like the tabs.
    std::vector<engine::Handle<ProfileSection>> mProfileSections;
    engine::Handle<TabSystem> mProfileTabSystem;
    engine::Handle<LobbyUIManager> mLobbyUIManager;
    engine::Handle<engine::InputField> mNameInputField;
    engine::Handle<engine::CanvasGroup> mProfilePanelCg;
    engine::Handle<engine::SceneObject> mEditIconGo;

    static constexpr float kPanelFadeDur = 0.35f;

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void ShowPanel();
    void CloseStorePanel();
    void OnPlayerNameChange(const std::string& playerName);
    void OnEditIconClick();

    int currentSectionIndex() const { return _currSectionIndex; }
    const std::string& currentClientName() const { return _currClientName; }

private:
    // Stores the typed name when it is not blank and differs from the stored one.
    void StoreTypedName();
    void OnNewTabOpen(int previousTabIndex, int newTabIndex);
    ProfileSection* Section(int index) const;

    engine::Handle<PlayerProfilesManager> _playerProfilesManager;
    engine::Handle<AdManager> _adManager;
    std::string _currClientName;
    int _currSectionIndex = 0;
};

}  // namespace Commons
