/*
 * Builds the popup kit's object trees in code: each builder creates scene objects under a parent,
 * adds images, texts and canvas groups, then hands back the component or object that the caller
 * drives. BuildBasicPanel combines the dim background, the card and two pill buttons, while
 * BuildTablePanel reuses the card alone. What is meant to pop up is left inactive or collapsed, so
 * building shows nothing by itself. BuildPanelAnimations takes panels that already exist and
 * places its overlay behind them, so it has to run after they are built.
 */
#include "shell/ui/popup_widgets.h"

#include <algorithm>

#include "engine/ui/canvas_group.h"
#include "shell/art/ui_art.h"
#include "shell/ui/button_animation.h"
#include "shell/ui/widgets.h"

namespace Commons {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;
using Widgets::AddImage;
using Widgets::AddText;
using Widgets::Child;
using Widgets::Stretched;

const Color kInk{0.29f, 0.20f, 0.13f, 1};
const Color kGold{1.0f, 0.83f, 0.30f, 1};
const Color kCream{1.0f, 0.98f, 0.93f, 1};
// The alpha here is never drawn: AddDimBackground replaces it with the opacity it is given.
const Color kDim{0.03f, 0.04f, 0.07f, 1};

}  // namespace

// A pill button with a label, a press bounce and the click sound.
engine::Button* AddPillButton(SceneObject* parent, const std::string& name,
                              engine::SpritePtr sprite, const std::string& label, Vec2 pos,
                              Vec2 size) {
    SceneObject* o = Child(name, parent, pos, size);
    AddImage(o, std::move(sprite), true, true);
    auto* button = o->AddComponent<engine::Button>();
    o->AddComponent<ButtonAnimation>();
    SceneObject* text = Stretched("Label", o);
    // The width delta below is relative to the button, as the label is stretched over it. For a
    // 320 by 130 button it is -0.44 * 130 = -57.2, so the text gets 262.8 units of width.
    text->transform().anchoredPosition = {0, 4};  // above the button's lip
    // Clear of the rounded ends: a label that shrinks to fit stops short of them.
    text->transform().sizeDelta = {-0.44f * std::min(size.x, size.y), 0};
    engine::Text* t = AddText(text, label, 46, Color::White(), true);
    t->outlineColor = Color{0, 0, 0, 0.35f};
    t->outlineWidth = 2;
    t->autoSize = true;
    t->wrap = false;
    return button;
}

// The card of a popup: cream panel with a red title band and a gold-rimmed title.
SceneObject* PopupCard(SceneObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                       const std::string& title, engine::Text** titleText) {
    const UiArt& ui = UiArt::Get();
    SceneObject* card = Child(name, parent, pos, size);
    AddImage(card, ui.panel, true, true);  // takes the clicks that would reach the background
    SceneObject* band = Child("TitleBar", card, {0, 0}, {0, 120});
    // Anchoring to the card's whole top edge makes the band follow the card's width, so the width
    // is now a difference: on an 860 wide card, -28 gives a band of 832. The pivot on the band's
    // own top edge makes the -14 a gap below the card's top.
    band->transform().anchorMin = {0, 1};
    band->transform().anchorMax = {1, 1};
    band->transform().pivot = {0.5f, 1};
    band->transform().sizeDelta = {-28, 120};
    band->transform().anchoredPosition = {0, -14};
    AddImage(band, ui.popupTitleBar, true);
    SceneObject* label = Stretched("Title", band);
    engine::Text* t = AddText(label, title, 58, kGold, true);
    t->outlineColor = Color{0.35f, 0.08f, 0.05f, 0.9f};
    t->outlineWidth = 3;
    t->autoSize = true;
    t->wrap = false;
    // Callers whose title never changes pass null, as BuildTablePanel does.
    if (titleText) *titleText = t;
    return card;
}

engine::CanvasGroup* AddDimBackground(SceneObject* parent, float opacity) {
    SceneObject* bg = Stretched("Background", parent);
    AddImage(bg, UiArt::Get().whitePixel, false, true)->color = kDim.WithAlpha(opacity);
    // The button has no listener and no transition; it is there to take clicks without any visible
    // reaction.
    bg->AddComponent<engine::Button>()->transition = engine::ButtonTransition::None;
    auto* cg = bg->AddComponent<engine::CanvasGroup>();
    // The group sits on the hidden object itself, so whoever shows the background must activate
    // the group's object as well as raise its alpha.
    bg->SetActive(false);
    return cg;
}

Panels::BasicPanel* BuildBasicPanel(SceneObject* parent, const std::string& name,
                                    const std::string& positiveLabel,
                                    const std::string& negativeLabel) {
    const UiArt& ui = UiArt::Get();
    SceneObject* root = Stretched(name, parent);
    root->SetActive(false);  // wakes once wired

    engine::CanvasGroup* bgCg = AddDimBackground(root);

    engine::Text* title = nullptr;
    SceneObject* popup = PopupCard(root, "Popup", {0, 40}, {860, 580}, "", &title);
    auto* popupCg = popup->AddComponent<engine::CanvasGroup>();
    SceneObject* description = Child("Description", popup, {0, 30}, {760, 240});
    engine::Text* desc = AddText(description, "", 46, kInk, false);
    desc->autoSize = true;
    desc->minSize = 24;
    popup->SetActive(false);

    auto* panel = root->AddComponent<Panels::BasicPanel>();
    panel->mTitleText = title;
    panel->mDescriptionText = desc;
    panel->mPopupCanvasGroup = popupCg;
    panel->mPopupBgCanvasGroup = bgCg;
    // The listeners hold a handle and test it, so a click that comes after the panel is destroyed
    // does nothing.
    engine::Handle<Panels::BasicPanel> h(panel);
    AddPillButton(popup, "PositiveButton", ui.greenButton, positiveLabel, {-180, -190}, {320, 130})
        ->onClick.AddListener([h] {
            if (h) h->OnPositiveActionClick();
        });
    AddPillButton(popup, "NegativeButton", ui.redButton, negativeLabel, {180, -190}, {320, 130})
        ->onClick.AddListener([h] {
            if (h) h->OnNegativeActionClick();
        });
    // Only the root wakes here. The popup and the background were switched off on their own, so
    // nothing becomes visible yet.
    root->SetActive(true);
    return panel;
}

SceneObject* BuildTablePanel(SceneObject* parent, const std::string& title, Vec2 size,
                             Vec2 restingPos) {
    // The title also names the object: "Scores" gives "ScoresPanel".
    SceneObject* panel = PopupCard(parent, title + "Panel", restingPos, size, title, nullptr);
    panel->AddComponent<engine::CanvasGroup>();
    panel->SetActive(false);
    return panel;
}

Panels::PanelAnimations* BuildPanelAnimations(SceneObject* parent,
                                              const std::vector<SceneObject*>& panels) {
    SceneObject* root = Stretched("PanelAnimations", parent);
    root->SetActive(false);
    SceneObject* overlay = Stretched("DarkOverlay", root);
    engine::Image* image = AddImage(overlay, UiArt::Get().whitePixel, false, true);
    image->color = Color{0.02f, 0.03f, 0.06f, 0};
    // The overlay stays active and is a raycast target, but at scale zero it covers no area and so
    // cannot swallow clicks.
    overlay->transform().localScale = {0, 0, 0};

    auto* animations = root->AddComponent<Panels::PanelAnimations>();
    for (SceneObject* p : panels) {
        if (p) animations->allPanelTransforms.emplace_back(&p->transform());
    }
    animations->darkOverlayBgImage = image;
    // The overlay draws under the panels it darkens the table for.
    int first = -1;
    for (SceneObject* p : panels) {
        // Sibling indexes compare only under one parent, so panels elsewhere are passed over. With
        // panels at 3 and 5, first becomes 3 and the root moves to 3, which pushes both panels
        // above it. If none qualifies, first stays -1 and the root keeps its place.
        if (p && p->parent() == root->parent()) {
            const int i = p->GetSiblingIndex();
            first = first < 0 ? i : std::min(first, i);
        }
    }
    if (first >= 0) root->SetSiblingIndex(first);
    root->SetActive(true);
    return animations;
}

ToastPanelManager* BuildToast(SceneObject* parent) {
    SceneObject* root = Stretched("ToastPanel", parent);
    SceneObject* holder = Child("Toast", root, {0, 640}, {760, 120});
    // Both anchors sit at the bottom centre, so the 640 is counted up from the parent's lower
    // edge.
    holder->transform().anchorMin = {0.5f, 0};
    holder->transform().anchorMax = {0.5f, 0};
    AddImage(holder, UiArt::Get().toast, true);
    auto* cg = holder->AddComponent<engine::CanvasGroup>();
    cg->blocksRaycasts = false;
    SceneObject* label = Child("Text", holder, {0, 0}, {700, 96});
    engine::Text* text = AddText(label, "", 44, kCream, true);
    text->autoSize = true;
    text->minSize = 22;
    text->wrap = false;
    holder->SetActive(false);
    // The manager lives on the root, which stays active while the holder under it is switched off
    // and on.
    auto* toast = root->AddComponent<ToastPanelManager>();
    toast->mToastHolderCg = cg;
    toast->mText = text;
    return toast;
}

}  // namespace Commons
