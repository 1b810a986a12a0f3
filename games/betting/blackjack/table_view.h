// The Blackjack table, portrait: the dealer's hand at the top under the deck, the result banner
// in the middle, the player's hand (or the two split hands) below, and the bet panel or the turn
// bar along the bottom. BuildTableView makes every object and component under the scene's root
// and wires them to each other.
#pragma once

#include <array>

#include "card_kit/card_template.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "shell/ui/panel_animations.h"

namespace Blackjack {

class CardsHolderManager;
class ChipBetManager;
class ClientChipManager;
class GameManager;
class Player;
class PlayerUIManager;
class SplitManager;

struct TableView {
    engine::SceneObject* root = nullptr;
    Commons::CardKit kit;

    GameManager* gameManager = nullptr;
    SplitManager* splitManager = nullptr;
    Player* player = nullptr;
    ChipBetManager* chipBetManager = nullptr;
    ClientChipManager* clientChipManager = nullptr;
    PlayerUIManager* playerUIManager = nullptr;
    CardsHolderManager* playerHand = nullptr;
    CardsHolderManager* dealerHand = nullptr;
    std::array<CardsHolderManager*, 2> splitHands{};

    // Chip buttons, then Clear, Deal; Hit, Stand, Double, Split; the refill panel's two.
    std::array<engine::Button*, 5> chipButtons{};
    engine::Button* clearButton = nullptr;
    engine::Button* dealButton = nullptr;
    std::array<engine::Button*, 4> turnButtons{};  // by PlayerTurn
    engine::Button* watchAdButton = nullptr;
    engine::Button* leaveButton = nullptr;
    engine::CanvasGroup* refillPanelCg = nullptr;
    engine::CanvasGroup* bannerCg = nullptr;
    engine::Text* bannerText = nullptr;
    engine::Text* bannerAmountText = nullptr;
    engine::Text* balanceText = nullptr;
    engine::Text* betText = nullptr;
};

TableView BuildTableView(engine::SceneObject* root);

}  // namespace Blackjack
