// The marriage: at the reveal, the first seat from 0 holding king and queen of the trump moves
// the bid by 4 (down for the bid winner's team, up for the other).
#pragma once

#include "engine/object.h"

namespace TwentyNine {

class GameManager;

class MarriageManager : public engine::Component {
public:
    GameManager* gameManager = nullptr;
    bool isMarriageAnimationRunning = false;
    float marriagePanelDelay = 1.0f;
    float marriagePanelSeconds = 2.5f;

    void CheckForMarriage();
    void OnMarriageFound(int playerIndex);
};

}  // namespace TwentyNine
