// The popup kit's ready-made widgets, wired and drawn: the yes/no popup over its dim
// background, the table panel card, the panel registry with its dark overlay, and the toast.
#pragma once

#include <string>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "shell/ui/basic_panel.h"
#include "shell/ui/panel_animations.h"
#include "shell/ui/toast_panel_manager.h"

namespace Commons {

// A pill button with a label, a press bounce and the click sound.
engine::Button* AddPillButton(engine::SceneObject* parent, const std::string& name,
                              engine::SpritePtr sprite, const std::string& label, engine::Vec2 pos,
                              engine::Vec2 size);

// The card of a popup: cream panel with a red title band and a gold-rimmed title.
engine::SceneObject* PopupCard(engine::SceneObject* parent, const std::string& name,
                               engine::Vec2 pos, engine::Vec2 size, const std::string& title,
                               engine::Text** titleText);

// The dim full-screen background behind a popup: it takes the clicks that would reach what lies
// under the popup, and starts hidden. Its group is the one a BasicPanel fades.
engine::CanvasGroup* AddDimBackground(engine::SceneObject* parent, float opacity = 0.45f);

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

}  // namespace Commons
