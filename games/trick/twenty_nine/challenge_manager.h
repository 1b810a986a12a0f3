// Double and re-double after the trump choice, and the single-hand offer after the second deal.
#pragma once

#include "engine/object.h"

namespace TwentyNine {

class GameManager;

class ChallengeManager : public engine::Component {
public:
    GameManager* gameManager = nullptr;
    float doubleRedoubleCallDelay = 1.0f;
    float doublePanelSeconds = 1.5f;
    float showDur = 1.5f;

    void InitDoubleOrPass();
    void OnDoubleOrPass(int optionIndex, int playerIndex);
    void InitRedoubleOrPass();
    void OnRedoubleOrPass(int optionIndex, int playerIndex);
    void InitSingleHandOrPass();
    void OnSingleHandOrPass(int playerIndex, int optionIndex);
    void ResetRoundData();

private:
    void AskSingleHand(int seat);
    int _singleHandPassCount = 0;
    bool _isDoubleSentToPartner = false;
};

}  // namespace TwentyNine
