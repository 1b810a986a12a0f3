// Chat lines over the seats; the table shows none, so its operations do nothing.
#pragma once

#include "engine/object.h"

namespace TwentyNine {

enum class ChatText {
    WeRock = 0,
    PlayFast = 1,
    WeRule = 2,
    GoodGame = 3,
    NiceTry = 4,
    WellPlayed = 5
};

class PlayerChatTextManager : public engine::Component {
public:
    void OnRoundEnd(bool) {}
};

}  // namespace TwentyNine
