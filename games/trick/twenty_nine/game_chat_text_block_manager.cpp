#include "games/trick/twenty_nine/game_chat_text_block_manager.h"

namespace TwentyNine {

void GameChatTextBlockManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(text);
    map.Remap(emoji1Image);
    map.Remap(emoji2Image);
}

void GameChatTextBlockManager::SetText(engine::SpritePtr, const std::string&) {}

}  // namespace TwentyNine
