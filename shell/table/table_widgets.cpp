/*
 * Builds the table's overlay widgets in code: each builder makes the child objects, adds a
 * controller component and hands it references to those children. What the player sees starts
 * inactive, and it is left to the controllers to show it. The order of steps matters, since a
 * controller may read its references as soon as it wakes: two builders keep the holder inactive
 * until the wiring is done, and the seat highlight runs its set-up again afterwards.
 */
#include "shell/table/table_widgets.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "shell/art/sounds.h"
#include "shell/art/table_art.h"
#include "shell/art/ui_art.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/overlay/player_profile.h"
#include "shell/table/coin_animation_controller.h"
#include "shell/table/turn_indication.h"
#include "shell/table/winning_card_combo_manager.h"
#include "shell/ui/basic_panel.h"
#include "shell/ui/button_animation.h"
#include "shell/ui/panel_animations.h"
#include "shell/ui/toast_panel_manager.h"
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

const Color kWidgetGold{1.0f, 0.83f, 0.30f, 1};
const Color kWidgetCream{1.0f, 0.98f, 0.93f, 1};

}  // namespace

CoinAnimationController* BuildCoinController(SceneObject* parent, Vec2 start, bool withXp) {
    const TableArt& art = TableArt::Get();
    SceneObject* holder = Stretched("CoinFlights", parent);
    // Inactive until every reference and sound is set, so the controller does not wake half wired.
    holder->SetActive(false);
    SceneObject* coin = Child("CoinTemplate", holder, {0, 0}, {76, 76});
    AddImage(coin, art.coin);
    coin->SetActive(false);
    SceneObject* from = Child("CoinStart", holder, start, {10, 10});
    // Start and target share one point until something moves them apart.
    SceneObject* to = Child("CoinTarget", holder, start, {10, 10});

    auto* c = holder->AddComponent<CoinAnimationController>();
    c->coinsParent = &holder->transform();
    c->coinPr = &coin->transform();
    c->initCoinTrans = &from->transform();
    c->coinTargetTrans = &to->transform();
    // Without XP, xpPr and xpParent keep their default values.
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
    // A negative count is taken as 0, as the loop below also does, so the banner is never narrower
    // than 50 + 320 = 370. Three slots give 276 for the values and 646 for the banner.
    const float valuesWidth = kSlot * static_cast<float>(std::max(slotCount, 0));

    SceneObject* root = Stretched("WinningCardCombo", parent);
    SceneObject* banner = Child("ComboHolder", root, {0, 0}, {valuesWidth + 50 + 320, 140});
    AddImage(banner, ui.darkPanel, true);
    auto* cg = banner->AddComponent<engine::CanvasGroup>();
    cg->blocksRaycasts = false;

    SceneObject* values = Child("CardValues", banner, {kMargin, 0}, {valuesWidth, 104});
    values->transform().anchorMin = values->transform().anchorMax = {0, 0.5f};
    values->transform().pivot = {0, 0.5f};
    // The component sits on the stretched root, not on the banner, so it stays active while the
    // banner is hidden.
    auto* combo = root->AddComponent<WinningCardComboManager>();
    for (int k = 0; k < slotCount; ++k) {
        // Positions count from the left edge of the values box: slots 0, 1 and 2 are centred at
        // 46, 138 and 230, each 80 wide with a gap of 12 between them.
        SceneObject* slot = Child(engine::Cat("Card ", k), values,
                                  {kSlot * (static_cast<float>(k) + 0.5f), 0}, {kSlot - 12, 100});
        slot->transform().anchorMin = slot->transform().anchorMax = {0, 0.5f};
        AddImage(slot, ui.tile, true)->color = kWidgetCream;
        SceneObject* label = Stretched("Rank", slot);
        // Appended from left to right, so the index in the list is the slot's number.
        combo->mWinningCardIValText.push_back(
            AddText(label, "", 52, Color{0.70f, 0.10f, 0.12f, 1}, true));
    }

    // With three slots the name starts at 25 + 276 + 25 = 326, which leaves 320 of the banner to
    // its right.
    SceneObject* name =
        Child("ComboName", banner, {kMargin + valuesWidth + kMargin, 0}, {900, 100});
    name->transform().anchorMin = name->transform().anchorMax = {0, 0.5f};
    name->transform().pivot = {0, 0.5f};
    engine::Text* nameText = AddText(name, "", 56, kWidgetGold, true);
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

CardGameTurnIndicationManager* BuildCardGameTurnIndication(SceneObject* seatWidget,
                                                           PlayerProfile* profile,
                                                           float avatarDiameter) {
    const TableArt& art = TableArt::Get();
    const float d = avatarDiameter;
    // For an avatar 100 wide the glow is 180 and the ring 132, so they reach 40 and 16 past its
    // edge on each side.
    SceneObject* highlight = Child("TurnIndication", seatWidget, {0, 0}, {d * 1.8f, d * 1.8f});
    highlight->SetAsFirstSibling();
    auto* cg = highlight->AddComponent<engine::CanvasGroup>();
    cg->blocksRaycasts = false;
    SceneObject* glow = Child("TurnGlow", highlight, {0, 0}, {d * 1.8f, d * 1.8f});
    AddImage(glow, art.turnGlow);
    SceneObject* ring = Child("TurnRing", highlight, {0, 0}, {d * 1.32f, d * 1.32f});
    AddImage(ring, art.turnRing);
    // ToggleTurnIndication resets the highlight and plays the client's cue only when it finds this
    // object inactive.
    highlight->SetActive(false);

    auto* manager = seatWidget->AddComponent<CardGameTurnIndicationManager>();
    manager->mPlayerProfile = profile;
    manager->mTurnIndicationHolderCg = cg;
    // Only the glow is handed over for turning; the ring stands still.
    manager->mGlowTrans = &glow->transform();
    // If the component woke inside AddComponent, it had no group yet and its set-up returned
    // early. Running it here applies the hidden state, and a repeat changes nothing.
    manager->SetTurnIndication();
    return manager;
}

CardGameClientTurnIndicationManager* BuildClientTurnPointer(SceneObject* parent, Vec2 pos) {
    SceneObject* root = Stretched("ClientTurnIndication", parent);
    // The manager's Awake records the pointer's scale and position as its resting state, so the
    // pointer has to be assigned before the root becomes active.
    root->SetActive(false);
    SceneObject* pointer = Child("TurnPointer", root, pos, {96, 112});
    AddImage(pointer, TableArt::Get().turnPointer);
    auto* cg = pointer->AddComponent<engine::CanvasGroup>();
    cg->blocksRaycasts = false;
    // Hidden separately from the root, which must be active for the manager to wake.
    pointer->SetActive(false);
    auto* manager = root->AddComponent<CardGameClientTurnIndicationManager>();
    manager->mTurnIndicatorCg = cg;
    manager->mTurnIndicatorTrans = &pointer->transform();
    root->SetActive(true);
    return manager;
}

}  // namespace Commons
