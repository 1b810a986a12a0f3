// Every visual object of the Poker table, portrait: the human at the bottom, the four bots round
// the felt (the turn goes clockwise on screen: from the human to the left, over the top, down
// the right), the five board places in the middle with the pot above them, and the human's
// controls, strength bar and raise panel along the bottom.
#pragma once

#include <array>
#include <vector>

#include "card_kit/card_template.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "shell/overlay/player_profile.h"
#include "shell/table/winning_card_combo_manager.h"
#include "shell/ui/panel_animations.h"

namespace Poker {

inline constexpr int kSeatCount = 5;

struct SeatView {
    engine::RectTransform* anchor = nullptr;  // dealer badge parent, winner badge place
    Commons::PlayerProfile* profile = nullptr;
    engine::RectTransform* cardsHolder = nullptr;
    engine::RectTransform* revealParent = nullptr;
    engine::Text* chipText = nullptr;
    engine::CanvasGroup* foldedCg = nullptr;
    engine::CanvasGroup* turnGiveWayCg = nullptr;
    engine::Text* turnGiveWayText = nullptr;
    engine::CanvasGroup* bettingChipCg = nullptr;
    engine::Text* bettingChipText = nullptr;
    engine::Image* blindImage = nullptr;
    engine::Text* blindText = nullptr;
    engine::RectTransform* winnerBadge = nullptr;
    engine::RectTransform* emojiAnchor = nullptr;
    engine::Text* winProbabilityText = nullptr;
    engine::Text* bluffText = nullptr;
    engine::Text* budgetText = nullptr;
    engine::Vec3 cardScale{1, 1, 1};
    engine::Vec2 cardGap{30, 30};
    float cardTilt = 10;
};

struct TableView {
    engine::SceneObject* root = nullptr;
    engine::SceneObject* table = nullptr;
    Commons::CardKit kit;
    engine::RectTransform* cardsLayer = nullptr;
    std::array<SeatView, kSeatCount> seats;
    engine::RectTransform* dealerBadge = nullptr;
    std::vector<engine::RectTransform*> communitySlots;
    engine::Text* potText = nullptr;
    engine::RectTransform* potAnchor = nullptr;
    engine::CanvasGroup* statusCg = nullptr;
    engine::Text* statusText = nullptr;
    Commons::WinningCardComboManager* comboBanner = nullptr;

    // The human's controls.
    engine::CanvasGroup* controlsCg = nullptr;
    engine::Button* foldButton = nullptr;
    engine::CanvasGroup* checkCg = nullptr;
    engine::Button* checkButton = nullptr;
    engine::CanvasGroup* callCg = nullptr;
    engine::Button* callButton = nullptr;
    engine::Text* callAmountText = nullptr;
    engine::CanvasGroup* raiseCg = nullptr;
    engine::Button* raiseButton = nullptr;
    engine::Text* raiseButtonText = nullptr;
    engine::CanvasGroup* allInCg = nullptr;
    engine::Button* allInButton = nullptr;
    engine::SceneObject* clickBlocker = nullptr;

    // The raise panel.
    engine::CanvasGroup* raisePanelCg = nullptr;
    engine::Slider* raiseSlider = nullptr;
    engine::CanvasGroup* minAmountCg = nullptr;
    engine::CanvasGroup* maxAmountCg = nullptr;
    engine::Text* minAmountText = nullptr;
    engine::Text* maxAmountText = nullptr;
    engine::Text* currAmountText = nullptr;
    engine::Button* halfPotButton = nullptr;
    engine::Button* fullPotButton = nullptr;
    engine::Button* maxBetButton = nullptr;
    engine::Button* plusButton = nullptr;
    engine::Button* minusButton = nullptr;
    engine::Image* plusImage = nullptr;
    engine::Image* minusImage = nullptr;

    // The strength bar.
    engine::Image* strengthFrame = nullptr;
    engine::Image* strengthBackground = nullptr;
    std::vector<engine::Image*> strengthSegments;

    // The refill panel.
    engine::CanvasGroup* refillPanelCg = nullptr;
    engine::Button* refillYesButton = nullptr;
    engine::Button* refillNoButton = nullptr;

    Commons::Panels::PanelAnimations* panelAnimations = nullptr;
};

TableView BuildTableView(engine::SceneObject* root);

}  // namespace Poker
