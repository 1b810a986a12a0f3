// Gives each seat a name and a voice when the table starts: the human's stored name, and made-up
// names for the bots.
#pragma once

#include <vector>

#include "engine/object.h"

namespace TwentyNine {

class PlayerAndAI;

class PlayerProfileGenerator : public engine::Component {
public:
    std::vector<PlayerAndAI*> playerScripts;
    void Start() override;
};

}  // namespace TwentyNine
