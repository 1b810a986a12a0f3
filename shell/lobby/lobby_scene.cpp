/*
 * Builds the lobby's object tree in code and wires its parts together. BuildLobby creates the
 * LobbyUIManager first, then the scroll area, footer, advert area, header, tile template, panels
 * and toast, storing in the manager the handles it needs. The grid is left empty here:
 * LobbyUIManager::Start clones the template into it and places the filler. BuildLobbyScene wraps
 * this in a canvas and passes the returned parts to the autoplay seat.
 */
#include "shell/lobby/lobby_scene.h"

#include "engine/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_walk.h"
#include "shell/art/avatar_art.h"
#include "shell/art/lobby_art.h"
#include "shell/art/sounds.h"
#include "shell/art/ui_art.h"
#include "shell/lobby/lobby_autoplay.h"
#include "shell/lobby/lobby_widgets.h"
#include "shell/lobby/profile_panel.h"
#include "shell/lobby/rating_panel.h"
#include "shell/lobby/toast_manager.h"
#include "shell/overlay/settings_manager.h"
#include "shell/services/game_descriptors.h"
#include "shell/ui/button_animation.h"
#include "shell/ui/felt_backdrop.h"
#include "shell/ui/widgets.h"

namespace Commons {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using namespace LobbyWidgets;
using namespace Widgets;

// A band across the canvas at its top (top) or bottom, height units tall, raised by lift.
SceneObject* Band(const std::string& name, SceneObject* parent, bool top, float height,
                  float lift = 0) {
    SceneObject* o = SceneObject::Create(name, parent);
    engine::RectTransform& t = o->transform();
    // Anchors at both side edges with no extra width make the band as wide as its parent. The
    // pivot sits on the same edge as the anchors, so lift is the gap to that edge: the footer, 170
    // tall and lifted by 130, covers 130 to 300 above the bottom.
    t.anchorMin = {0, top ? 1.0f : 0.0f};
    t.anchorMax = {1, top ? 1.0f : 0.0f};
    t.pivot = {0.5f, top ? 1.0f : 0.0f};
    t.sizeDelta = {0, height};
    t.anchoredPosition = {0, top ? -lift : lift};
    return o;
}

// A tile: its face, the logo, the name for tiles without one, and the shine over them.
GameButton* BuildGameButtonTemplate(SceneObject* parent) {
    const UiArt& ui = UiArt::Get();
    SceneObject* o = Child("GameButtonTemplate", parent, {0, 0}, kGameTileSize);
    // The template stays inactive; SetGameButtons switches on the copies it makes.
    o->SetActive(false);
    AddImage(o, ui.tile, true, true);
    o->AddComponent<engine::Button>();
    o->AddComponent<ButtonAnimation>();
    auto* button = o->AddComponent<GameButton>();
    SceneObject* icon = Child("Icon", o, {0, 6}, {418, 368});
    // No sprite yet: GameButton::Init later sets the logo, or hides this object for a text tile.
    button->mGameIconImage = AddImage(icon, nullptr);
    button->mGameIconImage->preserveAspect = true;
    SceneObject* name = Child("Name", o, {0, 6}, {380, 300});
    engine::Text* text = AddLabel(name, "", 64, kInk, true);
    text->wrap = true;
    button->mGameNameText = text;

    SceneObject* shine = Child("Shine", o, {0, 6}, {392, 350});
    // The sweep starts and ends with the band beside this rectangle, so without the mask the band
    // would show outside the tile's face.
    shine->AddComponent<engine::RectMask>();
    auto* uiShine = shine->AddComponent<UIShine>();
    SceneObject* band = Child("Band", shine, {0, 0}, {180, 460});
    AddImage(band, LobbyArt::Get().shine);
    // This handle points inside the template; UIShine::RemapReferences turns it to the copy's own
    // band when the tile is cloned.
    uiShine->mShineTrans = &band->transform();
    shine->SetActive(false);
    button->mUIShine = uiShine;
    return button;
}

// The player's badge and name; a tap opens the profile panel.
SceneObject* BuildHeader(SceneObject* root, LobbyUIManager& lobby) {
    SceneObject* header = Band("Header", root, true, kLobbyHeaderHeight);
    AddImage(header, LobbyArt::Get().headerBar, true, true);

    SceneObject* profile = Child("ProfileButton", header, {40, 8}, {640, 200});
    // Anchor and pivot at the left middle make the 40 a margin from the header's left edge, so the
    // button spans 40 to 680.
    profile->transform().anchorMin = profile->transform().anchorMax = {0, 0.5f};
    profile->transform().pivot = {0, 0.5f};
    // An invisible picture over the whole button, so the gaps between badge, name and hint take
    // taps too.
    AddImage(profile, UiArt::Get().whitePixel, false, true)->color = Color::Clear();
    profile->AddComponent<engine::Button>()->transition = engine::ButtonTransition::None;
    profile->AddComponent<ButtonAnimation>();
    AvatarBadge badge = BuildAvatarBadge(profile, "Avatar", {-220, 0}, 190);
    // Once listed in the manager, these pictures are kept up to date by SetAvatarIndex and
    // SetFrameIndex, and the name label below by SetNameTexts.
    lobby.mAvatarImages.emplace_back(badge.avatar);
    lobby.mFrameImages.emplace_back(badge.frame);

    SceneObject* plate = Child("NamePlate", profile, {100, 30}, {400, 88});
    AddImage(plate, AvatarArt::Get().namePlate, true);
    SceneObject* name = Child("Name", plate, {0, 2}, {360, 70});
    lobby.mNameTexts.emplace_back(AddLabel(name, "", 48, kCream, true));
    SceneObject* hint = Child("EditHint", profile, {120, -50}, {360, 50});
    AddLabel(hint, "Edit profile", 34, kGold, false);
    SceneObject* pencil = Child("Pencil", profile, {-20, -50}, {40, 40});
    AddImage(pencil, LobbyArt::Get().editIcon)->color = kGold;
    return profile;
}

}  // namespace

// Children added later draw over earlier ones, so the order of the blocks matters: the scroll area
// comes before the footer, advert area and header that cover it, and the panels and toast come
// last.
LobbyParts BuildLobby(SceneObject* root, std::vector<MiniGameDescriptorPtr> descriptors) {
    const UiArt& ui = UiArt::Get();
    const LobbyArt& art = LobbyArt::Get();
    LobbyParts parts;
    BuildFeltBackdrop(root);

    SceneObject* managerObject = SceneObject::Create("LobbyUIManager", root);
    auto* lobby = managerObject->AddComponent<LobbyUIManager>();
    parts.lobby = lobby;
    // SetGameButtons, called from the manager's Start, makes one tile per entry, so the list must
    // be in place before Start runs.
    lobby->mMiniGameDescriptors = std::move(descriptors);
    lobby->mLobbyAudioClip = AudioClip{Sounds::Get().music, 0.5f, true};
    lobby->mLargeMoreGamesComingSoonSprite = art.moreGamesSoonLarge;

    // The grid scrolls under the header, the footer and the advert area.
    SceneObject* scroll = Stretched("GameScroll", root);
    // Only the top is inset. The view runs down behind the footer and advert area, and
    // SetGameButtons adds their heights to the content so the last row can scroll clear of them.
    scroll->transform().SetOffsetMax({0, -kLobbyHeaderHeight});
    // Drags start between the tiles.
    AddImage(scroll, ui.whitePixel, false, true)->color = Color::Clear();
    scroll->AddComponent<engine::RectMask>();
    auto* scrollRect = scroll->AddComponent<engine::ScrollRect>();
    scrollRect->horizontal = false;
    // The height starts at 0 and is set by SetGameButtons; with its pivot at the top the content
    // grows downwards.
    SceneObject* content = Band("Content", scroll, true, 0);
    scrollRect->content = &content->transform();
    lobby->mScrollRect = scrollRect;
    lobby->mGameButtonParent = &content->transform();

    SceneObject* filler = Child("MoreGamesComingSoon", content, {0, 0}, kGameTileSize);
    lobby->mMoreGamesComingSoonTrans = &filler->transform();
    // The one-cell picture, for an odd number of games; SetGameButtons swaps in the large one when
    // the filler gets its own row.
    lobby->mMoreGamesComingSoonImage = AddImage(filler, art.moreGamesSoon);
    lobby->mMoreGamesComingSoonImage->preserveAspect = true;

    SceneObject* footer = Band("Footer", root, false, kLobbyFooterHeight, kLobbyAdAreaHeight);
    AddImage(footer, art.footerShade);
    lobby->mFooterTrans = &footer->transform();
    // The button's own click sound is off because OnShareButtonClick plays it; with both the tap
    // would sound twice.
    engine::Button* share = AddPillButton(footer, "ShareButton", ui.blueButton, "Invite friends",
                                          {0, 10}, {560, 130}, ui.shareIcon,
                                          /*clicks=*/false);
    parts.shareButton = &share->gameObject();
    engine::Handle<LobbyUIManager> lobbyHandle(lobby);
    share->onClick.AddListener([lobbyHandle] {
        if (lobbyHandle) lobbyHandle->OnShareButtonClick();
    });

    // The area itself stays active, so its height counts in the grid and the footer keeps its
    // place whether or not a banner shows. Only the holder inside it is switched, by
    // ToggleAdHolder.
    SceneObject* adArea = Band("AdArea", root, false, kLobbyAdAreaHeight);
    lobby->mAdAreaTrans = &adArea->transform();
    SceneObject* adHolder = Stretched("BottomAdHolder", adArea);
    AddImage(adHolder, ui.whitePixel)->color = Color{0.04f, 0.07f, 0.05f, 0.95f};
    SceneObject* seam = Band("Seam", adHolder, true, 5);
    AddImage(seam, ui.whitePixel)->color = kGold;
    adHolder->SetActive(false);
    lobby->mBottomAdHolderTrans = &adHolder->transform();

    parts.profileButton = BuildHeader(root, *lobby);
    // BuildHeader returns the profile button, so its parent is the header bar.
    engine::Button* settings = AddRoundButton(parts.profileButton->parent(), "SettingsButton",
                                              ui.settingsIcon, {-100, 8}, 132);
    // Anchored to the right edge, so the offset of -100 is measured from there.
    settings->transform().anchorMin = settings->transform().anchorMax = {1, 0.5f};
    settings->onClick.AddListener([] {
        // The manager is looked up at each tap, so the lobby can be built before the settings
        // exist.
        if (SettingsManager::mInstance) SettingsManager::mInstance->TogglePanel(true);
    });
    parts.settingsButton = &settings->gameObject();

    // Kept under root, not under the grid's content, where it would count as a child and shift the
    // positions ShineRandomButton works out.
    lobby->mGameButtonPr = BuildGameButtonTemplate(root);

    parts.profilePanel = BuildProfilePanel(root, lobby);
    engine::Handle<ProfilePanelManager> panel(parts.profilePanel);
    // Wired here and not in BuildHeader, since the panel is built after the header.
    parts.profileButton->GetComponent<engine::Button>()->onClick.AddListener([panel] {
        if (panel) panel->ShowPanel();
    });
    const RatingPanelParts rating = BuildRatingPanelParts(root);
    parts.rating = rating.manager;
    parts.ratingCloseButton = rating.closeButton;

    SceneObject* toastRoot = Stretched("LobbyToast", root);
    SceneObject* toast = Child("Toast", toastRoot, {0, 560}, {760, 120});
    toast->transform().anchorMin = toast->transform().anchorMax = {0.5f, 0};
    AddImage(toast, ui.toast, true);
    SceneObject* toastLabel = Child("Text", toast, {0, 0}, {700, 96});
    // The manager sits on the parent, which stays active while the toast itself is hidden.
    auto* toastManager = toastRoot->AddComponent<ToastManager>();
    toastManager->mToastTrans = &toast->transform();
    toastManager->mToastText = AddLabel(toastLabel, "", 44, kCream, true);
    toast->SetActive(false);
    return parts;
}

void BuildLobbyScene(engine::Scene& scene) {
    SceneObject* root = SceneObject::CreateIn("LobbyCanvas", scene);
    root->AddComponent<engine::Canvas>();
    const LobbyParts parts = BuildLobby(root, GameDescriptors());
    AddLobbyAutoplay(*root, parts);
}

}  // namespace Commons
