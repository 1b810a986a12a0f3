/*
 * On waking, gives the scene's background picture and its table picture a random sprite, drawn
 * separately from two lists.
 */
#include "shell/lobby/game_arena_manager.h"

#include "engine/random.h"

namespace Commons {

namespace {

// With no image or an empty list the picture keeps the sprite it had.
void Dress(engine::Image* image, const std::vector<engine::SpritePtr>& sprites) {
    if (!image || sprites.empty()) return;
    image->sprite =
        sprites[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sprites.size())))];
}

}  // namespace

void GameArenaManager::Awake() {
    Dress(mBackgroundImage.get(), mBackgroundSprites);
    Dress(mTableImage.get(), mTableSprites);
}

void GameArenaManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mBackgroundImage);
    map.Remap(mTableImage);
}

}  // namespace Commons
