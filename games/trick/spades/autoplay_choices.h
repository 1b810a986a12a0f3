// What autoplay presses for the human seat: the bid the hint gives, through the bid panel's
// hint and Bid buttons; the bot's card, tapped where it shows in the fan; and the scoreboard's
// Next round or Play again once a player would have read it.
#pragma once

#include <optional>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/transform.h"

namespace Spades {

class GameManager;
class Player;
class UIManager;
class ScoreboardManager;

struct HumanControls {
    engine::Handle<GameManager> game;
    engine::Handle<Player> human;
    engine::Handle<UIManager> ui;
    engine::Handle<ScoreboardManager> scoreboard;
};

// Chooses what the table waits for from the human and hands it to the autoplay seat.
void PlayForHuman(const HumanControls& controls);

// The screen point of a fanned card that the next card leaves uncovered: near its left edge,
// high up. None without a view.
std::optional<engine::Vec2> CardTapPoint(const engine::RectTransform* view);

}  // namespace Spades
