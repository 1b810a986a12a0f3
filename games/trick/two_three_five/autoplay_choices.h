// What autoplay presses for the human seat: the bots' trump through the trump panel's suit and
// Ready, the bots' blind picks of a trade through the trading panel's cards, the bots' card
// tapped in the hand, and the score card's Next Round or Play Again once a player would have
// read it.
#pragma once

#include <array>

#include "engine/handle.h"
#include "engine/object.h"

namespace TwoThreeFive {

class GameManager;
class Player;
class ScoreCardManager;
struct TwoThreeFiveTable;

struct HumanControls {
    engine::Handle<GameManager> game;
    engine::Handle<Player> human;
    engine::Handle<ScoreCardManager> scoreCard;
    std::array<engine::Handle<engine::SceneObject>, 4> trumpButtons;
    engine::Handle<engine::SceneObject> readyButton;
    engine::Handle<engine::SceneObject> nextRoundButton;
    engine::Handle<engine::SceneObject> playAgainButton;
};

HumanControls ControlsOf(const TwoThreeFiveTable& table);

// Chooses what the table waits for from the human and hands it to the autoplay seat.
void PlayForHuman(const HumanControls& controls);

}  // namespace TwoThreeFive
