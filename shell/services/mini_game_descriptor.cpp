#include "shell/services/mini_game_descriptor.h"

namespace Commons {

std::string DescribeDescriptor(const MiniGameDescriptor* miniGameDescriptor) {
    return miniGameDescriptor ? miniGameDescriptor->mGameName : std::string("null");
}

}  // namespace Commons
