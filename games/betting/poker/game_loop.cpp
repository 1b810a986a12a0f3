/*
 * Runs a hand as a chain of steps: MakePlayerGiveTurn opens a turn, the seat answers through its
 * callback, OnPlayerTurnGive applies the move, and MakeNextPlayerGiveTurn schedules the next one.
 * _handCount holds the turns taken since the round began or was last raised; once it reaches the
 * number of playing seats, OnRoundEnd reveals board cards and GameManager::EndRound starts the
 * chain again. Seat numbers are fixed for the hand, whereas _currPlayerSeqIndex is a position in
 * mPlayingPlayers, which shrinks with each fold.
 */
#include "games/betting/poker/game_loop.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/tweens.h"
#include "games/betting/poker/community_cards_manager.h"
#include "games/betting/poker/game_chip_manager.h"
#include "games/betting/poker/game_manager.h"
#include "games/betting/poker/game_status_announcer.h"
#include "games/betting/poker/player_and_ai.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/services/audio_clips_holder.h"

namespace Poker {
namespace {

// The % operator keeps the sign, hence the second step: Wrap(-1, 4) goes from -1 to 3. An n of 0
// gives 0 rather than a division by zero.
int Wrap(int i, int n) {
    return n <= 0 ? 0 : ((i % n) + n) % n;
}

}  // namespace

int GameLoop::SeatCount() const {
    return static_cast<int>(mGameManager->mCurrGameAllPlayers.size());
}

// The dealer moves down one seat per hand. With 4 seats and the dealer at 0, the small blind is 3,
// the big blind 2, and the first turn goes to 1. With 2 seats the dealer is also the big blind.
void GameLoop::OnMatchInit() {
    const int n = SeatCount();
    SetDealer((_dealerIndex == 0 ? n : _dealerIndex) - 1);
    const int big = GetBigOrSmallBlindPlayerIndex(true);
    const int small = GetBigOrSmallBlindPlayerIndex(false);
    if (PlayerAndAI* s = mGameManager->Seat(big)) s->ShowBlind(true);
    if (PlayerAndAI* s = mGameManager->Seat(small)) s->ShowBlind(false);
    _currPlayerSeqIndex = Wrap(big - 1, n);
    _handCount = 0;
    mRoundCount = 0;
    _didAllPlayersGoAllIn = false;
    _currTurnGivingPlayer = nullptr;
}

void GameLoop::SetDealer(int dealerIndex) {
    // Stored before the badge checks, so the blinds are right even when there is no badge to move.
    _dealerIndex = dealerIndex;
    engine::RectTransform* badge = mDealerBadgeTrans.get();
    const engine::RectTransform* anchor = mGameManager->PlayerPosTrans(dealerIndex);
    if (!badge || !anchor) return;
    badge->gameObject().SetParent(&anchor->gameObject(), false);
    badge->anchoredPosition = mDealerOffsetPos;
    badge->gameObject().SetActive(true);
}

int GameLoop::GetBigOrSmallBlindPlayerIndex(bool isBigBlind) const {
    return Wrap(_dealerIndex - (isBigBlind ? 2 : 1), SeatCount());
}

void GameLoop::TakeChipFromPlayer(int chipAmount, int playerIndex) {
    PlayerAndAI* seat = mGameManager->Seat(playerIndex);
    if (!seat) return;
    const int amount = std::clamp(chipAmount, 0, seat->Chips());
    if (amount <= 0) return;
    // The board is updated before the seat pays, because the all-in test in there needs the
    // untouched stack.
    mGameManager->mGameChipManager->IncreaseBoardChipAmount(playerIndex, amount);
    seat->DoChipTransaction(mTotalChipHolderTrans.get(), amount, true);
}

// Once the all-in flag is set this stays true, so each MakePlayerGiveTurn goes straight on to the
// next board cards and opens no turn.
bool GameLoop::HasRoundEnded() const {
    return _handCount >= static_cast<int>(mGameManager->mPlayingPlayers.size()) ||
           _didAllPlayersGoAllIn;
}

void GameLoop::MakePlayerGiveTurn() {
    if (mGameManager->mIsMatchOver) return;
    if (HasRoundEnded()) {
        OnRoundEnd();
        return;
    }
    auto& playing = mGameManager->mPlayingPlayers;
    if (playing.empty()) return;
    _currPlayerSeqIndex = Wrap(_currPlayerSeqIndex, static_cast<int>(playing.size()));
    PlayerAndAI* seat = playing[static_cast<std::size_t>(_currPlayerSeqIndex)];
    _currTurnGivingPlayer = seat;
    ++_handCount;
    // A seat with no chips has nothing to decide, but its turn is already counted, so the round
    // can still finish.
    if (seat->Chips() <= 0) {
        _currTurnGivingPlayer = nullptr;
        MakeNextPlayerGiveTurn(0);
        return;
    }
    ++_turnsGiven;
    GameLoop* self = this;
    seat->OnPlayerTurn([self, seat](TurnGiveWay way) {
        // Only the seat whose turn is open can answer it, and only once.
        if (self->_currTurnGivingPlayer != seat) {
            engine::Log::Error(engine::Cat("__OnPlayerTurnGive: seat ", seat->mPlayerIndex,
                                           " answered outside its turn"));
            return;
        }
        self->OnPlayerTurnGive(way);
    });
}

int GameLoop::GetCurrentPlayerBetAmount() const {
    return _currTurnGivingPlayer ? mGameManager->mGameChipManager->GetBettingChipAmount(
                                       _currTurnGivingPlayer->mPlayerIndex)
                                 : 0;
}

void GameLoop::OnPlayerTurnGive(TurnGiveWay turnGiveWay) {
    PlayerAndAI* seat = _currTurnGivingPlayer;
    if (!seat) return;
    // Cleared before the move is applied, so a second answer for the same turn is turned away.
    _currTurnGivingPlayer = nullptr;
    ++_turnsAnswered;
    GameChipManager* chips = mGameManager->mGameChipManager;
    const int owed = chips->GetBettingChipAmount(seat->mPlayerIndex);
    if (turnGiveWay == TurnGiveWay::CHECK && owed > 0) {
        // A check with chips owed would leave the seat in the hand without matching the bet.
        engine::Log::Error(engine::Cat("__OnPlayerTurnGive: seat ", seat->mPlayerIndex,
                                       " checked owing ", owed, "; taken as a call"));
        turnGiveWay = TurnGiveWay::CALL;
    }
    int amount = 0;
    if (turnGiveWay == TurnGiveWay::FOLD) {
        FoldPlayerI(seat->mPlayerIndex);
    } else if (turnGiveWay == TurnGiveWay::CALL || turnGiveWay == TurnGiveWay::RAISE) {
        if (turnGiveWay == TurnGiveWay::RAISE) {
            // The raiser counts as the one turn taken, so the others must answer again: with 4
            // playing, 3 more turns.
            _handCount = 1;
            if (Commons::Utilities::EmojiManager* emoji =
                    Commons::Utilities::EmojiManager::Instance.get()) {
                emoji->ShowEmoji(Commons::Utilities::Emoji::SURPRISED, seat->mPlayerIndex, 70,
                                 false);
            }
        }
        amount = chips->GetBettingChipAmount(seat->mPlayerIndex);
        TakeChipFromPlayer(amount, seat->mPlayerIndex);
        mGameManager->PlayClip(Commons::AudioClipsHolder::Instance
                                   ? &Commons::AudioClipsHolder::Instance->mCoinGiveAudioClip
                                   : nullptr);
    }
    if (GameStatusAnnouncer* banner = GameStatusAnnouncer::mInstance.get()) {
        banner->ShowTurnGiveStatus(turnGiveWay, *seat, amount, chips->mLatestRaiseAmount());
    }
    seat->OnPlayerTurnGive(turnGiveWay);
    mGameManager->OnMoveApplied(*seat, turnGiveWay, amount);
    if (!mGameManager->IsMatchOver()) MakeNextPlayerGiveTurn(0.5f);
}

void GameLoop::MakeNextPlayerGiveTurn(float delay) {
    const int n = static_cast<int>(mGameManager->mPlayingPlayers.size());
    // Stepping down also works after a fold. If position 2 of seats 0, 1, 2, 3 is erased, position
    // 1 is still seat 1; if position 0 goes, the wrap lands on position 2, which is now seat 3.
    _currPlayerSeqIndex = Wrap(_currPlayerSeqIndex - 1, n);
    Invoke(&GameLoop::MakePlayerGiveTurn, delay);
}

void GameLoop::FoldPlayerI(int playerIndex) {
    auto& playing = mGameManager->mPlayingPlayers;
    const auto it = std::find_if(
        playing.begin(), playing.end(),
        [playerIndex](const PlayerAndAI* p) { return p->mPlayerIndex == playerIndex; });
    if (it == playing.end()) {
        engine::Log::Info(
            engine::Cat("__PackPlayerI: Player ", playerIndex, " could not be found to fold!"));
        return;
    }
    (*it)->OnPlayerFold();
    playing.erase(it);
    // Takes back the folder's own turn, since the list is now shorter by one too. If the first of
    // 4 folds, 0 turns stand against 3 seats; left at 1, the round would end one turn early.
    --_handCount;
}

void GameLoop::OnRoundEnd() {
    engine::Log::Info(engine::Cat("__OnRoundEnd: Round ", mRoundCount, " ended!"));
    _handCount = 0;
    ++mRoundCount;
    auto& playing = mGameManager->mPlayingPlayers;
    const int n = SeatCount();
    // Looks for the first playing seat below the dealer and turns it into a list position; the
    // dealer's own seat comes last, at k = n.
    for (int k = 1; k <= n; ++k) {
        const int seat = Wrap(_dealerIndex - k, n);
        const auto it = std::find_if(playing.begin(), playing.end(), [seat](const PlayerAndAI* p) {
            return p->mPlayerIndex == seat;
        });
        if (it != playing.end()) {
            _currPlayerSeqIndex = static_cast<int>(it - playing.begin());
            break;
        }
    }
    if (!_didAllPlayersGoAllIn) {
        const auto withChips = std::count_if(playing.begin(), playing.end(),
                                             [](const PlayerAndAI* p) { return p->Chips() > 0; });
        // With fewer than 2 stacks left there is no one to bet against. The flag then stays set
        // until the next OnMatchInit.
        _didAllPlayersGoAllIn = withChips < 2;
    }
    // Counts 1 to 3 bring board cards; at 4 the betting is done, and the IsMatchOver call itself
    // starts the showdown.
    if (mRoundCount > 3) {
        mGameManager->IsMatchOver();
        return;
    }
    GameLoop* self = this;
    mGameManager->mCommunityCardsManager->ShowCommunityCards(mRoundCount, [self] {
        engine::Log::Info("__OnRoundEnd: Community cards show ended");
        if (!self->mGameManager->IsMatchOver()) self->mGameManager->EndRound();
    });
}

}  // namespace Poker
