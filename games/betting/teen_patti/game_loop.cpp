/*
 * Runs the turns of a match. MakePlayerGiveTurn asks one seat for a move, OnPlayerTurnGive carries
 * it out and takes the payment, and MakeNextPlayerGiveTurn picks the next seat, until a show or
 * the game manager ends the match. A side show leaves this path: it waits for the partner's answer
 * and comes back through OnSideShowEnd. Seats are named by mPlayerIndex, which stays the same,
 * while positions in mPlayingPlayers shift whenever a seat packs. One shared request token makes
 * late or repeated answers harmless.
 */
#include "games/betting/teen_patti/game_loop.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/tweens.h"
#include "games/betting/teen_patti/client_chip_manager.h"
#include "games/betting/teen_patti/game_chip_manager.h"
#include "games/betting/teen_patti/game_manager.h"
#include "games/betting/teen_patti/game_status_announcer.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"

namespace TeenPatti {

using engine::Cat;
using engine::Log;
namespace tw = engine::tw;

// Turns a seat number into its current place in mPlayingPlayers, or -1 once the seat has left. The
// result holds only until the next pack.
int GameLoop::PositionOf(int playerIndex) const {
    const auto& playing = mGameManager->mPlayingPlayers;
    for (std::size_t i = 0; i < playing.size(); ++i)
        if (playing[i]->mPlayerIndex == playerIndex) return static_cast<int>(i);
    return -1;
}

void GameLoop::InitGameLoop() {
    const int n = static_cast<int>(mGameManager->mPlayingPlayers.size());
    const int p = engine::Random::Range(0, n);
    _dealerIndex = _currPlayerSeqIndex = p;
    _roundCount = 0;
    _handCount = 0;
    _turnCount = 0;
    _sideShowRunning = false;
    const int boot = mGameManager->mGameChipManager ? mGameManager->mGameChipManager->boot() : 0;
    std::vector<int> seats;
    for (const PlayerAndAI* s : mGameManager->mPlayingPlayers) seats.push_back(s->mPlayerIndex);
    // Payments are recorded by seat number, since positions change during the match.
    _paid.StartMatch(seats, boot);
    MakePlayerGiveTurn();
}

void GameLoop::MakePlayerGiveTurn() {
    if (mGameManager->mIsGameOver) return;
    auto& playing = mGameManager->mPlayingPlayers;
    if (playing.empty()) return;
    ++_handCount;
    // The count is compared with the seats still playing, so a round gets shorter as seats pack.
    if (_handCount >= static_cast<int>(playing.size())) {
        _handCount = 0;
        OnRoundEnd();
    }
    // The list may have shrunk since the index was set; past its end the turn wraps to the first
    // seat.
    if (_currPlayerSeqIndex >= static_cast<int>(playing.size())) _currPlayerSeqIndex = 0;
    _currTurnGivingPlayer = playing[static_cast<std::size_t>(_currPlayerSeqIndex)];
    // Remembered so that the next seat can still be found if this one packs and leaves the list.
    _actingPosition = _currPlayerSeqIndex;
    ++_turnCount;
    // Each request gets a new number, and the callback is honoured only while that number is
    // current.
    const int token = ++_requestToken;
    engine::Handle<GameLoop> self(this);
    _currTurnGivingPlayer->OnPlayerTurn([self, token](TurnGiveWay move) {
        if (!self) return;
        if (token != self->_requestToken) {
            Log::Info("__OnPlayerTurnGive: a stale move was dropped");
            return;
        }
        // Used up before the move is handled, so a second answer from the same request is dropped
        // as stale.
        ++self->_requestToken;
        self->OnPlayerTurnGive(move);
    });
}

void GameLoop::OnRoundEnd() {
    ++_roundCount;
    Log::Info(Cat("__OnRoundEnd: Round ", _roundCount, " ended!"));
    // At the end of the fourth round, seats still playing blind are made to see their cards.
    if (_roundCount == 4) {
        // A copy: seeing changes nothing in the list, but a seat's see must not disturb the walk.
        const std::vector<PlayerAndAI*> playing = mGameManager->mPlayingPlayers;
        for (PlayerAndAI* s : playing)
            if (!s->mAreCardsSeen) s->ChangeCardVisibilityStatus();
    }
    // The stake goes up by one boot with each finished round, on top of any raises by the players.
    if (GameChipManager* chips = mGameManager->mGameChipManager)
        chips->IncreaseChipBetAmount(chips->boot());
}

void GameLoop::OnPlayerTurnGive(TurnGiveWay move) {
    PlayerAndAI* s = _currTurnGivingPlayer;
    if (!s || mGameManager->mIsGameOver) return;
    const int seat = s->mPlayerIndex;
    Log::Info(Cat("__OnPlayerTurnGive: player ", seat, " ", TurnGiveWayName(move)));
    if (move == TurnGiveWay::SIDE_SHOW) {
        const int partnerPos = GetPlayerSideShowPlayerIndex(seat);
        const auto& playing = mGameManager->mPlayingPlayers;
        // The partner is a position here; with nobody to ask, the move is paid and announced like
        // a plain call.
        if (partnerPos < 0 || playing.size() < 2) {
            // Nobody to ask: it stands as a call.
            move = TurnGiveWay::CALL;
        } else {
            InitSideShow(seat, playing[static_cast<std::size_t>(partnerPos)]->mPlayerIndex);
        }
    }
    // A pack takes the seat out of the list before the turn moves on, and it pays nothing.
    if (move == TurnGiveWay::PACK) PackPlayerI(seat);

    bool shortPaid = false;
    if (move != TurnGiveWay::PACK) {
        GameChipManager* chips = mGameManager->mGameChipManager;
        const int amount = chips ? chips->GetBettingChipAmount(s->mAreCardsSeen) : 0;
        int paid = amount;
        ClientChipManager* balance = mGameManager->mClientChipManager;
        // Only seat 0, the human, pays from a stored balance, and it may give less than the
        // amount; the other seats pay in full.
        if (seat == 0 && balance) shortPaid = balance->DeductChipAmount(amount, &paid);
        // The pot takes exactly what was paid.
        if (chips) {
            const int before = chips->GetTotalChipAmount();
            chips->AddChipAmount(paid);
            chips->UpdateChipAmountText(before, chips->GetTotalChipAmount());
        }
        _paid.Pay(seat, paid);
        s->AnimateChipAmountToTotal(mTotalChipHolderTrans.get(), paid);
        if (move != TurnGiveWay::SIDE_SHOW)
            Announce(Cat(s->GetPlayerName(), " called a ", s->mAreCardsSeen ? "Call" : "Blind",
                         " of ", paid));
        Commons::PlaySharedClip(&Commons::AudioClipsHolder::mCoinGiveAudioClip);
        // A seat that could not pay the whole step cannot take it: it leaves the match.
        if (shortPaid) {
            Log::Info(Cat("__OnPlayerTurnGive: player ", seat, " could pay only ", paid, " of ",
                          amount, " and is packed"));
            PackPlayerI(seat);
        }
    }
    // The turn moves on from OnSideShowEnd, after the answer and any comparison.
    if (move == TurnGiveWay::SIDE_SHOW) return;
    // A show that was not fully paid does not reach the comparison; the seat has been packed and
    // play goes on.
    if (move == TurnGiveWay::SHOW && !shortPaid) {
        mGameManager->DeclareWinner();
        return;
    }
    if (!mGameManager->IsGameOver()) MakeNextPlayerGiveTurn();
}

// If the seat is still in, the turn goes to the one after it. If it has left, its old position
// already holds the next seat: with 4 seats, a pack at position 1 leaves the next player at 1,
// while a pack at 3 leaves 3 seats and wraps to 0.
void GameLoop::MakeNextPlayerGiveTurn() {
    const auto& playing = mGameManager->mPlayingPlayers;
    if (playing.empty()) return;
    const int n = static_cast<int>(playing.size());
    const int now = _currTurnGivingPlayer ? PositionOf(_currTurnGivingPlayer->mPlayerIndex) : -1;
    // A seat that has left lets the next one move up into its place.
    const int next = now >= 0 ? (now + 1) % n : (_actingPosition >= n ? 0 : _actingPosition);
    _currPlayerSeqIndex = next;
    MakePlayerGiveTurn();
}

void GameLoop::PackPlayerI(int playerIndex) {
    const int at = PositionOf(playerIndex);
    if (at < 0) {
        Log::Info(Cat("__PackPlayerI: Player ", playerIndex, " could not be found to fold!"));
        return;
    }
    auto& playing = mGameManager->mPlayingPlayers;
    PlayerAndAI* s = playing[static_cast<std::size_t>(at)];
    // The seat is told before it is removed from the list. The entry is only erased there, so
    // pointers to the seat stay usable.
    s->OnPlayerPack();
    playing.erase(playing.begin() + at);
}

// Takes a seat number but returns a position: the seat after it, wrapping at the end, or -1 if the
// asker is no longer playing.
int GameLoop::GetPlayerSideShowPlayerIndex(int playerIndex) const {
    const int at = PositionOf(playerIndex);
    const int n = static_cast<int>(mGameManager->mPlayingPlayers.size());
    if (at < 0 || n == 0) return -1;
    return (at + 1) % n;
}

void GameLoop::InitSideShow(int player1Index, int player2Index) {
    PlayerAndAI* p1 = mGameManager->SeatOf(player1Index);
    PlayerAndAI* p2 = mGameManager->SeatOf(player2Index);
    if (!p1 || !p2) return;
    _sideShowRunning = true;
    Announce(Cat(p1->GetPlayerName(), " requested a side show with ", p2->GetPlayerName()));
    // Takes a new token from the same counter as the turns, so the partner's answer counts once
    // and only while this question is open.
    const int token = ++_requestToken;
    engine::Handle<GameLoop> self(this);
    p2->OnSideShowChallenged(player1Index, [self, token, player1Index, player2Index](bool yes) {
        if (!self || token != self->_requestToken) return;
        ++self->_requestToken;
        if (!yes) {
            if (PlayerAndAI* partner = self->mGameManager->SeatOf(player2Index))
                Announce(Cat(partner->GetPlayerName(), " denied the side show"));
            // A refusal packs nobody; the turn simply passes on.
            self->OnSideShowEnd(player1Index, player2Index);
            return;
        }
        self->DoSideShow(player1Index, player2Index);
    });
}

void GameLoop::DoSideShow(int player1Index, int player2Index) {
    // The other hand is shown only when the human takes part. Between two other seats the cards
    // stay hidden.
    if (player1Index == 0 || player2Index == 0) {
        if (PlayerAndAI* other =
                mGameManager->SeatOf(player1Index == 0 ? player2Index : player1Index))
            other->ShowCards(mSideShowDur);
    }
    engine::Handle<GameLoop> self(this);
    tw::DelayedCall(mSideShowDur, [self, player1Index, player2Index] {
        if (!self) return;
        GameManager* gm = self->mGameManager;
        // Anything but a better hand for the asker packs the asker, so an equal result goes
        // against him if it is reported as not better.
        const bool better = gm->DoesPlayer1HaveBetterCards(player1Index, player2Index);
        const int loser = better ? player2Index : player1Index;
        const int winner = better ? player1Index : player2Index;
        if (winner == 0) Commons::PlaySharedClip(&Commons::AudioClipsHolder::mHandWinAudioClip);
        self->PackPlayerI(loser);
        if (PlayerAndAI* w = gm->SeatOf(winner))
            Announce(Cat(w->GetPlayerName(), " won the side show!"));
        // Leaves a short pause after the result before the turn indicators are cleared and play
        // resumes.
        tw::DelayedCall(0.35f, [self, player1Index, player2Index] {
            if (self) self->OnSideShowEnd(player1Index, player2Index);
        })->SetLink(*self);
    })->SetLink(*this);
}

// Both ways out of a side show, refused or fought, end here. Packing the loser may have finished
// the match, so the next turn is given only if it has not.
void GameLoop::OnSideShowEnd(int player1Index, int player2Index) {
    _sideShowRunning = false;
    if (PlayerAndAI* p1 = mGameManager->SeatOf(player1Index))
        p1->ToggleTurnIndication(false, false);
    if (PlayerAndAI* p2 = mGameManager->SeatOf(player2Index))
        p2->ToggleTurnIndication(false, false);
    if (!mGameManager->IsGameOver()) MakeNextPlayerGiveTurn();
}

}  // namespace TeenPatti
