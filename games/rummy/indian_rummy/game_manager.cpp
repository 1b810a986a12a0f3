/*
 * Runs one game from seating to result. Start fixes how many seats play, shows or hides them and
 * builds the turn order, then starts the board. InitTradeSequence gives the first turn, and from
 * there MakePlayerTrade and MakeNextPlayerTrade lead to each other through the callback a seat
 * calls when it has finished. _gameStatus starts at PLAYING, and once it has left that value no
 * further turn is given. GameOver tells the seats that the game is ending before it reads their
 * scores and reports the winner.
 */
#include "games/rummy/indian_rummy/game_manager.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/log.h"
#include "engine/random.h"
#include "games/rummy/indian_rummy/board_cards_manager.h"
#include "games/rummy/indian_rummy/player_and_ai.h"
#include "games/rummy/indian_rummy/rules/deck_rules.h"
#include "games/rummy/indian_rummy/ui_manager.h"
#include "shell/services/autoplay.h"

namespace IndianRummy {
namespace {

// A function-local static, so a forced count outlives the scene and holds for later games until it
// is set again; 0 means none.
int& ForcedCount() {
    static int count = 0;
    return count;
}

// An autoplay run may fix the seat count from outside: CARDROOM_INDIAN_RUMMY_SEATS=2, 3 or 4.
int SeatCountFromEnvironment() {
    const char* text = std::getenv("CARDROOM_INDIAN_RUMMY_SEATS");
    if (!text) return 0;
    const int n = std::atoi(text);
    // An unset variable gives 0 silently, but a set one outside the range is logged: "abc" reads
    // as 0 through atoi and ends at the error below.
    if (n >= 2 && n <= kMaxSeats) return n;
    engine::Log::Error(engine::Cat("__SetPlayerCount: CARDROOM_INDIAN_RUMMY_SEATS = ", text,
                                   " is not 2, 3 or 4; the count is drawn"));
    return 0;
}

}  // namespace

void GameManager::SetForcedPlayerCount(int count) {
    // A count out of range clears the setting: 1 is stored as 0, and the draw decides again.
    ForcedCount() = count >= 2 && count <= kMaxSeats ? count : 0;
}

int GameManager::ForcedPlayerCount() {
    return ForcedCount();
}

void GameManager::Start() {
    // Seats come first, so that the board starts with mPlayerScripts filled and the seats placed.
    SetPlayerCount();
    if (mBoardCardsManager) mBoardCardsManager->StartTable();
}

void GameManager::SetPlayerCount() {
    // Drawn even when the count is overridden below, so a forced game uses up the same random
    // number here as a drawn one.
    const int r = engine::Random::Range(1, 101);
    int n = SeatCountFor(r);
    if (ForcedCount() > 0) {
        n = ForcedCount();
    } else if (Commons::AutoplaySeat::IsOn()) {
        if (const int fixed = SeatCountFromEnvironment()) n = fixed;
    }
    // Keeps begin() + n inside the vector: a draw of 4 with three scripts wired seats 3.
    n = std::min<int>(n, static_cast<int>(mAllPlayerScripts.size()));
    mPlayerScripts.assign(mAllPlayerScripts.begin(), mAllPlayerScripts.begin() + n);
    for (std::size_t i = 0; i < mAllPlayerScripts.size(); ++i) {
        mAllPlayerScripts[i]->gameObject().SetActive(static_cast<int>(i) < n);
        if (Commons::PlayerProfile* p = mAllPlayerScripts[i]->mPlayerProfile.get())
            p->gameObject().SetActive(static_cast<int>(i) < n);
    }
    if (onSeatsChosen) onSeatsChosen(n);
    engine::Log::Info(engine::Cat("__SetPlayerCount: playerCount = ", n));
    engine::Log::Info(
        engine::Cat("__SetPlayerCount: mPlayerScripts len = ", mPlayerScripts.size()));
    // The order starts at the dealer and wraps round: three seats with _dealerIndex 1 give 1, 2,
    // 0.
    _tradeSequence.clear();
    for (int i = 0, seat = _dealerIndex; i < n; ++i, seat = (seat + 1) % n)
        _tradeSequence.push_back(seat);
}

void GameManager::InitTradeSequence() {
    // A second call must not give another first turn, or two chains of turns would run side by
    // side.
    if (_isTradeStarted) return;
    engine::Log::Info("__InitTradeSequence: ");
    _isTradeStarted = true;
    _currTraderIndex = 0;
    if (!_tradeSequence.empty()) MakePlayerTrade(_tradeSequence.front());
}

void GameManager::MakePlayerTrade(int seatIndex) {
    engine::Log::Info(engine::Cat("__MakePlayerTrade: Make Player ", seatIndex, " Trade"));
    if (_gameStatus != GameStatus::PLAYING) return;
    if (seatIndex < 0 || seatIndex >= playerCount()) return;
    if (onTurnStart) onTurnStart(*this, seatIndex);
    // The seat may finish after this manager is gone, so the callback holds a handle it can test
    // instead of a bare this.
    engine::Handle<GameManager> self(this);
    // Each turn's callback counts once, however often a seat calls it.
    auto called = std::make_shared<bool>(false);
    mPlayerScripts[static_cast<std::size_t>(seatIndex)]->TradeCard([self, called] {
        if (!self || *called) return;
        *called = true;
        self->MakeNextPlayerTrade();
    });
}

void GameManager::MakeNextPlayerTrade() {
    // The hook runs before the status check, so the turn that ended the game is reported too, and
    // before the index moves, so CurrentSeat is still the seat that finished.
    if (onTurnEnd) onTurnEnd(*this, CurrentSeat());
    if (_gameStatus != GameStatus::PLAYING) return;
    if (mBoardCardsManager && mBoardCardsManager->IsHiddenDeckEmpty()) {
        CallForGameOver(-1);
        return;
    }
    // _currTraderIndex is a place in _tradeSequence, not a seat number: with the order 1, 2, 0,
    // index 2 is seat 0, and the next index, 0, is seat 1.
    _currTraderIndex = (_currTraderIndex + 1) % std::max(playerCount(), 1);
    MakePlayerTrade(CurrentSeat());
}

int GameManager::CurrentSeat() const {
    if (_tradeSequence.empty()) return 0;
    return _tradeSequence[static_cast<std::size_t>(_currTraderIndex) % _tradeSequence.size()];
}

void GameManager::CallForGameOver(int seatIndex) {
    engine::Log::Info(engine::Cat("__CallForGameOver: playerIndex = ", seatIndex));
    if (_gameStatus == GameStatus::GAME_OVER) return;
    if (_gameStatus == GameStatus::CALLED_FOR_GAME_OVER) {
        // Already called: only the human's own zero hand can still end it at once.
        if (seatIndex == 0) GameOver();
        return;
    }
    _gameStatus = GameStatus::CALLED_FOR_GAME_OVER;
    if (seatIndex == 0) {
        GameOver();
        return;
    }
    // After another seat's declaration or a stock-out the game stays called but not over; a later
    // GameOver call ends it.
    if (mUiManager) mUiManager->OnCalledForGameOver(seatIndex);
}

void GameManager::GameOver() {
    // A declaration and a stock-out close together, or a second press, end the game once.
    if (_gameStatus == GameStatus::GAME_OVER) return;
    engine::Log::Info("__GameOver: Game Over Called");
    // Set before the seats are told, so a GameOver call made from OnGameEnding returns at once.
    _gameStatus = GameStatus::GAME_OVER;
    for (PlayerAndAi* s : mPlayerScripts) s->OnGameEnding();
    const int winner = GetWinnerIndex();
    const int match = Commons::MatchTally<GameManager>::Add();
    std::vector<double> scores;
    for (const PlayerAndAi* s : mPlayerScripts) scores.push_back(s->mScore);
    Commons::LogMatchResult("IndianRummy", match, engine::Cat("seat", winner), scores);
    if (onGameOver) onGameOver(*this, winner);
    if (mUiManager) mUiManager->OnGameOver(winner);
}

int GameManager::GetWinnerIndex() const {
    std::vector<int> scores;
    for (const PlayerAndAi* s : mPlayerScripts) scores.push_back(s->mScore);
    return WinnerIndex(scores);
}

int GameManager::GetNextPlayerIndex(int seatIndex) const {
    return (seatIndex + 1) % std::max(playerCount(), 1);
}

}  // namespace IndianRummy
