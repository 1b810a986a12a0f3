// Small makers shared by the lobby's builders: labels, round and pill buttons, popup title bars,
// and the player's avatar in its frame.
#pragma once

#include <string>

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace Commons::LobbyWidgets {

inline constexpr engine::Color kGold{1.0f, 0.83f, 0.30f, 1};
inline constexpr engine::Color kCream{1.0f, 0.97f, 0.90f, 1};
inline constexpr engine::Color kInk{0.29f, 0.20f, 0.13f, 1};
inline constexpr engine::Color kButtonFace{0.11f, 0.16f, 0.22f, 0.92f};

// A one-line label that shrinks to fit its rectangle.
engine::Text* AddLabel(engine::SceneObject* o, const std::string& text, float size,
                       engine::Color color, bool bold);

// A round button with a white icon; it bounces and clicks when pressed.
engine::Button* AddRoundButton(engine::SceneObject* parent, const std::string& name,
                               engine::SpritePtr icon, engine::Vec2 pos, float diameter,
                               engine::Color face = kButtonFace);
// A pill button with a label and an optional icon before it; it bounces and clicks unless told
// not to (for a button whose action plays the click itself).
engine::Button* AddPillButton(engine::SceneObject* parent, const std::string& name,
                              engine::SpritePtr sprite, const std::string& label, engine::Vec2 pos,
                              engine::Vec2 size, engine::SpritePtr icon = nullptr,
                              bool clicks = true);

// The red title band across the top of a popup card, with its gold title.
engine::Text* AddTitleBar(engine::SceneObject* card, const std::string& title, float fontSize);
// The popup's round red close button.
engine::Button* AddCloseButton(engine::SceneObject* card, engine::Vec2 pos, float diameter);

// The avatar on its coloured disc inside a round frame, diameter units across.
struct AvatarBadge {
    engine::SceneObject* root = nullptr;
    engine::Image* avatar = nullptr;
    engine::Image* frame = nullptr;
};
AvatarBadge BuildAvatarBadge(engine::SceneObject* parent, const std::string& name, engine::Vec2 pos,
                             float diameter);

}  // namespace Commons::LobbyWidgets
