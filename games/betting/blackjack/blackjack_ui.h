// The small show/hide and counting helpers every Blackjack component shares.
#pragma once

#include <functional>
#include <string>

#include "engine/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "games/betting/blackjack/rules/blackjack_rules.h"

namespace Blackjack {

inline constexpr float kToggleDur = 0.25f;

// Stops the group's tweens; at once when isInitial (no tween), otherwise a 0.25 s fade, turning
// the group on before fading in and off after fading out.
engine::TweenerPtr ToggleCanvasGroup(engine::CanvasGroup* holderCg, bool isActive, bool isInitial);

// Counts a label from one amount to another over dur, writing each step and the target at the
// end; the tween returned is the count.
engine::TweenerPtr CountChips(engine::Text* text, Chips from, Chips to, float dur,
                              const std::string& prefix = "");

}  // namespace Blackjack
