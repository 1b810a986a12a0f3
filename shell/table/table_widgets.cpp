#include "shell/table/table_widgets.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "shell/art/sounds.h"
#include "shell/art/table_art.h"
#include "shell/art/ui_art.h"
#include "shell/ui/basic_panel.h"
#include "shell/ui/button_animation.h"
#include "shell/table/coin_animation_controller.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/ui/panel_animations.h"
#include "shell/overlay/player_profile.h"
#include "shell/ui/toast_panel_manager.h"
#include "shell/table/turn_indication.h"
#include "shell/table/winning_card_combo_manager.h"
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
const Color kDim{0.03f, 0.04f, 0.07f, 0.45f};

// A pill button with a label, a press bounce and the click sound.
engine::Button* AddPillButton(SceneObject* parent, const std::string& name,
                              engine::SpritePtr sprite, const std::string& label, Vec2 pos,
                              Vec2 size) {
    SceneObject* o = Child(name, parent, pos, size);
    AddImage(o, std::move(sprite), true, true);
    auto* button = o->AddComponent<engine::Button>();
    o->AddComponent<ButtonAnimation>();
    SceneObject* text = Stretched("Label", o);
    text->transform().anchoredPosition = {0, 4};  // above the button's lip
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
    if (titleText) *titleText = t;
    return card;
}

}  // namespace

Panels::BasicPanel* BuildBasicPanel(SceneObject* parent, const std::string& name,
                                    const std::string& positiveLabel,
                                    const std::string& negativeLabel) {
    const UiArt& ui = UiArt::Get();
    SceneObject* root = Stretched(name, parent);
    root->SetActive(false);  // wakes once wired

    SceneObject* bg = Stretched("Background", root);
    AddImage(bg, ui.whitePixel, false, true)->color = kDim;
    auto* bgButton = bg->AddComponent<engine::Button>();
    bgButton->transition = engine::ButtonTransition::None;
    auto* bgCg = bg->AddComponent<engine::CanvasGroup>();
    bg->SetActive(false);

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
    engine::Handle<Panels::BasicPanel> h(panel);
    AddPillButton(popup, "PositiveButton", ui.greenButton, positiveLabel, {-180, -190}, {320, 130})
        ->onClick.AddListener([h] {
            if (h) h->OnPositiveActionClick();
        });
    AddPillButton(popup, "NegativeButton", ui.redButton, negativeLabel, {180, -190}, {320, 130})
        ->onClick.AddListener([h] {
            if (h) h->OnNegativeActionClick();
        });
    root->SetActive(true);
    return panel;
}

SceneObject* BuildTablePanel(SceneObject* parent, const std::string& title, Vec2 size,
                             Vec2 restingPos) {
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
    overlay->transform().localScale = {0, 0, 0};

    auto* animations = root->AddComponent<Panels::PanelAnimations>();
    for (SceneObject* p : panels) {
        if (p) animations->allPanelTransforms.emplace_back(&p->transform());
    }
    animations->darkOverlayBgImage = image;
    // The overlay draws under the panels it darkens the table for.
    int first = -1;
    for (SceneObject* p : panels) {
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
    auto* toast = root->AddComponent<ToastPanelManager>();
    toast->mToastHolderCg = cg;
    toast->mText = text;
    return toast;
}

CoinAnimationController* BuildCoinController(SceneObject* parent, Vec2 start, bool withXp) {
    const TableArt& art = TableArt::Get();
    SceneObject* holder = Stretched("CoinFlights", parent);
    holder->SetActive(false);
    SceneObject* coin = Child("CoinTemplate", holder, {0, 0}, {76, 76});
    AddImage(coin, art.coin);
    coin->SetActive(false);
    SceneObject* from = Child("CoinStart", holder, start, {10, 10});
    SceneObject* to = Child("CoinTarget", holder, start, {10, 10});

    auto* c = holder->AddComponent<CoinAnimationController>();
    c->coinsParent = &holder->transform();
    c->coinPr = &coin->transform();
    c->initCoinTrans = &from->transform();
    c->coinTargetTrans = &to->transform();
    if (withXp) {
        SceneObject* xp = Child("XpTemplate", holder, start, {76, 76});
        AddImage(xp, art.xp);
        xp->SetActive(false);
        c->xpPr = &xp->transform();
        c->xpParent = &holder->transform();
    }
    const Sounds& sounds = Sounds::Get();
    c->mCoinSoundEffect = AudioClip{sounds.coin, 0.5f, false};
    c->mCoinGatherSoundEffect = AudioClip{sounds.coin, 1, false};
    c->mXpSoundEffect = AudioClip{sounds.emoji, 0.6f, false};
    holder->SetActive(true);
    return c;
}

WinningCardComboManager* BuildComboBanner(SceneObject* parent, int slotCount) {
    const UiArt& ui = UiArt::Get();
    constexpr float kSlot = 92, kMargin = 25;
    const float valuesWidth = kSlot * static_cast<float>(std::max(slotCount, 0));

    SceneObject* root = Stretched("WinningCardCombo", parent);
    SceneObject* banner = Child("ComboHolder", root, {0, 0}, {valuesWidth + 50 + 320, 140});
    AddImage(banner, ui.darkPanel, true);
    auto* cg = banner->AddComponent<engine::CanvasGroup>();
    cg->blocksRaycasts = false;

    SceneObject* values = Child("CardValues", banner, {kMargin, 0}, {valuesWidth, 104});
    values->transform().anchorMin = values->transform().anchorMax = {0, 0.5f};
    values->transform().pivot = {0, 0.5f};
    auto* combo = root->AddComponent<WinningCardComboManager>();
    for (int k = 0; k < slotCount; ++k) {
        SceneObject* slot = Child(engine::Cat("Card ", k), values,
                                  {kSlot * (static_cast<float>(k) + 0.5f), 0}, {kSlot - 12, 100});
        slot->transform().anchorMin = slot->transform().anchorMax = {0, 0.5f};
        AddImage(slot, ui.tile, true)->color = kCream;
        SceneObject* label = Stretched("Rank", slot);
        combo->mWinningCardIValText.push_back(
            AddText(label, "", 52, Color{0.70f, 0.10f, 0.12f, 1}, true));
    }

    SceneObject* name =
        Child("ComboName", banner, {kMargin + valuesWidth + kMargin, 0}, {900, 100});
    name->transform().anchorMin = name->transform().anchorMax = {0, 0.5f};
    name->transform().pivot = {0, 0.5f};
    engine::Text* nameText = AddText(name, "", 56, kGold, true);
    nameText->alignment = engine::TextAlign::Left;
    nameText->wrap = false;
    nameText->outlineColor = Color{0, 0, 0, 0.5f};
    nameText->outlineWidth = 2;
    banner->SetActive(false);

    combo->mWinningCardComboHolderCg = cg;
    combo->mWinningCardComboHolderTrans = &banner->transform();
    combo->mCardValuesHolderTrans = &values->transform();
    combo->mWinningCardComboText = nameText;
    return combo;
}

Utilities::EmojiManager* BuildEmojiManager(SceneObject* parent) {
    const TableArt& art = TableArt::Get();
    const UiArt& ui = UiArt::Get();
    SceneObject* root = Stretched("EmojiManager", parent);
    root->SetActive(false);
    auto* manager = root->AddComponent<Utilities::EmojiManager>();

    SceneObject* templates = Child("EmojiTemplates", root, {0, 0}, {0, 0});
    templates->SetActive(false);
    for (int e = 0; e < Utilities::kEmojiCount; ++e) {
        SceneObject* t = Child(Utilities::EmojiName(static_cast<Utilities::Emoji>(e)), templates,
                               {0, 0}, {640, 640});
        AddImage(t, art.emojis[static_cast<size_t>(e)]);
        manager->mEmojiITransforms.emplace_back(&t->transform());
    }
    const Sounds& sounds = Sounds::Get();
    for (AudioClip* clip : {&manager->mLaughEmojiAudioClip, &manager->mCryEmojiAudioClip,
                            &manager->mAngryEmojiAudioClip, &manager->mConfusedEmojiAudioClip}) {
        *clip = AudioClip{sounds.emoji, 0.8f, false};
    }

    // The emoji panel: a popup of four emoji buttons near the bottom of the screen.
    SceneObject* panelRoot = Stretched("EmojiPanel", root);
    panelRoot->SetActive(false);
    SceneObject* bg = Stretched("Background", panelRoot);
    AddImage(bg, ui.whitePixel, false, true)->color = Color{0, 0, 0, 0.25f};
    bg->AddComponent<engine::Button>()->transition = engine::ButtonTransition::None;
    auto* bgCg = bg->AddComponent<engine::CanvasGroup>();
    bg->SetActive(false);
    engine::Text* title = nullptr;
    SceneObject* popup = PopupCard(panelRoot, "Popup", {0, 300}, {900, 400}, "Emojis", &title);
    popup->transform().anchorMin = popup->transform().anchorMax = {0.5f, 0};
    popup->transform().pivot = {0.5f, 0};
    auto* popupCg = popup->AddComponent<engine::CanvasGroup>();
    engine::Handle<Utilities::EmojiManager> h(manager);
    for (int e = 0; e < Utilities::kEmojiCount; ++e) {
        SceneObject* b = Child(engine::Cat("EmojiButton ", e), popup,
                               {-315 + 210 * static_cast<float>(e), -50}, {170, 170});
        AddImage(b, art.emojis[static_cast<size_t>(e)], false, true);
        b->AddComponent<engine::Button>()->onClick.AddListener([h, e] {
            if (h) h->OnClientEmojiClick(e);
        });
        b->AddComponent<ButtonAnimation>();
    }
    popup->SetActive(false);
    auto* panel = panelRoot->AddComponent<Panels::BasicPanel>();
    panel->mTitleText = title;
    panel->mPopupCanvasGroup = popupCg;
    panel->mPopupBgCanvasGroup = bgCg;
    panelRoot->SetActive(true);
    manager->mEmojiPanel = panel;
    root->SetActive(true);
    return manager;
}

CardGameTurnIndicationManager* BuildCardGameTurnIndication(SceneObject* seatWidget,
                                                           PlayerProfile* profile,
                                                           float avatarDiameter) {
    const TableArt& art = TableArt::Get();
    const float d = avatarDiameter;
    SceneObject* highlight = Child("TurnIndication", seatWidget, {0, 0}, {d * 1.8f, d * 1.8f});
    highlight->SetAsFirstSibling();
    auto* cg = highlight->AddComponent<engine::CanvasGroup>();
    cg->blocksRaycasts = false;
    SceneObject* glow = Child("TurnGlow", highlight, {0, 0}, {d * 1.8f, d * 1.8f});
    AddImage(glow, art.turnGlow);
    SceneObject* ring = Child("TurnRing", highlight, {0, 0}, {d * 1.32f, d * 1.32f});
    AddImage(ring, art.turnRing);
    highlight->SetActive(false);

    auto* manager = seatWidget->AddComponent<CardGameTurnIndicationManager>();
    manager->mPlayerProfile = profile;
    manager->mTurnIndicationHolderCg = cg;
    manager->mGlowTrans = &glow->transform();
    manager->SetTurnIndication();
    return manager;
}

CardGameClientTurnIndicationManager* BuildClientTurnPointer(SceneObject* parent, Vec2 pos) {
    SceneObject* root = Stretched("ClientTurnIndication", parent);
    root->SetActive(false);
    SceneObject* pointer = Child("TurnPointer", root, pos, {96, 112});
    AddImage(pointer, TableArt::Get().turnPointer);
    auto* cg = pointer->AddComponent<engine::CanvasGroup>();
    cg->blocksRaycasts = false;
    pointer->SetActive(false);
    auto* manager = root->AddComponent<CardGameClientTurnIndicationManager>();
    manager->mTurnIndicatorCg = cg;
    manager->mTurnIndicatorTrans = &pointer->transform();
    root->SetActive(true);
    return manager;
}

}  // namespace Commons
