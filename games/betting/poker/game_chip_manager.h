// The board: the blinds, every payment into the hand, the amount each seat owes to call, the
// raises of the round, and at the showdown the pots built from what each seat put in and their
// division among the best hands.
#pragma once

#include <utility>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui/graphic.h"
#include "games/betting/poker/rules/betting_rules.h"

namespace Poker {

class GameManager;

class GameChipManager : public engine::Component {
public:
    GameManager* mGameManager = nullptr;
    engine::Handle<engine::Text> mTotalChipCountText;
    int mInitialChipBetAmount = 50;
    bool mIsChipBetRaiseLimitReached = false;

    // A new hand: the board emptied and the blinds taken.
    void OnMatchInit();
    void RaiseBetChipAmount(int chipAmount);
    // What the seat must pay now to call (never more than its stack).
    int GetBettingChipAmount(int playerIndex) const;
    void IncreaseBoardChipAmount(int playerIndex, int chipCount);
    void DecreaseBoardChipAmount(int chipCount);
    void UpdateChipAmountText(int prevChipCount, int targetChipCount);
    // Seat -> chips won, by the strengths of the seats still in the hand (-1 for the others).
    std::vector<std::pair<int, int>> GetPlayerIWinningChipAmount(const std::vector<int>& strength,
                                                                 int dealerIndex) const;
    std::vector<Pot> GetPots() const;
    int GetTotalChipAmount() const { return _totalBoardChipAmount; }
    int mLatestRaiseAmount() const { return _ledger.latestRaise(); }
    const BettingLedger& ledger() const { return _ledger; }
    void OnRoundEnd() { _ledger.EndRound(); }
    void OnMatchRestart();

private:
    // Logs the seats of a pot opened now: the playing seats that still have chips.
    void CreateNewPot() const;

    BettingLedger _ledger;
    // Whether a seat went all in since the last pot opened: a raise then opens a side pot.
    bool _didAnyoneGoAllInOnCurrPot = false;
    int _totalBoardChipAmount = 0;
    engine::TweenerPtr _chipAmountTextTween;
};

}  // namespace Poker
