// What the turn loop asks of a seat, and the answer the seat gives.
#pragma once

#include <functional>

#include "card_kit/card.h"
#include "engine/handle.h"

namespace CrazyEights {

class CardManager;

enum class PlayerTurnType : int {
    CARDS_ADD_CHOOSE = 0,     // a draw is pending: stack a two or take the cards
    CARD_PLAY = 1,            // play a playable card or draw one
    CARD_TYPE_SELECTION = 2,  // name a suit after an eight
    NONE = 3,
};

// A seat's answer; made new for each answer. No card: the seat draws.
struct PlayerTurnGiveData {
    engine::Handle<CardManager> cardManager;
    PlayerTurnType playerTurnType = PlayerTurnType::NONE;
    int playerIndex = 0;
    bool isLastCardCalled = false;
};

using GiveCardCallback = std::function<void(const PlayerTurnGiveData&)>;
using SuitCallback = std::function<void(Commons::CardType suit, int playerIndex)>;

}  // namespace CrazyEights
