/*
 * Fills a chat bubble with one line of text and puts the same emoji in both pictures, skipping any
 * handle that is empty.
 */
#include "games/trick/twenty_nine/game_chat_text_block_manager.h"

namespace TwentyNine {

void GameChatTextBlockManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(text);
    map.Remap(emoji1Image);
    map.Remap(emoji2Image);
}

void GameChatTextBlockManager::SetText(engine::SpritePtr emoji, const std::string& textStr) {
    if (text) text->text = textStr;
    if (emoji1Image) emoji1Image->sprite = emoji;
    if (emoji2Image) emoji2Image->sprite = std::move(emoji);
}

}  // namespace TwentyNine
