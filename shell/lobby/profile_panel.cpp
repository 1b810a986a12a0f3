/*
 * Builds the whole profile panel in code and returns its manager. The managers are components on
 * an active root, while the dimmed backdrop, the card and the templates hang under a holder that
 * starts inactive and is faded through its canvas group. Tabs, sections and the manager's section
 * list are tied together by index, 0 for avatars and 1 for frames, so the three must keep the same
 * order. The sections receive only their data, a shared tile template and an empty scroll area
 * here; they clone their tiles when first shown.
 */
#include "shell/lobby/profile_panel.h"

#include <string>

#include "engine/log.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_walk.h"
#include "shell/art/lobby_art.h"
#include "shell/art/ui_art.h"
#include "shell/lobby/lobby_ui_manager.h"
#include "shell/lobby/lobby_widgets.h"
#include "shell/lobby/profile_section.h"
#include "shell/lobby/store_commons_manager.h"
#include "shell/lobby/store_element_button.h"
#include "shell/lobby/tab_system.h"
#include "shell/services/player_profiles_manager.h"
#include "shell/ui/widgets.h"

namespace Commons {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using namespace LobbyWidgets;
using namespace Widgets;

// Names for the first six frames, by position; FillSection's test against 6 has to match the
// length of this array.
const char* const kFrameNames[] = {"Silver", "Gold", "Ruby", "Sapphire", "Emerald", "Royal"};
const Color kSectionBack{0.93f, 0.87f, 0.76f, 1};

// Makes the one tile that both sections clone. It stays inactive itself, and
// ProfileSection::BuildGrid switches each clone on. The visible parts sit under Anim, apart from
// the root whose transform the grid places, so Anim can move without disturbing the tile's place
// in the grid.
StoreElementButton* BuildElementTemplate(SceneObject* parent) {
    const UiArt& ui = UiArt::Get();
    SceneObject* o = Child("StoreElementTemplate", parent, {0, 0}, kStoreElementSize);
    o->SetActive(false);
    AddImage(o, ui.whitePixel, false, true)->color = Color::Clear();
    auto* button = o->AddComponent<engine::Button>();
    button->transition = engine::ButtonTransition::None;
    SceneObject* anim = Stretched("Anim", o);
    // Made before the face so that it draws behind it, and 22 units larger on every side: 304 by
    // 374 around a 260 by 330 tile. Only the rim shows past the face.
    SceneObject* highlight = Stretched("Highlight", anim);
    highlight->transform().SetOffsetMin({-22, -22});
    highlight->transform().SetOffsetMax({22, 22});
    AddImage(highlight, LobbyArt::Get().selectionGlow, true);
    auto* highlightCg = highlight->AddComponent<engine::CanvasGroup>();
    highlightCg->alpha = 0;
    highlight->SetActive(false);
    SceneObject* face = Stretched("Face", anim);
    AddImage(face, ui.tile, true);
    SceneObject* disc = Child("Disc", anim, {0, 56}, {160, 160});
    AddImage(disc, ui.softCircle)->color = PlayerProfilesManager::kClientBackgroundFillColor;
    SceneObject* element = Child("Element", anim, {0, 56}, {180, 180});
    engine::Image* elementImage = AddImage(element, nullptr);
    elementImage->preserveAspect = true;
    SceneObject* caption = Child("Name", anim, {0, -72}, {230, 40});
    engine::Text* captionText = AddLabel(caption, "", 30, kInk, true);
    SceneObject* pill = Child("SelectButton", anim, {0, -122}, {216, 74});
    engine::Image* pillImage = AddImage(pill, ui.blueButton, true);
    SceneObject* pillLabel = Child("Label", pill, {0, 3}, {180, 50});
    engine::Text* pillText = AddLabel(pillLabel, "SELECT", 30, Color::White(), true);

    auto* tile = o->AddComponent<StoreElementButton>();
    tile->mElementHolderTrans = &o->transform();
    tile->mElementAnimTrans = &anim->transform();
    tile->mSelectedIndicationHolderCg = highlightCg;
    tile->mButton = button;
    tile->mElementImage = elementImage;
    tile->mButtonImage = pillImage;
    tile->mElementNameText = captionText;
    tile->mButtonText = pillText;
    return tile;
}

// A scrolling area for one section's grid, hidden until its tab opens.
SceneObject* BuildSectionHolder(SceneObject* parent, const std::string& name, ProfileSection& s) {
    // The section keeps two handles into this tree: the holder's canvas group, which it fades and
    // switches on and off, and the content's transform, under which it puts its tiles.
    SceneObject* holder = Stretched(name, parent);
    s.mStoreSectionHolderCg = holder->AddComponent<engine::CanvasGroup>();
    AddImage(holder, UiArt::Get().whitePixel, false, true)->color = Color::Clear();
    holder->AddComponent<engine::RectMask>();
    auto* scroll = holder->AddComponent<engine::ScrollRect>();
    scroll->horizontal = false;
    SceneObject* content = SceneObject::Create("Content", holder);
    // Pinned to the top edge with its pivot there, so height given to the content later extends it
    // downwards. Its width follows the holder's, and its height starts at zero.
    content->transform().anchorMin = {0, 1};
    content->transform().anchorMax = {1, 1};
    content->transform().pivot = {0.5f, 1};
    content->transform().sizeDelta = {0, 0};
    content->transform().anchoredPosition = {0, -20};
    scroll->content = &content->transform();
    s.mGridData.mGridParentTrans = &content->transform();
    holder->SetActive(false);
    return holder;
}

SceneObject* BuildTab(SceneObject* strip, const std::string& label, float x, TabSystem& tabs,
                      int index) {
    SceneObject* tab = Child(label + "Tab", strip, {x, -3}, {430, 140});
    tab->transform().anchorMin = tab->transform().anchorMax = {0.5f, 1};
    tab->transform().pivot = {0.5f, 1};
    AddImage(tab, LobbyArt::Get().tab, true, true);
    auto* button = tab->AddComponent<engine::Button>();
    button->transition = engine::ButtonTransition::None;
    // The listener holds a handle and tests it, so a click after the tab system is gone does
    // nothing.
    engine::Handle<TabSystem> h(&tabs);
    button->onClick.AddListener([h, index] {
        if (h) h->OnTabClick(index);
    });
    SceneObject* text = Child("Label", tab, {0, 4}, {380, 90});
    AddLabel(text, label, 56, kInk, true);
    SceneObject* cover = Stretched("Cover", tab);
    AddImage(cover, LobbyArt::Get().tab, true)->color = Color{0.05f, 0.04f, 0.03f, 0.45f};
    auto* cg = cover->AddComponent<engine::CanvasGroup>();
    // The cover lies over the whole tab; if it took raycasts, it would keep clicks from the button
    // beneath.
    cg->blocksRaycasts = false;
    // Both lists grow by one entry for each tab, so tabs must be built in the order of their index
    // for an entry's position to match the index its click reports.
    tabs.mTabITrans.emplace_back(&tab->transform());
    tabs.mTabIDarkOverlayCg.emplace_back(cg);
    return tab;
}

void FillSection(ProfileSection& s, LobbyUIManager* lobby, StoreCommonsManager* store,
                 StoreElementButton* tile, int index, bool frames) {
    s.mSectionIndex = index;
    s.mLobbyUIManager = lobby;
    s.mStoreCommonsManager = store;
    s.mStoreElementButtonPr = tile;
    // Every picture the store has is offered, in its own order.
    const PlayerProfilesManager* profiles = PlayerProfilesManager::Instance.get();
    // The count comes from the same sprite lists that the sections copy in Awake, which makes i a
    // valid data index there. Without a profiles manager the section gets no elements.
    const int count = !profiles ? 0
                      : frames  ? static_cast<int>(profiles->mAllCircularFrameSprites.size())
                                : static_cast<int>(profiles->mAllPlayerAvatarSprites.size());
    for (int i = 0; i < count; ++i) {
        // Frame 2 is called "Ruby", and frame 6, the first past the table, "Frame 7". Avatars have
        // no caption.
        const std::string name =
            frames ? (i < 6 ? kFrameNames[i] : engine::Cat("Frame ", i + 1)) : std::string();
        s.mElementDataList.push_back(ElementData{name, i});
    }
}

}  // namespace

// The returned manager opens the panel with ShowPanel. A null lobby is accepted: the badge is then
// not registered, and the managers test their lobby handle before using it.
ProfilePanelManager* BuildProfilePanel(SceneObject* parent, LobbyUIManager* lobby) {
    const UiArt& ui = UiArt::Get();
    const LobbyArt& art = LobbyArt::Get();
    // The managers stay awake on the root; what shows lives in the holder.
    SceneObject* root = Stretched("ProfilePanel", parent);
    SceneObject* holder = Stretched("PanelHolder", root);
    auto* panelCg = holder->AddComponent<engine::CanvasGroup>();
    holder->SetActive(false);

    SceneObject* dim = Stretched("Dim", holder);
    AddImage(dim, ui.whitePixel, false, true)->color = Color{0.02f, 0.03f, 0.05f, 0.7f};

    SceneObject* card = Child("Card", holder, {0, -20}, {1000, 1640});
    AddImage(card, ui.panel, true, true);
    AddTitleBar(card, "Profile", 62);
    // The title bar covers 686 to 806 above the card's centre, so a button 112 across at 740 sits
    // within its height, give or take two units, and ends 14 units short of the card's right edge.
    engine::Button* close = AddCloseButton(card, {430, 740}, 112);

    // The player: badge, name field and pencil.
    AvatarBadge badge = BuildAvatarBadge(card, "Avatar", {-290, 520}, 270);
    // The badge's images have no sprite yet and no other reference to them is kept here, so their
    // pictures have to come through these lobby lists.
    if (lobby) {
        lobby->mAvatarImages.emplace_back(badge.avatar);
        lobby->mFrameImages.emplace_back(badge.frame);
    }
    AddLabel(Child("NameCaption", card, {80, 600}, {460, 60}), "Your name", 40, kInk, true)
        ->alignment = engine::TextAlign::Left;
    SceneObject* field = Child("NameField", card, {110, 500}, {520, 116});
    AddImage(field, art.field, true, true);
    SceneObject* fieldText = Child("Text", field, {0, 0}, {460, 80});
    engine::Text* nameText = AddLabel(fieldText, "", 50, kInk, true);
    nameText->alignment = engine::TextAlign::Left;
    // Has the same rectangle and alignment as the typed text, so the hint stands where the name
    // will appear.
    SceneObject* placeholder = Child("Placeholder", field, {0, 0}, {460, 80});
    engine::Text* placeholderText =
        AddLabel(placeholder, "Type your name", 44, Color{0.29f, 0.20f, 0.13f, 0.45f}, false);
    placeholderText->alignment = engine::TextAlign::Left;
    auto* input = field->AddComponent<engine::InputField>();
    input->textComponent = nameText;
    input->placeholder = placeholderText;
    input->characterLimit = kPlayerNameCharacterLimit;
    engine::Button* edit = AddRoundButton(card, "EditIcon", art.editIcon, {420, 500}, 100,
                                          Color{0.85f, 0.62f, 0.16f, 1});

    // The tabs and the sections under them.
    SceneObject* strip = Child("Tabs", card, {0, 300}, {900, 140});
    // Must exist before the tabs, since BuildTab adds each one to its lists. The reset follows
    // once both tabs are in them.
    auto* tabs = root->AddComponent<TabSystem>();
    // Tabs 430 wide at -222 and 222 leave a gap of 14 between them.
    BuildTab(strip, "Avatars", -222, *tabs, 0);
    BuildTab(strip, "Frames", 222, *tabs, 1);
    tabs->ResetAllTabs();

    // The tabs stand on the sections' area, drawn over its top edge.
    SceneObject* area = Child("Sections", card, {0, -270}, {920, 1020});
    AddImage(area, ui.whitePixel)->color = kSectionBack;
    // The area was made after the strip and would draw over it; taking the strip's sibling index
    // puts it earlier among the card's children. The tabs' lower edge is at 227 and the area's top
    // at 240, so 13 units overlap.
    area->SetSiblingIndex(strip->GetSiblingIndex());

    auto* store = root->AddComponent<StoreCommonsManager>();
    store->mStoreButtonTypeISprite = {ui.blueButton, ui.greenButton};
    // Bare inactive objects that serve the store as its column and row models; they live under the
    // holder with the tile template.
    SceneObject* column = SceneObject::Create("ColumnTemplate", holder);
    column->SetActive(false);
    SceneObject* row = SceneObject::Create("RowTemplate", holder);
    row->SetActive(false);
    store->mVerticalLayoutGroupTransPr = &column->transform();
    store->mHorizontalLayoutGroupTransPr = &row->transform();
    StoreElementButton* tile = BuildElementTemplate(holder);

    auto* avatars = root->AddComponent<ProfileAvatarSectionManager>();
    auto* frames = root->AddComponent<ProfileFrameSectionManager>();
    // These fields and the holders below have to be set before a section's first SetUI, which
    // builds the grid from them and does so only once.
    FillSection(*avatars, lobby, store, tile, 0, false);
    FillSection(*frames, lobby, store, tile, 1, true);
    BuildSectionHolder(area, "AvatarSection", *avatars);
    BuildSectionHolder(area, "FrameSection", *frames);

    auto* panel = root->AddComponent<ProfilePanelManager>();
    // The position in this list is the tab index passed to BuildTab, and the manager looks
    // sections up by it.
    panel->mProfileSections = {avatars, frames};
    panel->mProfileTabSystem = tabs;
    panel->mLobbyUIManager = lobby;
    panel->mNameInputField = input;
    panel->mProfilePanelCg = panelCg;
    panel->mEditIconGo = &edit->gameObject();

    engine::Handle<ProfilePanelManager> h(panel);
    close->onClick.AddListener([h] {
        if (h) h->CloseStorePanel();
    });
    edit->onClick.AddListener([h] {
        if (h) h->OnEditIconClick();
    });
    // Runs on each edit the field reports. The manager may write a cleaned name back, and does so
    // without notifying, so this listener isn't entered again.
    input->onValueChanged.AddListener([h](const std::string& text) {
        if (h) h->OnPlayerNameChange(text);
    });
    return panel;
}

}  // namespace Commons
