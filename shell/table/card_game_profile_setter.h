// Fills a card table's seat widgets from the stored profile and the bot tables when the table's
// scene starts.
#pragma once

#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "shell/overlay/player_profile.h"

namespace Commons {

class CardGameProfileSetter : public engine::Component {
public:
    // In seat order; seat 0 is the human.
    std::vector<engine::Handle<PlayerProfile>> mAllPlayerProfiles;

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(mAllPlayerProfiles); }
};

}  // namespace Commons
