// The seat widget scenes place (the turn highlight behind an avatar on its coloured disc in a
// round frame, with the name plate under it).
#pragma once

#include "engine/math.h"
#include "engine/object.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/overlay/player_profile.h"
#include "shell/services/player_profiles_manager.h"
#include "shell/table/card_game_profile_setter.h"

namespace Commons {

inline constexpr float kSeatAvatarDiameter = 180;

// A widget 240 x 270 canvas units anchored at the centre of parent; the caller places it. It
// fills itself when its scene starts (mIsSettingOwnProfile) unless told otherwise.
PlayerProfile* BuildSeatWidget(engine::SceneObject* parent, int playerIndex, ProfileType type);

// A table's seat: the seat widget of seat (the human's at 0, a bot's elsewhere) at scale, filled
// by the table's profile setter, which lists it, and showing its emojis at emojiAnchor.
PlayerProfile* BuildTableSeat(engine::SceneObject* parent, int seat, float scale,
                              CardGameProfileSetter& setter, Utilities::GameEmojisData& emojis,
                              engine::SceneObject* emojiAnchor);

// The seat in a place of its own: an object "Seat<seat>" of the widget's size under parent at
// pos, holding the table's seat (its emojis on that place); the place goes to *place if asked.
PlayerProfile* AddTableSeat(engine::SceneObject* parent, int seat, engine::Vec2 pos, float scale,
                            CardGameProfileSetter& setter, Utilities::GameEmojisData& emojis,
                            engine::SceneObject** place = nullptr);

}  // namespace Commons
