/*
 * Builds the overlay scene: a few service objects, then one canvas holding the navigation bar, the
 * popup panels, the result panels and the transition curtain. BuildHelperScene creates
 * HelperSceneManager before these parts, because the bar, result and curtain builders take it as
 * an argument, and the bar and curtain builders store what they make in its fields. Children of
 * the canvas are made from back to front, so the curtain comes last to cover the rest. The bar's
 * buttons find their targets at click time, through a handle or the emoji manager's Instance.
 */
#include "shell/overlay/helper_scene.h"

#include <string>

#include "engine/object.h"
#include "engine/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "shell/art/sounds.h"
#include "shell/art/table_art.h"
#include "shell/art/ui_art.h"
#include "shell/overlay/back_panel_manager.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/overlay/emoji_widgets.h"
#include "shell/overlay/game_over_panels.h"
#include "shell/overlay/helper_scene_loader.h"
#include "shell/overlay/helper_scene_manager.h"
#include "shell/overlay/safe_area.h"
#include "shell/overlay/settings_panel.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/main_thread_dispatcher.h"
#include "shell/ui/basic_panel.h"
#include "shell/ui/button_animation.h"
#include "shell/ui/felt_backdrop.h"
#include "shell/ui/popup_widgets.h"
#include "shell/ui/widgets.h"

namespace Commons {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using Widgets::AddImage;
using Widgets::Stretched;

constexpr float kNavbarHeight = 150;
constexpr float kNavButtonSize = 116;
const Color kNavButtonColor{0.11f, 0.16f, 0.22f, 0.92f};
const Color kHelperGold{1.0f, 0.83f, 0.30f, 1};

// A round icon button of the bar at x from the bar's left (x > 0) or right (x < 0) edge.
SceneObject* AddNavButton(SceneObject* parent, const std::string& name, float x,
                          engine::SpritePtr icon, Vec2 iconSize, Color iconColor,
                          std::vector<engine::Handle<ButtonAnimation>>& animations) {
    SceneObject* o = SceneObject::Create(name, parent);
    // The sign of x picks the edge: 100 is measured from the left, -240 from the right. An x of 0
    // would count as right and centre the button on that edge.
    o->transform().anchorMin = o->transform().anchorMax = {x > 0 ? 0.0f : 1.0f, 0.5f};
    o->transform().anchoredPosition = {x, 0};
    o->transform().sizeDelta = {kNavButtonSize, kNavButtonSize};
    AddImage(o, UiArt::Get().roundButton, false, true)->color = kNavButtonColor;
    o->AddComponent<engine::Button>();
    // The list belongs to the caller and grows by one per button, so its order is the order in
    // which the buttons are made.
    animations.emplace_back(o->AddComponent<ButtonAnimation>());
    SceneObject* glyph = SceneObject::Create("Icon", o);
    glyph->transform().sizeDelta = iconSize;
    auto* image = AddImage(glyph, std::move(icon));
    image->color = iconColor;
    image->preserveAspect = true;
    return o;
}

void FillClips(AudioClipsHolder& clips) {
    const Sounds& s = Sounds::Get();
    clips.mClientTurnAudioClip = AudioClip{s.turn, 0.8f, false};
    clips.mButtonClickAudioClip = AudioClip{s.click, 0.7f, false};
    clips.mShuffleAudioClip = AudioClip{s.shuffle, 0.8f, false};
    clips.mCardPlayingSoundAudioClip = AudioClip{s.cardPlayed, 0.8f, false};
    // The same sound also serves mCardDiscardAudioClip below with a different second value, so
    // replacing s.cardDiscard changes both clips.
    clips.mCardGoingOffBoardAudioClip = AudioClip{s.cardDiscard, 0.7f, false};
    clips.mHandWinAudioClip = AudioClip{s.trickWon, 0.8f, false};
    clips.mCardPickAudioClip = AudioClip{s.cardPick, 0.8f, false};
    clips.mCardDiscardAudioClip = AudioClip{s.cardDiscard, 0.8f, false};
    clips.mCoinGiveAudioClip = AudioClip{s.coin, 0.8f, false};
}

// The bar under the safe area's top: back on the left, settings and emoji on the right.
void BuildNavbar(SceneObject* root, HelperSceneManager& manager) {
    const UiArt& ui = UiArt::Get();
    SceneObject* safeArea = Stretched("SafeArea", root);
    safeArea->AddComponent<SafeAreaManager>();

    SceneObject* bar = SceneObject::Create("Navbar", safeArea);
    bar->transform().anchorMin = {0, 1};
    bar->transform().anchorMax = {1, 1};
    bar->transform().sizeDelta = {0, kNavbarHeight};
    // The y comes from the manager's own field, so the bar starts at the height the manager uses
    // for portrait. It is measured from the safe area's top edge, because both anchors have y 1.
    bar->transform().anchoredPosition = {0, manager.mNavbarYPosOnPortrait};
    auto* navbar = bar->AddComponent<NavbarButtonsManager>();
    manager.mNavbarTrans = &bar->transform();

    SceneObject* holder = Stretched("UiButtonsHolder", bar);
    manager.mUiButtonsHolder = holder;
    // The click listeners keep this handle and test it, so a click after the bar's manager is gone
    // does nothing.
    engine::Handle<NavbarButtonsManager> nav(navbar);

    SceneObject* back = AddNavButton(holder, "BackButton", 100, ui.backIcon, {64, 64},
                                     Color::White(), manager.mNavbarUiButtonAnimations);
    back->GetComponent<engine::Button>()->onClick.AddListener([nav] {
        if (nav) nav->OnBackButtonClick();
    });
    manager.mBackButtonGo = back;

    SceneObject* settings = AddNavButton(holder, "SettingsButton", -100, ui.settingsIcon, {68, 68},
                                         Color::White(), manager.mNavbarUiButtonAnimations);
    settings->GetComponent<engine::Button>()->onClick.AddListener([nav] {
        if (nav) nav->OnSettingsButtonClick();
    });

    // At -240 this button's centre is 140 units from the settings button's at -100; with buttons
    // 116 wide that leaves a gap of 24.
    SceneObject* emoji = AddNavButton(holder, "EmojiButton", -240, TableArt::Get().emojis[0],
                                      {84, 84}, Color::White(), manager.mNavbarUiButtonAnimations);
    // Instance is read at each click and not captured, since the emoji manager is built only after
    // the bar. While there is none, the click is ignored.
    emoji->GetComponent<engine::Button>()->onClick.AddListener([] {
        if (Utilities::EmojiManager::Instance) Utilities::EmojiManager::Instance->TogglePanel();
    });
    manager.mEmojiButtonHolderGo = emoji;
}

// The curtain: the felt with the text logo, larger than the canvas so its swoosh never shows
// an edge. It takes every click while it is up.
void BuildCurtain(SceneObject* root, HelperSceneManager& manager) {
    SceneObject* curtain = Stretched("SceneTransition", root);
    // On a stretched object the size is added to the parent's, so 900 extends the curtain by 450
    // units past each edge. That is how far it can shift before an edge shows.
    curtain->transform().sizeDelta = {900, 900};
    AddImage(curtain, UiArt::Get().whitePixel, false, true)->color = Color{0.07f, 0.30f, 0.17f, 1};
    auto* cg = curtain->AddComponent<engine::CanvasGroup>();
    BuildFeltBackdrop(curtain);

    SceneObject* logo = SceneObject::Create("TextLogo", curtain);
    logo->transform().sizeDelta = {1000, 260};
    logo->transform().anchoredPosition = {0, 140};
    auto* word = logo->AddComponent<engine::Text>();
    word->text = "Cardroom";
    word->fontSize = 170;
    word->bold = true;
    word->color = kHelperGold;
    word->outlineColor = Color{0.20f, 0.08f, 0.02f, 0.85f};
    word->outlineWidth = 6;
    word->wrap = false;

    // The tagline is a child of the logo, so moving or scaling the logo through the transform
    // stored below carries both lines along.
    SceneObject* tagline = SceneObject::Create("Tagline", logo);
    tagline->transform().sizeDelta = {1000, 80};
    tagline->transform().anchoredPosition = {0, -150};
    auto* line = tagline->AddComponent<engine::Text>();
    line->text = "Card games at your table";
    line->fontSize = 50;
    line->color = Color{1, 0.97f, 0.88f, 0.85f};
    line->wrap = false;

    // The curtain starts down; left active, it would cover the screen and block clicks from the
    // beginning.
    curtain->SetActive(false);
    manager.mSceneTransitionCg = cg;
    manager.mTransitionAnimTextLogoTrans = &logo->transform();
}

}  // namespace

void BuildHelperScene(engine::Scene& scene) {
    SceneObject::CreateIn("HelperSceneLoader", scene)->AddComponent<HelperSceneLoader>();
    // The overlay is never unloaded, so the dispatcher it carries serves the whole run.
    SceneObject::CreateIn("MainThreadDispatcher", scene)->AddComponent<MainThreadDispatcher>();
    FillClips(*SceneObject::CreateIn("AudioClipsHolder", scene)->AddComponent<AudioClipsHolder>());

    SceneObject* root = SceneObject::CreateIn("HelperCanvas", scene);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = kOverlayCanvasSortingOrder;
    auto* manager = root->AddComponent<HelperSceneManager>();
    manager->mMainCanvas = canvas;

    // Made first so that it lies behind the bar and the panels. Unlike the curtain's image, it is
    // added without the argument that makes an image take clicks.
    SceneObject* notch = SceneObject::Create("NotchStrip", root);
    notch->transform().Stretch();  // the anchors follow the safe area once the overlay starts
    AddImage(notch, UiArt::Get().whitePixel)->color = Color{0.03f, 0.03f, 0.04f, 1};
    manager->mNotchTrans = &notch->transform();

    BuildNavbar(root, *manager);

    SettingsPanelParts settings = BuildSettingsPanel(root);
    Utilities::EmojiManager* emojis = BuildEmojiManager(root);
    Panels::BasicPanel* back = BuildBasicPanel(root, "BackPanel");
    Panels::BasicPanel* restart = BuildBasicPanel(root, "RestartPanel");
    // Both dialogs come from the same builder, so only the restart one gets its wording here; the
    // back panel keeps what BuildBasicPanel gave it.
    if (restart->mTitleText) restart->mTitleText->text = "Restart?";
    if (restart->mDescriptionText) {
        restart->mDescriptionText->text = "Are you sure you want to\nrestart the game?";
    }
    manager->mBackPanel = back;
    manager->mRestartPanel = restart;
    // The list needs the settings and emoji panels as well, so it can be filled only after all
    // four have been built. A new popup that should be handled with the others has to be added
    // here.
    manager->mAllPanels = {back, restart, settings.manager->mBasicPanel, emojis->mEmojiPanel};
    root->AddComponent<BackPanelManager>()->mBasicPanel = back;

    // These two calls come after the popups for the sake of stacking: results lie over the popups,
    // and the curtain lies over the results.
    BuildGameOverPanels(*root, *manager);
    BuildCurtain(root, *manager);
}

}  // namespace Commons
