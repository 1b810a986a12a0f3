// One section of the profile panel (avatars or frames): a grid of tiles built the first time it
// is shown, with the stored choice marked and a tap choosing another.
#pragma once

#include <functional>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/sprite.h"
#include "shell/lobby/store_commons_manager.h"
#include "shell/lobby/store_element_button.h"
#include "shell/services/player_profiles_manager.h"

namespace Commons {

class LobbyUIManager;

class ProfileSection : public engine::Component {
public:
    engine::Handle<StoreCommonsManager> mStoreCommonsManager;
    // The profile store.
    engine::Handle<Commons::PlayerProfilesManager> PlayerProfilesManager;
    engine::Handle<LobbyUIManager> mLobbyUIManager;
    GridData mGridData;
    // Indexed by ElementData::mElementDataIndex.
    std::vector<engine::SpritePtr> mElementDataIndexToSpriteList;
    // In tile order.
    std::vector<ElementData> mElementDataList;
    std::vector<engine::Handle<StoreElementButton>> StoreElementButtons;
    engine::Handle<StoreElementButton> mStoreElementButtonPr;
    engine::Handle<engine::CanvasGroup> mStoreSectionHolderCg;
    int mSectionIndex = 0;
    // (tile position, whether it marks the stored choice rather than answers a tap)
    std::function<void(int, bool)> OnElementIndexSelectCallback;

    static constexpr float kSectionFadeDur = 0.35f;

    void RemapReferences(const engine::CloneMap& map) override;

    virtual void SetDataIndexToSpriteList(std::vector<engine::SpritePtr> list);
    // The stored choice's mElementDataIndex; -1 when there is none.
    virtual int GetSelectedElementIndex() const;

    void ToggleSectionVisibility(bool isActive, bool isInitial);
    void SetUI();
    void DeclareSelectedElementInUI(int elementIndex, bool isInitial);

    int selectedElementIndex() const { return _selectedElementIndex; }
    bool isGridInitialized() const { return _isGridInitialized; }

protected:
    // The tile's mElementDataIndex, or -1 for a position no tile has.
    int DataIndexAt(int elementIndex) const;

private:
    void BuildGrid();

    int _selectedElementIndex = -1;
    bool _isGridInitialized = false;
};

class ProfileAvatarSectionManager : public ProfileSection {
public:
    void Awake() override;
    int GetSelectedElementIndex() const override;

private:
    void OnAvatarSelect(int elementIndex, bool isInitial);
};

class ProfileFrameSectionManager : public ProfileSection {
public:
    void Awake() override;
    int GetSelectedElementIndex() const override;

private:
    void OnFrameSelect(int elementIndex, bool isInitial);

    engine::Handle<Commons::PlayerProfilesManager> _playerProfileDataHolder;
};

}  // namespace Commons
