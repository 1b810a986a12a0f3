/*
 * Fills a profile tab with picture tiles and keeps one of them marked as selected. ProfileSection
 * does the shared work, while the avatar and frame sections supply the sprites, the stored choice
 * and the callback that hands a choice to the lobby. Opening a section runs SetUI, which builds
 * the grid once and then marks the stored choice; a click on a tile goes through the same
 * DeclareSelectedElementInUI with its position. Tiles and mElementDataList share positions,
 * whereas the data index inside an element points into the sprite list and is what the lobby
 * receives. Awake must set the sprites before the first SetUI.
 */
#include "shell/lobby/profile_section.h"

#include "engine/log.h"
#include "engine/tweens.h"
#include "shell/lobby/lobby_ui_manager.h"
#include "shell/services/analytics_manager.h"
#include "shell/services/event_names.h"

namespace Commons {

namespace {

void LogProfileEvent(std::string_view eventName) {
    if (AnalyticsManager::Instance) AnalyticsManager::Instance->LogEvent(eventName);
}

}  // namespace

void ProfileSection::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mStoreCommonsManager);
    map.Remap(mLobbyUIManager);
    map.Remap(mGridData.mVerticalLayoutGroupTrans);
    map.Remap(mGridData.mHorizontalLayoutGroupTransforms);
    map.Remap(mGridData.mElementTransforms);
    map.Remap(mGridData.mGridParentTrans);
    map.Remap(StoreElementButtons);
    map.Remap(mStoreElementButtonPr);
    map.Remap(mStoreSectionHolderCg);
}

void ProfileSection::SetDataIndexToSpriteList(std::vector<engine::SpritePtr> list) {
    mElementDataIndexToSpriteList = std::move(list);
}

int ProfileSection::GetSelectedElementIndex() const {
    // Stands for no stored choice, which makes the selection fall back to the first tile.
    return -1;
}

// Turns a tile's position into its data index, with -1 for a position outside the list.
int ProfileSection::DataIndexAt(int elementIndex) const {
    if (elementIndex < 0 || elementIndex >= static_cast<int>(mElementDataList.size())) return -1;
    return mElementDataList[static_cast<std::size_t>(elementIndex)].mElementDataIndex;
}

void ProfileSection::ToggleSectionVisibility(bool isActive, bool isInitial) {
    engine::CanvasGroup* holder = mStoreSectionHolderCg.get();
    if (!holder) return;
    // An earlier fade has to go first, since its completion would set the active state to the
    // older request.
    engine::tw::Kill(holder);
    engine::Log::Info(engine::Cat("__StoreSection ", mSectionIndex,
                                  ": __ToggleSectionVisibility: isActive = ", isActive,
                                  ", isInitial = ", isInitial));
    // A fade can't be seen on an inactive object, so it is switched on first, at alpha 0. A holder
    // still fading out keeps its alpha and turns back from there.
    if (isActive && !holder->gameObject().activeSelf()) {
        holder->alpha = 0;
        holder->gameObject().SetActive(true);
    }
    const float alpha = isActive ? 1.0f : 0.0f;
    if (isInitial) {
        holder->alpha = alpha;
        holder->gameObject().SetActive(isActive);
        return;
    }
    engine::Handle<engine::CanvasGroup> h(holder);
    engine::tw::Fade(*holder, alpha, kSectionFadeDur)->OnComplete([h, isActive] {
        if (h) h->gameObject().SetActive(isActive);
    });
}

void ProfileSection::SetUI() {
    if (!_isGridInitialized) {
        _selectedElementIndex = -1;
        BuildGrid();
        // Set even if BuildGrid returned early, so the sprites, template and grid parent must be
        // ready by the first call.
        _isGridInitialized = true;
    }
    // With -1 the choice is read again from the profile each time the section is shown, and true
    // keeps it from being logged as the player's change.
    DeclareSelectedElementInUI(-1, true);
}

void ProfileSection::BuildGrid() {
    if (mElementDataIndexToSpriteList.empty()) {
        engine::Log::Info(engine::Cat("__StoreSection ", mSectionIndex, ": no pictures"));
        return;
    }
    engine::RectTransform* content = mGridData.mGridParentTrans.get();
    if (!mStoreElementButtonPr || !content) {
        engine::Log::Error(
            engine::Cat("__StoreSection ", mSectionIndex, ": no tile template or grid parent"));
        return;
    }
    engine::Handle<ProfileSection> self(this);
    for (int i = 0; i < static_cast<int>(mElementDataList.size()); ++i) {
        const ElementData& data = mElementDataList[static_cast<std::size_t>(i)];
        engine::SceneObject* o =
            engine::SceneObject::Clone(mStoreElementButtonPr->gameObject(), &content->gameObject());
        o->name = engine::Cat("Element ", i);
        // The template is inactive, so each clone has to be switched on.
        o->SetActive(true);
        auto* tile = o->GetComponent<StoreElementButton>();
        const int index = data.mElementDataIndex;
        // An index outside the sprite list gives a tile without a picture instead of skipping it,
        // which would shift later tiles away from their entries in mElementDataList.
        engine::SpritePtr sprite =
            index >= 0 && index < static_cast<int>(mElementDataIndexToSpriteList.size())
                ? mElementDataIndexToSpriteList[static_cast<std::size_t>(index)]
                : nullptr;
        // Captures the tile's position, not its data index, since that is what
        // DeclareSelectedElementInUI takes.
        tile->Initialize(sprite, [self, i] {
            if (self) self->DeclareSelectedElementInUI(i, false);
        });
        tile->SetButtonData(StoreButtonType::SELECT, data);
        StoreElementButtons.emplace_back(tile);
        engine::RectTransform* root =
            tile->mElementHolderTrans ? tile->mElementHolderTrans.get() : &o->transform();
        mGridData.mElementTransforms.emplace_back(root);
    }
    // The store set by the builder comes first, with the global instance as a fallback. It lays
    // the grid out after the loop, when all the tiles are listed.
    StoreCommonsManager* store =
        mStoreCommonsManager ? mStoreCommonsManager.get() : StoreCommonsManager::Instance.get();
    if (store) store->GenerateGrid(mGridData);
}

// Moves the mark to the tile at elementIndex, or to the stored choice for -1, and then reports the
// result through the callback. With 5 tiles, -1 to 4 are accepted; anything else is logged and
// leaves the selection as it was.
void ProfileSection::DeclareSelectedElementInUI(int elementIndex, bool isInitial) {
    const int previous = _selectedElementIndex;
    engine::Log::Info(engine::Cat("__StoreSection ", mSectionIndex,
                                  ": __DeclareSelectedElementInUI: previous = ", previous,
                                  ", elementIndex = ", elementIndex, ", isInitial = ", isInitial));
    const int count = static_cast<int>(StoreElementButtons.size());
    if (elementIndex < -1 || elementIndex >= count) {
        engine::Log::Error(
            engine::Cat("__StoreSection ", mSectionIndex, ": no tile ", elementIndex));
        return;
    }
    _selectedElementIndex = elementIndex;
    // The old tile is reset before the new one is marked, so choosing the same tile twice still
    // leaves it SELECTED.
    if (previous >= 0 && previous < count) {
        if (StoreElementButton* tile =
                StoreElementButtons[static_cast<std::size_t>(previous)].get()) {
            tile->SetButtonData(StoreButtonType::SELECT,
                                mElementDataList[static_cast<std::size_t>(previous)]);
        }
    }
    if (count == 0) {
        // An empty section has nothing to mark and no choice to hand on.
        _selectedElementIndex = -1;
        return;
    }
    // Looks for the tile whose data index equals the stored one. With data indices 0 to 5, a
    // stored 3 selects tile 3, while a stored 9 matches none and leaves tile 0, which the callback
    // then reports as well.
    if (_selectedElementIndex == -1) {
        const int stored = PlayerProfilesManager ? GetSelectedElementIndex() : -1;
        _selectedElementIndex = 0;
        for (int i = 0; i < count; ++i) {
            if (DataIndexAt(i) == stored) _selectedElementIndex = i;
        }
    }
    const std::size_t sel = static_cast<std::size_t>(_selectedElementIndex);
    if (StoreElementButton* tile = StoreElementButtons[sel].get()) {
        tile->SetButtonData(StoreButtonType::SELECTED, mElementDataList[sel]);
    }
    engine::Log::Info(
        engine::Cat("__StoreSection ", mSectionIndex,
                    ": __DeclareSelectedElementInUI: selected = ", _selectedElementIndex));
    // Runs for initial selections too, so the lobby is given the stored picture when a section
    // opens.
    if (OnElementIndexSelectCallback)
        OnElementIndexSelectCallback(_selectedElementIndex, isInitial);
}

// ---- Avatars ----

void ProfileAvatarSectionManager::Awake() {
    // Inside the class the plain name means the member handle, so the type has to be written with
    // its namespace.
    if (!PlayerProfilesManager) PlayerProfilesManager = Commons::PlayerProfilesManager::Instance;
    SetDataIndexToSpriteList(PlayerProfilesManager ? PlayerProfilesManager->mAllPlayerAvatarSprites
                                                   : std::vector<engine::SpritePtr>{});
    // The callback is kept in the section itself and reaches it through a handle, which is tested
    // on each call.
    engine::Handle<ProfileAvatarSectionManager> self(this);
    OnElementIndexSelectCallback = [self](int elementIndex, bool isInitial) {
        if (self) self->OnAvatarSelect(elementIndex, isInitial);
    };
}

int ProfileAvatarSectionManager::GetSelectedElementIndex() const {
    return PlayerProfilesManager ? PlayerProfilesManager->ClientAvatarIndex() : -1;
}

void ProfileAvatarSectionManager::OnAvatarSelect(int elementIndex, bool isInitial) {
    if (!PlayerProfilesManager) return;
    // The callback passes a tile position, but the lobby takes a data index. Only a choice made by
    // a click is logged.
    const int dataIndex = DataIndexAt(elementIndex);
    if (mLobbyUIManager) mLobbyUIManager->SetAvatarIndex(dataIndex);
    if (!isInitial) LogProfileEvent(EventNames::AvatarChange);
}

// ---- Frames ----

void ProfileFrameSectionManager::Awake() {
    if (!PlayerProfilesManager) PlayerProfilesManager = Commons::PlayerProfilesManager::Instance;
    // Both handles are needed: the shared selection code tests PlayerProfilesManager before asking
    // for the stored index, and the frame methods below read _playerProfileDataHolder.
    _playerProfileDataHolder = PlayerProfilesManager;
    SetDataIndexToSpriteList(_playerProfileDataHolder
                                 ? _playerProfileDataHolder->mAllCircularFrameSprites
                                 : std::vector<engine::SpritePtr>{});
    engine::Handle<ProfileFrameSectionManager> self(this);
    OnElementIndexSelectCallback = [self](int elementIndex, bool isInitial) {
        if (self) self->OnFrameSelect(elementIndex, isInitial);
    };
}

int ProfileFrameSectionManager::GetSelectedElementIndex() const {
    return _playerProfileDataHolder ? _playerProfileDataHolder->ClientFrameIndex() : -1;
}

// Works as the avatar version does, with the frame's data index going to the lobby at once, before
// the panel is closed.
void ProfileFrameSectionManager::OnFrameSelect(int elementIndex, bool isInitial) {
    if (!_playerProfileDataHolder) return;
    const int dataIndex = DataIndexAt(elementIndex);
    if (mLobbyUIManager) mLobbyUIManager->SetFrameIndex(dataIndex);
    if (!isInitial) LogProfileEvent(EventNames::FrameChange);
}

}  // namespace Commons
