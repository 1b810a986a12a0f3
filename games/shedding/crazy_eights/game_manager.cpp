/*
 * Seats the match's players, then carries each round from a new deck to the first turn through a
 * chain of callbacks. Two flags decide whether InitiateRound may open a round: EndRound clears the
 * running flag and works out the match-over flag from the new totals. EndRound must read the hands
 * before ResetAllData, because the reset empties them.
 */
#include "games/shedding/crazy_eights/game_manager.h"

#include <algorithm>

#include "engine/log.h"
#include "games/shedding/crazy_eights/cards_manager.h"
#include "games/shedding/crazy_eights/game_loop.h"
#include "games/shedding/crazy_eights/player_and_ai.h"
#include "games/shedding/crazy_eights/rules/crazy_eights_rules.h"
#include "games/shedding/crazy_eights/scoreboard_manager.h"
#include "shell/services/autoplay.h"
#include "shell/table/seat_list.h"

namespace CrazyEights {
namespace {

std::string Joined(const std::vector<int>& v) {
    std::string out;
    for (std::size_t i = 0; i < v.size(); ++i) out += (i ? "," : "") + std::to_string(v[i]);
    return out;
}

}  // namespace

PlayerAndAI* GameManager::Seat(int seat) const {
    return Commons::SeatAt(mAllPlayers, seat);
}

void GameManager::Start() {
    SetPlayingPlayers();
    InitiateRound();
}

void GameManager::SetPlayingPlayers() {
    // A forced count outside the allowed range is passed over and one is drawn instead; with the
    // default bounds of 2 and 5 the draw gives 2, 3 or 4.
    const int count = ForcedSeatCount >= kMinSeats && ForcedSeatCount <= kMaxSeats
                          ? ForcedSeatCount
                          : _random.Next(mMinPlaying, mMaxPlaying);
    const int n = std::min(count, static_cast<int>(mAllPlayers.size()));
    // PlayingPlayers is the front part of mAllPlayers, so a seat number means the same player in
    // both lists.
    PlayingPlayers.assign(mAllPlayers.begin(), mAllPlayers.begin() + n);
    if (Commons::GameOverPvpDataHolder* holder = mGameOverPvpDataHolder.get()) {
        holder->mPlayerProfiles.clear();
        for (PlayerAndAI* seat : PlayingPlayers)
            holder->mPlayerProfiles.push_back(seat->mPlayerProfile);
    }
    for (std::size_t i = static_cast<std::size_t>(n); i < mAllPlayers.size(); ++i) {
        mAllPlayers[i]->gameObject().SetActive(false);
    }
    if (mArrangeSeats) mArrangeSeats(n);
    engine::Log::Info(engine::Cat("__SetPlayingPlayers: ", n, " players"));
}

void GameManager::InitiateRound() {
    // A call during a running round or after the match is decided must not start another deal or
    // raise the round count.
    if (_isRoundRunning || _isMatchOver || !mCardsManager) return;
    _isRoundRunning = true;
    ++_roundCount;
    engine::Log::Info(engine::Cat("__InitiateRound: round ", _roundCount));
    // A step may finish after this object has gone, so every callback tests the handle before it
    // touches a member.
    engine::Handle<GameManager> self(this);
    mCardsManager->InitiateDeck([self] {
        if (!self) return;
        self->mCardsManager->ShuffleDeck([self] {
            if (!self) return;
            self->mCardsManager->DistributeInitialPlayerCards([self] {
                if (!self) return;
                self->mCardsManager->DeclareFirstFaceUpCard([self] {
                    if (self && self->mGameLoop) self->mGameLoop->InitiateGameplay();
                });
            });
        });
    });
}

// A seat number that finds no player gives false, so a missing seat cannot end the round.
bool GameManager::IsRoundOver(int playerIndex) const {
    const PlayerAndAI* seat = Seat(playerIndex);
    return seat && seat->CardCount() == 0;
}

int GameManager::GetGameEndScoreCount() const {
    return GameEndScore(PlayingCount());
}

void GameManager::EndRound() {
    std::vector<int> hands;
    for (const PlayerAndAI* seat : PlayingPlayers) hands.push_back(seat->GetTotalScoreCount());
    if (onRoundEnd) onRoundEnd(*this, hands);
    for (std::size_t i = 0; i < hands.size(); ++i) {
        // The totals start empty: the first round appends an entry for each seat and later rounds
        // add to it. Totals of 12 and 5 with hands worth 0 and 30 become 12 and 35.
        if (i < _playerIScoreCount.size()) {
            _playerIScoreCount[i] += hands[i];
        } else {
            _playerIScoreCount.push_back(hands[i]);
        }
    }
    engine::Log::Info(
        engine::Cat("__EndRound: round ", _roundCount, " totals ", Joined(_playerIScoreCount)));
    _isRoundRunning = false;
    _isMatchOver = IsMatchOver(_playerIScoreCount, PlayingCount());
    if (_isMatchOver) {
        // Counted before the result is logged, so the match number in that line includes this
        // match.
        Commons::MatchTally<GameManager>::Add();
        const std::vector<int> rank = Ranking(_playerIScoreCount);
        std::vector<double> scores(_playerIScoreCount.begin(), _playerIScoreCount.end());
        Commons::LogMatchResult("CrazyEights", MatchCount(), engine::Cat("seat", rank.front()),
                                scores);
    }
    if (mScoreboardManager) mScoreboardManager->ShowScoreboard(_playerIScoreCount);
    ResetAllData();
}

void GameManager::ResetAllData() {
    for (PlayerAndAI* seat : PlayingPlayers) seat->OnRoundEnd();
    if (mCardsManager) mCardsManager->OnRoundEnd();
    if (mGameLoop) mGameLoop->OnRoundEnd();
}

}  // namespace CrazyEights
