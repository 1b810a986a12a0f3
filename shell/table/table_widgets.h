// Ready-made widgets of the table overlays, wired and drawn, for scenes to place and move: coin
// flights, the combo banner, the seat turn highlight and the human's turn pointer. The popups,
// panel registry and toasts come from the ui kit, the emoji manager from the overlay.
#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "shell/overlay/emoji_widgets.h"
#include "shell/overlay/player_profile.h"
#include "shell/table/coin_animation_controller.h"
#include "shell/table/turn_indication.h"
#include "shell/table/winning_card_combo_manager.h"
#include "shell/ui/popup_widgets.h"

namespace Commons {

// A coin controller whose pools, start and target all live under one stretched holder, so their
// local positions share a space. The start sits at start; with withXp an XP pool is made too.
CoinAnimationController* BuildCoinController(engine::SceneObject* parent, engine::Vec2 start,
                                             bool withXp = false);

// The winning-hand banner with slotCount rank slots, hidden.
WinningCardComboManager* BuildComboBanner(engine::SceneObject* parent, int slotCount);

// The turn highlight of a seat widget: a gold ring and a turning glow around the avatar,
// placed under seatWidget behind its other children, for profile.
CardGameTurnIndicationManager* BuildCardGameTurnIndication(engine::SceneObject* seatWidget,
                                                           PlayerProfile* profile,
                                                           float avatarDiameter);

// The human's bobbing turn pointer at pos under parent, hidden.
CardGameClientTurnIndicationManager* BuildClientTurnPointer(engine::SceneObject* parent,
                                                            engine::Vec2 pos);

}  // namespace Commons
