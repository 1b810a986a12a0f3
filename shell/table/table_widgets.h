// Ready-made widgets of the table overlays, wired and drawn, for scenes to place and move:
// popups, the panel registry with its dark overlay, toasts, coin flights, the combo banner,
// the emoji manager with its panel, the seat turn highlight and the human's turn pointer.
#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "shell/ui/basic_panel.h"
#include "shell/table/coin_animation_controller.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/ui/panel_animations.h"
#include "shell/overlay/player_profile.h"
#include "shell/ui/toast_panel_manager.h"
#include "shell/table/turn_indication.h"
#include "shell/table/winning_card_combo_manager.h"

namespace Commons {

// A popup with title, description and yes/no buttons over a full-screen dim background, both
// closed. The returned component sits on a stretched root under parent.
Panels::BasicPanel* BuildBasicPanel(engine::SceneObject* parent,
                                    const std::string& name = "BasicPanel",
                                    const std::string& positiveLabel = "Yes",
                                    const std::string& negativeLabel = "No");

// A table panel: a rounded cream card with a gold-rimmed title, closed, at restingPos.
engine::SceneObject* BuildTablePanel(engine::SceneObject* parent, const std::string& title,
                                     engine::Vec2 size, engine::Vec2 restingPos);

// The registry of the given panels (objects with a canvas group, at their resting positions)
// with its dark overlay, stretched under parent and collapsed until a panel asks for it. Build
// the panels first, then the registry, and keep the registry's root behind them.
Panels::PanelAnimations* BuildPanelAnimations(engine::SceneObject* parent,
                                              const std::vector<engine::SceneObject*>& panels);

// A toast pill near the bottom of parent, hidden.
ToastPanelManager* BuildToast(engine::SceneObject* parent);

// A coin controller whose pools, start and target all live under one stretched holder, so their
// local positions share a space. The start sits at start; with withXp an XP pool is made too.
CoinAnimationController* BuildCoinController(engine::SceneObject* parent, engine::Vec2 start,
                                             bool withXp = false);

// The winning-hand banner with slotCount rank slots, hidden.
WinningCardComboManager* BuildComboBanner(engine::SceneObject* parent, int slotCount);

// The emoji manager with its four templates and its emoji panel (a popup of four emoji
// buttons), under parent.
Utilities::EmojiManager* BuildEmojiManager(engine::SceneObject* parent);

// The turn highlight of a seat widget: a gold ring and a turning glow around the avatar,
// placed under seatWidget behind its other children, for profile.
CardGameTurnIndicationManager* BuildCardGameTurnIndication(engine::SceneObject* seatWidget,
                                                           PlayerProfile* profile,
                                                           float avatarDiameter);

// The human's bobbing turn pointer at pos under parent, hidden.
CardGameClientTurnIndicationManager* BuildClientTurnPointer(engine::SceneObject* parent,
                                                            engine::Vec2 pos);

}  // namespace Commons
