// The Gin Rummy table, portrait: the bot at the top, the stock and the open pile in the middle
// with the turn timer under them, the human's fan of cards at the bottom with its controls above
// it, the round-over board and the knock or gin banner over the middle, and the scoreboard over
// everything. BuildGinRummyTable makes every object and component and wires them to each other.
#pragma once

#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "shell/overlay/player_profile.h"
#include "shell/overlay/scoreboard_manager.h"

namespace GinRummy {

class GameManager;
class BoardCardsManager;
class TimerManager;
class UIManager;
class PlayerUIManager;
class InputHandler;
class CardComboHighlightManager;
class Player;
class Ai;

struct GinRummyTable {
    engine::SceneObject* root = nullptr;
    engine::RectTransform* cardsLayer = nullptr;
    Commons::CardsHelper* cardsHelper = nullptr;
    Commons::CardBuilder* cardBuilder = nullptr;
    Commons::CardsAnimation* cardsAnimation = nullptr;
    GameManager* gameManager = nullptr;
    BoardCardsManager* boardCardsManager = nullptr;
    TimerManager* timerManager = nullptr;
    UIManager* uiManager = nullptr;
    PlayerUIManager* playerUIManager = nullptr;
    InputHandler* inputHandler = nullptr;
    CardComboHighlightManager* highlight = nullptr;
    Player* player = nullptr;
    Ai* ai = nullptr;
    Commons::HelperScene::ScoreboardManager* scoreboard = nullptr;
    engine::Button* continueButton = nullptr;
    engine::Button* lobbyButton = nullptr;
    engine::Button* playAgainButton = nullptr;
    engine::Button* closeButton = nullptr;
};

// Builds the table under root, a root object of the scene being built; a root without a canvas
// is given a portrait one.
GinRummyTable BuildGinRummyTable(engine::SceneObject* root);

}  // namespace GinRummy
