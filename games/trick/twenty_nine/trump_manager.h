// The trump: the bid winner's hidden choice, the reveal on request, and at the reveal either the
// redeal of a team without trump or the marriage check.
#pragma once

#include "engine/object.h"
#include "games/trick/twenty_nine/rules/twenty_nine_card.h"

namespace TwentyNine {

class GameManager;

class TrumpManager : public engine::Component {
public:
    GameManager* gameManager = nullptr;
    bool isTrumpRevealAnimRunning = false;
    float revealAnimSeconds = 1.2f;
    float noTrumpRedealDelay = 2.0f;
    bool isPeekIconShown = false;
    int peeks = 0;

    void InitTrumpSelection();
    void ShowTrumpWindow();
    void OnSelectedTrumpCard(TNCardType cardType);
    void SetTrumpCard(TNCardType cardType);
    void ShowTrumpFlipEyeIconIfNecessary(bool isResumed);
    void FlipTrumpCardToShowPlayer();
    void RevealTrump();
    void ResetRoundData();
};

}  // namespace TwentyNine
