// Every visual object of the Teen Patti table, portrait: the human at the bottom with his
// controls, the bots round the top half, the deck and the pot in the middle. BuildTableView
// makes them under the scene's root; the scene wires them to the flow.
#pragma once

#include <array>
#include <vector>

#include "card_kit/card_template.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "games/betting/teen_patti/game_manager.h"
#include "shell/overlay/player_profile.h"
#include "shell/table/winning_card_combo_manager.h"

namespace TeenPatti {

struct SeatView {
    engine::SceneObject* root = nullptr;
    Commons::PlayerProfile* playerProfile = nullptr;
    engine::RectTransform* profilePicture = nullptr;
    engine::RectTransform* cardsHolder = nullptr;
    engine::RectTransform* revealHolder = nullptr;
    engine::CanvasGroup* packedCg = nullptr;
    engine::CanvasGroup* statusCg = nullptr;
    engine::Text* statusText = nullptr;
    engine::CanvasGroup* chipCg = nullptr;
    engine::Text* chipText = nullptr;
    engine::RectTransform* emojiAnchor = nullptr;
};

struct TableView {
    engine::SceneObject* root = nullptr;
    engine::SceneObject* table = nullptr;
    Commons::CardKit kit;
    std::array<SeatView, kMaxSeats> seats;

    engine::Text* potText = nullptr;
    engine::RectTransform* potHolder = nullptr;
    engine::Text* balanceText = nullptr;
    engine::Text* stakeText = nullptr;
    engine::CanvasGroup* statusCg = nullptr;
    engine::Text* statusText = nullptr;
    engine::RectTransform* winnerBadge = nullptr;
    Commons::WinningCardComboManager* combo = nullptr;
    engine::RectTransform* comboHolder = nullptr;

    // The human's controls.
    engine::CanvasGroup* buttonsCg = nullptr;
    engine::Button* callButton = nullptr;
    engine::Text* callAmountText = nullptr;
    engine::Button* packButton = nullptr;
    engine::Button* plusButton = nullptr;
    engine::Button* minusButton = nullptr;
    engine::Image* plusImage = nullptr;
    engine::Image* minusImage = nullptr;
    engine::CanvasGroup* showCg = nullptr;
    engine::Button* showButton = nullptr;
    engine::CanvasGroup* sideShowCg = nullptr;
    engine::Button* sideShowButton = nullptr;
    engine::CanvasGroup* seeCardsCg = nullptr;
    engine::Button* seeCardsButton = nullptr;
    engine::SceneObject* clickBlocker = nullptr;
    engine::SceneObject* strengthHolder = nullptr;
    engine::Image* strengthBackground = nullptr;
    engine::Text* strengthText = nullptr;
    std::vector<engine::SceneObject*> strengthSegments;

    // Panels.
    engine::CanvasGroup* refillCg = nullptr;
    engine::Button* refillYes = nullptr;
    engine::Button* refillNo = nullptr;
    engine::CanvasGroup* sideShowPanelCg = nullptr;
    engine::Text* sideShowAskerText = nullptr;
    engine::Button* sideShowAccept = nullptr;
    engine::Button* sideShowDeny = nullptr;
};

TableView BuildTableView(engine::SceneObject* root);
// Places seats 1 to count - 1 round the table for that many seats, and the winning-hand banner
// where it stays clear of their shown cards and tags.
void ArrangeSeats(TableView& view, int count);

}  // namespace TeenPatti
