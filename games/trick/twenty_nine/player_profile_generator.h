// Gives each seat a name and a voice when the table starts: the human's stored name, and made-up
// names for the bots.
#pragma once

#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "shell/overlay/player_profile.h"

namespace TwentyNine {

class PlayerAndAI;

class PlayerProfileGenerator : public engine::Component {
public:
    std::vector<PlayerAndAI*> playerScripts;
    // The table's seat widgets, in seat order (none on a table without widgets).
    std::vector<engine::Handle<Commons::PlayerProfile>> seatProfiles;
    void Start() override;
};

}  // namespace TwentyNine
