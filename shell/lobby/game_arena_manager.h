// Dresses a table scene with a background and a table picture, each drawn from its list.
#pragma once

#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace Commons {

class GameArenaManager : public engine::Component {
public:
    std::vector<engine::SpritePtr> mBackgroundSprites;
    std::vector<engine::SpritePtr> mTableSprites;
    engine::Handle<engine::Image> mBackgroundImage;
    engine::Handle<engine::Image> mTableImage;

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Commons
