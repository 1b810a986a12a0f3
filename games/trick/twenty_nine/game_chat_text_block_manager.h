// The content of a seat's chat-line bubble: a line of text between two emoji pictures.
#pragma once

#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace TwentyNine {

class GameChatTextBlockManager : public engine::Component {
public:
    engine::Handle<engine::Text> text;
    engine::Handle<engine::Image> emoji1Image;
    engine::Handle<engine::Image> emoji2Image;

    void RemapReferences(const engine::CloneMap& map) override;

    void SetText(engine::SpritePtr emoji, const std::string& textStr);
};

}  // namespace TwentyNine
