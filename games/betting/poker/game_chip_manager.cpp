/*
 * Counts the chips on the board in two places: the ledger keeps what each seat paid and owes,
 * while _totalBoardChipAmount is the running sum the label shows. OnMatchInit restarts both and
 * posts the blinds; after that, payments come in through IncreaseBoardChipAmount. At the showdown
 * GetPots builds the pots from the ledger. Paying winners lowers only the running sum, so the pots
 * can still be computed afterwards.
 */
#include "games/betting/poker/game_chip_manager.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/betting/poker/game_loop.h"
#include "games/betting/poker/game_manager.h"
#include "games/betting/poker/player_and_ai.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"

namespace Poker {

// GameLoop::OnMatchInit has to run first, because the blind seats are counted from the dealer it
// picks. The ledger is started before the blinds are taken, or their payments would go into the
// last hand's ledger.
void GameChipManager::OnMatchInit() {
    mInitialChipBetAmount = kBigBlind;
    engine::Log::Info(
        engine::Cat("__OnMatchInit: mInitialChipBetAmount = ", mInitialChipBetAmount));
    _ledger.StartMatch(static_cast<int>(mGameManager->mAllPlayerScripts.size()),
                       mInitialChipBetAmount);
    CreateNewPot();
    _didAnyoneGoAllInOnCurrPot = false;
    _ledger.raiseLimitReached = mIsChipBetRaiseLimitReached = false;
    const int previous = _totalBoardChipAmount;
    _totalBoardChipAmount = 0;
    UpdateChipAmountText(previous, 0);
    GameLoop* loop = mGameManager->mGameLoop;
    loop->TakeChipFromPlayer(mInitialChipBetAmount, loop->GetBigOrSmallBlindPlayerIndex(true));
    // Whole-number half: a big blind of 50 gives a small one of 25. A seat with less pays what it
    // has, since TakeChipFromPlayer clamps to the stack.
    loop->TakeChipFromPlayer(mInitialChipBetAmount / 2, loop->GetBigOrSmallBlindPlayerIndex(false));
    mGameManager->PlayClip(Commons::AudioClipsHolder::Instance
                               ? &Commons::AudioClipsHolder::Instance->mCoinGiveAudioClip
                               : nullptr);
    // The seats that still owe their first payment, in playing order: all but the big blind.
    const int n = static_cast<int>(mGameManager->mAllPlayerScripts.size());
    const int big = loop->GetBigOrSmallBlindPlayerIndex(true);
    for (int k = 1; k <= n; ++k) {
        const int playerIndex = ((big - k) % n + n) % n;
        if (!mGameManager->Seat(playerIndex)) continue;
        engine::Log::Info(engine::Cat("__OnMatchInit: playerIndex = ", playerIndex,
                                      ", isPlayerBigBlind = ", playerIndex == big));
    }
}

// Changes nothing and only writes to the log; the real pots are worked out in GetPots.
void GameChipManager::CreateNewPot() const {
    const std::vector<PlayerAndAI*>& playing = mGameManager->mPlayingPlayers;
    if (playing.size() < 2) return;
    for (const PlayerAndAI* p : playing) {
        if (p->Chips() > 0)
            engine::Log::Info(engine::Cat("__CreateNewPot: Add Player ", p->mPlayerIndex));
    }
}

void GameChipManager::RaiseBetChipAmount(int chipAmount) {
    // The ledger has its own limit flag, so the public one is copied over before Raise.
    _ledger.raiseLimitReached = mIsChipBetRaiseLimitReached;
    if (!mIsChipBetRaiseLimitReached && _didAnyoneGoAllInOnCurrPot) {
        CreateNewPot();
        _didAnyoneGoAllInOnCurrPot = false;
    }
    _ledger.Raise(chipAmount);
}

int GameChipManager::GetBettingChipAmount(int playerIndex) const {
    const PlayerAndAI* seat = mGameManager->Seat(playerIndex);
    const int stack = seat ? seat->Chips() : 0;
    const int amount = _ledger.AmountToCall(playerIndex, stack);
    engine::Log::Info(engine::Cat(
        "__GetBettingChipAmount: playerIndex = ", playerIndex, ", roundHighest = ",
        _ledger.roundHighest(), ", roundContribution = ", _ledger.roundContribution(playerIndex)));
    engine::Log::Info(
        engine::Cat("__GetBettingChipAmount: stack = ", stack, ", amount = ", amount));
    return amount;
}

void GameChipManager::IncreaseBoardChipAmount(int playerIndex, int chipCount) {
    // The stack is compared before the payment leaves it, so this has to be called ahead of the
    // chip transfer. A seat with 200 paying 120 is not all in; compared afterwards, 120 against
    // the remaining 80 would say it is.
    if (const PlayerAndAI* seat = mGameManager->Seat(playerIndex);
        seat && chipCount >= seat->Chips())
        _didAnyoneGoAllInOnCurrPot = true;
    _ledger.Pay(playerIndex, chipCount);
    const int previous = _totalBoardChipAmount;
    _totalBoardChipAmount += chipCount;
    UpdateChipAmountText(previous, _totalBoardChipAmount);
}

void GameChipManager::DecreaseBoardChipAmount(int chipCount) {
    const int previous = _totalBoardChipAmount;
    _totalBoardChipAmount = std::max(0, _totalBoardChipAmount - chipCount);
    UpdateChipAmountText(previous, _totalBoardChipAmount);
}

void GameChipManager::UpdateChipAmountText(int prevChipCount, int targetChipCount) {
    // Two live tweens would both write the label, so the old one is ended first.
    if (_chipAmountTextTween) _chipAmountTextTween->Kill();
    engine::Handle<engine::Text> label = mTotalChipCountText;
    if (!label) return;
    // The label may be gone before the 0.3 s are over, so each step tests the handle again.
    _chipAmountTextTween = engine::tw::Int(prevChipCount, targetChipCount, 0.3f, [label](int v) {
                               if (label) label->text = std::to_string(v);
                           })->SetLink(*this);
}

std::vector<Pot> GameChipManager::GetPots() const {
    // Indexed by seat number. A folded seat stays false, yet its payments are still in the
    // contributions handed over.
    std::vector<bool> inHand(mGameManager->mAllPlayerScripts.size(), false);
    for (const PlayerAndAI* p : mGameManager->mPlayingPlayers) {
        inHand[static_cast<std::size_t>(p->mPlayerIndex)] = true;
    }
    return BuildPots(_ledger.matchContribution(), inHand);
}

std::vector<std::pair<int, int>> GameChipManager::GetPlayerIWinningChipAmount(
    const std::vector<int>& strength, int dealerIndex) const {
    return DividePots(GetPots(), strength, dealerIndex);
}

void GameChipManager::OnMatchRestart() {
    // Only the label runs to 0 here; the sum itself is reset in OnMatchInit.
    UpdateChipAmountText(_totalBoardChipAmount, 0);
}

}  // namespace Poker
