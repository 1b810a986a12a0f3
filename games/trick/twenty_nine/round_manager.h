// Rounds: starts the first round, scores a finished one (never after a redeal), resets every
// manager and seat, moves the dealer, reshuffles, and ends the match at plus or minus six.
#pragma once

#include "engine/object.h"

namespace TwentyNine {

class GameManager;

class RoundManager : public engine::Component {
public:
    GameManager* gameManager = nullptr;
    float nextDealDelay = 1.0f;
    float playAgainDelay = 4.0f;
    float singleHandResultSeconds =
        2.0f;  // autoplay: the end panel shows this long before the next match

    void InitRound(bool isGameDismissed);
    void SetDealerIndex();
    void RestartRound(bool isGameDismissed);
    bool SetGameScore();
    void ResetAllData();

    // Whether the last scored round's sound and emojis were those of a made bid.
    bool lastRoundFeedbackMade = false;

    bool isMatchOver() const { return _isMatchOver; }
    int interstitialsAsked() const { return _interstitialsAsked; }
    // Scored rounds since the last interstitial; one is asked for at every third.
    int adRoundCount = 0;

private:
    void OnMatchEnd();
    bool _isRestarting = false;
    bool _isMatchOver = false;
    bool _isInitialRound = true;
    int _interstitialsAsked = 0;
};

// The number of matches the autoplay has finished in this program run.
int AutoplayMatchCount();
void ResetAutoplayMatchCount();

}  // namespace TwentyNine
