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

void GameChipManager::OnMatchInit() {
    mInitialChipBetAmount = kBigBlind;
    engine::Log::Info(
        engine::Cat("__OnMatchInit: mInitialChipBetAmount = ", mInitialChipBetAmount));
    _ledger.StartMatch(static_cast<int>(mGameManager->mAllPlayerScripts.size()),
                       mInitialChipBetAmount);
    _ledger.raiseLimitReached = mIsChipBetRaiseLimitReached = false;
    const int previous = _totalBoardChipAmount;
    _totalBoardChipAmount = 0;
    UpdateChipAmountText(previous, 0);
    GameLoop* loop = mGameManager->mGameLoop;
    loop->TakeChipFromPlayer(mInitialChipBetAmount, loop->GetBigOrSmallBlindPlayerIndex(true));
    loop->TakeChipFromPlayer(mInitialChipBetAmount / 2, loop->GetBigOrSmallBlindPlayerIndex(false));
    mGameManager->PlayClip(Commons::AudioClipsHolder::Instance
                               ? &Commons::AudioClipsHolder::Instance->mCoinGiveAudioClip
                               : nullptr);
}

void GameChipManager::RaiseBetChipAmount(int chipAmount) {
    _ledger.raiseLimitReached = mIsChipBetRaiseLimitReached;
    _ledger.Raise(chipAmount);
}

int GameChipManager::GetBettingChipAmount(int playerIndex) const {
    const PlayerAndAI* seat = mGameManager->Seat(playerIndex);
    const int stack = seat ? seat->Chips() : 0;
    return _ledger.AmountToCall(playerIndex, stack);
}

void GameChipManager::IncreaseBoardChipAmount(int playerIndex, int chipCount) {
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
    if (_chipAmountTextTween) _chipAmountTextTween->Kill();
    engine::Handle<engine::Text> label = mTotalChipCountText;
    if (!label) return;
    _chipAmountTextTween = engine::tw::Int(prevChipCount, targetChipCount, 0.3f, [label](int v) {
                               if (label) label->text = std::to_string(v);
                           })->SetLink(*this);
}

std::vector<Pot> GameChipManager::GetPots() const {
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
    UpdateChipAmountText(_totalBoardChipAmount, 0);
}

}  // namespace Poker
