/*
 * Hands out names and pictures from a single kept instance. Awake settles which copy is kept, then
 * Start draws one offset for names and one for male pictures. The seat getters add the seat number
 * to these offsets, so a seat gets the same entry on every call after Start, while the female
 * getters draw anew each time. The client getters read the stored values on each call.
 */
#include "games/trick/spades/random_bot_profile_generator.h"

#include <cstdint>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/stored_count.h"
#include "games/trick/spades/rules/bot_names.h"

namespace Spades {

void RandomBotProfileGenerator::Awake() {
    if (instance && instance.get() != this) {
        engine::Log::Info("__RandomBotProfileGenerator: one is kept already; this copy goes");
        engine::SceneObject::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::SceneObject::KeepAcrossScenes(&gameObject());
}

void RandomBotProfileGenerator::OnDestroy() {
    // Only the kept instance clears the handle; a surplus copy being destroyed must leave the
    // handle to the first one.
    if (instance.get() == this) instance = nullptr;
}

void RandomBotProfileGenerator::Start() {
    // A surplus copy draws nothing, and _started keeps the offsets from being redrawn, which would
    // change the seats' names and pictures midway.
    if (instance.get() != this || _started) return;
    _started = true;
    const int sprites = static_cast<int>(maleSprites.size());
    _randomSpriteIndex = sprites > 0 ? engine::Random::Range(0, sprites) : 0;
    _randNameIndex = engine::Random::Range(0, kMaleNameCount);
}

engine::SpritePtr RandomBotProfileGenerator::GetClientPlayerSprite() const {
    const std::int64_t at =
        engine::ReadStoredNumber({"PlayerAvatarDp", 0, 0, INT32_MAX, "__Spades"}).value;
    // Also covers an empty list: index 0 is then not below size 0, so the result is null.
    if (at >= static_cast<std::int64_t>(avatarIcons.size())) return nullptr;
    return avatarIcons[static_cast<std::size_t>(at)];
}

std::string RandomBotProfileGenerator::GetClientPlayerName() const {
    return engine::ReadStoredText({"PlayerNameKey", "\"Guest\"", "__Spades"}).value_or("Guest");
}

std::string RandomBotProfileGenerator::GetRandomMaleName(int playerIndex) const {
    const int at = SeatEntryIndex(playerIndex, _randNameIndex, kMaleNameCount);
    return at < 0 ? std::string() : std::string(RandomMaleNames[static_cast<std::size_t>(at)]);
}

std::string RandomBotProfileGenerator::GetRandomFemaleName() {
    const int at = engine::Random::Range(0, kFemaleNameCount);
    return std::string(RandomFemaleNames[static_cast<std::size_t>(at)]);
}

engine::SpritePtr RandomBotProfileGenerator::GetRandomMaleSprite(int playerIndex) const {
    const int at =
        SeatEntryIndex(playerIndex, _randomSpriteIndex, static_cast<int>(maleSprites.size()));
    return at < 0 ? nullptr : maleSprites[static_cast<std::size_t>(at)];
}

engine::SpritePtr RandomBotProfileGenerator::GetRandomFemaleSprite() {
    if (femaleSprites.empty()) return nullptr;
    return femaleSprites[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(femaleSprites.size())))];
}

}  // namespace Spades
