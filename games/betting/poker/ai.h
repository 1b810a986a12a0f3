// A bot seat: it estimates its win chance off the main thread, draws a bluff share per hand and
// plays within a budget of its stack; it answers each turn once, after a short random pause.
#pragma once

#include "engine/generation.h"
#include "engine/random.h"
#include "games/betting/poker/card_strength.h"
#include "games/betting/poker/player_and_ai.h"

namespace Poker {

class AI : public PlayerAndAI {
public:
    engine::Handle<engine::RectTransform> mRevealCardsParentTrans;
    engine::Handle<engine::Text> mCardWinProbabilityText, mBluffPercentageText,
        mMaxTotalChipAmountGiveText;
    engine::Vec3 mRevealingCardScale{2, 2, 2};
    engine::Vec2 mCallMinMaxDelay{0.65f, 1.5f};
    engine::Vec2 mCardGapPerRevealingCard{40, 0};
    bool mIsRiskTaker = false;

    void Awake() override;
    void OnPlayerTurn(TurnCallback callback) override;
    void ShowCards(float showDur) override;
    void OnMatchRestart() override;
    void OnMatchInit();
    void SetWinProbability(bool isPredictingNextRound);
    void SendTurn();
    bool IsInTurn() const override { return static_cast<bool>(_turnCallback); }

    int winProbability() const { return _winProbability; }
    int answersScheduled() const { return _answersScheduled; }

private:
    void OnWinProbability(int winProbability);
    void ScheduleSendTurn(float delay);

    CardStrength _cardStrength;
    // Seeds of this seat's estimates, apart from the root so that when a result arrives never
    // shifts the table's other draws.
    engine::Rng _estimateSeeds{0};
    float _answerDelay = 0;
    TurnCallback _turnCallback;
    int _initTotalChipAmount = 0;
    int _totalChipGiveAmount = 0;
    int _prevWinProbability = -1;
    int _winProbability = -1;
    int _bluffPercentage = 0;
    double _turnStartTime = 0;
    bool _isInitialTurn = true;
    // An answer is already on its way: a late estimate schedules nothing more.
    bool _isAnswerScheduled = false;
    int _answersScheduled = 0;
};

}  // namespace Poker
