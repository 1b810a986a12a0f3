/*
 * Runs a round as a chain of callbacks: InitRound resets the state and has the board deal,
 * OnCardDistributionComplete turns the up-card, and then a seat's TradeCard calls back into the
 * next turn until RoundOver scores the hands. The scoreboard then waits for Continue, which leads
 * through RestartRound back to InitRound. Callbacks that may arrive late carry a token of _round
 * and do nothing once it has been advanced, which happens on a new round, on Continue, on leaving
 * and on destruction. _gameStatus is the second gate: the turn chain stops as soon as it is not
 * PLAYING.
 */
#include "games/rummy/gin_rummy/game_manager.h"

#include "engine/log.h"
#include "games/rummy/gin_rummy/board_cards_manager.h"
#include "games/rummy/gin_rummy/player.h"
#include "games/rummy/gin_rummy/player_and_ai.h"
#include "games/rummy/gin_rummy/timer_manager.h"
#include "games/rummy/gin_rummy/ui_manager.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/overlay/game_over_manager.h"
#include "shell/overlay/match_result.h"
#include "shell/services/autoplay.h"
#include "shell/services/scene_handler.h"
#include "shell/table/seat_list.h"
#include "shell/table/table_leave.h"

namespace GinRummy {
namespace {

// The count lives outside the component, so a new GameManager goes on from the old number. It is
// returned by reference, so the increment in ShowScoreboard and the reset write the same int.
int& MatchCount() {
    static int count = 0;
    return count;
}

// The result is seen from seat 0: WIN means seat 0 won. NONE means that the match goes on, and
// ShowScoreboard picks its buttons by that.
Commons::MatchResult ToMatchResult(MatchOutcome outcome) {
    switch (outcome) {
        case MatchOutcome::WIN:
            return Commons::MatchResult::WIN;
        case MatchOutcome::LOSE:
            return Commons::MatchResult::LOSE;
        case MatchOutcome::DRAW:
            return Commons::MatchResult::DRAW;
        default:
            return Commons::MatchResult::NONE;
    }
}

void SetActive(const engine::Handle<engine::SceneObject>& o, bool active) {
    if (engine::SceneObject* go = o.get()) go->SetActive(active);
}

}  // namespace

int AutoplayMatchCount() {
    return MatchCount();
}

void ResetAutoplayMatchCount() {
    MatchCount() = 0;
}

void GameManager::Awake() {
    instance = this;
}

// mPlayerScripts is empty until the copy here, and Seat, the turn order and the restart loop work
// on it, so it is filled before InitRound runs.
void GameManager::Start() {
    _dealerIndex = 0;
    mPlayerScripts = mAllPlayerScripts;
    mGameOverPointCount = kGameOverPointCount;
    if (mUiManager) mUiManager->SetGameData();
    InitRound();
}

void GameManager::OnDestroy() {
    // Cleared only while it still points here: if another manager has registered itself in the
    // meantime, its entry stays.
    if (instance.get() == this) instance = nullptr;
    // Callbacks still on their way hold a raw this; making their tokens stale keeps them from
    // using it after destruction.
    _round.Advance();
}

PlayerAndAi* GameManager::Seat(int seat) const {
    return Commons::SeatAt(mPlayerScripts, seat);
}

// Null when seat 0 is empty or holds something other than a Player, so callers test the result.
Player* GameManager::Human() const {
    return dynamic_cast<Player*>(Seat(0));
}

void GameManager::RoundLater(engine::Component& owner, float delay, std::function<void()> fn) {
    // Taken now and not when the delay ends: if _round is advanced in between, the token no longer
    // matches and fn is skipped.
    const engine::GenerationToken token = _round.Token();
    owner.Invoke(
        [token, fn = std::move(fn)] {
            if (token.IsCurrent()) fn();
        },
        delay);
}

void GameManager::InitRound() {
    // Comes first, so that calls left from the last round go stale and the tokens taken from here
    // on belong to the new one.
    _round.Advance();
    _gameStatus = GameStatus::PLAYING;
    _isRoundOverCalled = false;
    mRoundOverCallPlayerIndex = -1;
    SetTradeSequence();
    mRoundCount += 1;
    engine::Log::Info(engine::Cat("__InitRound: round ", mRoundCount));
    // The deal starts last, once the status, the round-over flag and the turn order are reset,
    // because the turns that follow it read them.
    if (mBoardCardsManager) mBoardCardsManager->SetCards();
}

// Lists the seats in playing order from the dealer: dealer 0 and two seats give {0, 1}.
// InitTradeSequence takes its first entry as the opening seat.
void GameManager::SetTradeSequence() {
    _tradeSequence.clear();
    int seat = _dealerIndex;
    for (std::size_t i = 0; i < mPlayerScripts.size(); ++i) {
        _tradeSequence.push_back(seat);
        seat = GetNextPlayerIndex(seat);
    }
}

int GameManager::GetNextPlayerIndex(int seat) const {
    const int n = static_cast<int>(mPlayerScripts.size());
    // Wraps round, so with two seats 0 goes to 1 and 1 back to 0; the test for zero seats avoids a
    // division by zero.
    return n == 0 ? 0 : (seat + 1) % n;
}

void GameManager::OnCardDistributionComplete() {
    if (!mBoardCardsManager) return;
    // The first turn waits until the up-card is reported as laid; if the round was dropped by
    // then, no turn starts.
    const engine::GenerationToken token = _round.Token();
    mBoardCardsManager->DeclareDiscardedCard([this, token] {
        if (token.IsCurrent()) InitTradeSequence();
    });
}

void GameManager::InitTradeSequence() {
    _currTraderIndex = 0;
    if (_tradeSequence.empty()) return;
    MakePlayerTrade(_tradeSequence.front());
    if (mTimerManager) mTimerManager->DoTimer(_currTraderIndex == 0);
}

void GameManager::MakePlayerTrade(int seat) {
    if (_gameStatus != GameStatus::PLAYING) return;
    PlayerAndAi* s = Seat(seat);
    if (!s) return;
    engine::Log::Info(engine::Cat("__MakePlayerTrade: Make Player ", seat, " Trade"));
    const engine::GenerationToken token = _round.Token();
    // The seat calls back when its turn is done, and the next turn begins only after the timer has
    // been reset. Both steps can finish late, so the token is checked in both.
    s->TradeCard([this, token] {
        if (!token.IsCurrent()) return;
        if (mTimerManager) {
            mTimerManager->ResetTimer([this, token] {
                if (token.IsCurrent()) MakeNextPlayerTrade();
            });
        } else {
            MakeNextPlayerTrade();
        }
    });
}

void GameManager::MakeNextPlayerTrade() {
    // A knock or gin during the turn has already changed the status, so the chain ends here and no
    // further seat is asked.
    if (_gameStatus != GameStatus::PLAYING) return;
    if (onTurnEnd) onTurnEnd(*this);
    // Looked at between turns: if the last turn emptied the stock, the other seat gets no turn and
    // the round is a draw with caller -1.
    if (!mBoardCardsManager || mBoardCardsManager->IsHiddenDeckEmpty()) {
        RoundOver(RoundOverType::DRAW, -1);
        return;
    }
    _currTraderIndex = GetNextPlayerIndex(_currTraderIndex);
    MakePlayerTrade(_currTraderIndex);
    if (mTimerManager) mTimerManager->DoTimer(_currTraderIndex == 0);
}

// Stops the turns while the knock or gin is played out. RoundOver can still run afterwards because
// it tests _isRoundOverCalled and not the status, which is ROUND_OVER by then.
void GameManager::OnKnockOrGinCall() {
    _gameStatus = GameStatus::ROUND_OVER;
}

void GameManager::RoundOver(RoundOverType roundOverType, int gameOverCallPlayerIndex) {
    // A round ends once, however many calls reach here.
    if (_isRoundOverCalled) return;
    _isRoundOverCalled = true;
    engine::Log::Info("__RoundOver: Round Over Called");
    _gameStatus = GameStatus::ROUND_OVER;
    mRoundOverType = roundOverType;
    mRoundOverCallPlayerIndex = gameOverCallPlayerIndex;
    // Done before the deadwood is read below, so that a count changed by laying down the hand goes
    // into the score.
    if (Player* human = Human()) human->LayDownForRoundEnd(gameOverCallPlayerIndex == 0);
    const PlayerAndAi* s0 = Seat(0);
    const PlayerAndAi* s1 = Seat(1);
    const std::array<int, 2> deadwood{s0 ? s0->mDeadWoodCount : 0, s1 ? s1->mDeadWoodCount : 0};
    mRoundPoints = ScoreRound(roundOverType, gameOverCallPlayerIndex, deadwood);
    mRoundWinnerPlayerIndex = mRoundPoints.winner;
    (mRoundWinnerPlayerIndex == 0 ? _clientRoundWinCount : _aiRoundWinCount) += 1;
    engine::Log::Info(engine::Cat(
        "__RoundOver: type = ", RoundOverTypeName(roundOverType),
        ", caller = ", gameOverCallPlayerIndex, ", deadwood = ", deadwood[0], "/", deadwood[1],
        ", winner = ", mRoundWinnerPlayerIndex, ", points = ", mRoundPoints.total()));
    // The hook runs after scoring and before the board opens, so it sees the final winner and
    // points.
    if (onRoundOver) onRoundOver(*this);
    if (Commons::Utilities::EmojiManager* e = Commons::Utilities::EmojiManager::Instance.get()) {
        e->ShowEmojiForLosingPlayer(static_cast<int>(mPlayerScripts.size()),
                                    mRoundWinnerPlayerIndex, 100);
        e->ShowEmojiForWinningPlayer(mRoundWinnerPlayerIndex, 100);
    }
    if (!mUiManager) {
        ShowScoreboard();
        return;
    }
    const engine::GenerationToken token = _round.Token();
    // Hiding the table, moving the cards and opening the scoreboard run one after the other. The
    // player can leave during either animation, so both callbacks check the token first.
    mUiManager->HideAllBoardElements([this, token] {
        if (!token.IsCurrent()) return;
        mUiManager->MoveCardsToBoard([this, token] {
            if (!token.IsCurrent()) return;
            mUiManager->HideRoundEnd();
            ShowScoreboard();
        });
    });
}

void GameManager::ShowScoreboard() {
    const int p0 = Seat(0) ? Seat(0)->mPointCount : 0;
    const int p1 = Seat(1) ? Seat(1)->mPointCount : 0;
    engine::Log::Info(engine::Cat("__ShowScoreboard: mAllPlayerScripts[0].mPointCount = ", p0,
                                  ", mAllPlayerScripts[1].mPointCount = ", p1));
    const Commons::MatchResult result = ToMatchResult(MatchCheck(p0, p1, mGameOverPointCount));
    const bool isOver = result != Commons::MatchResult::NONE;
    if (mGameOverPvpDataHolder) {
        mGameOverPvpDataHolder->mPlayerIScore = {static_cast<float>(p0), static_cast<float>(p1)};
        const std::array<int, 2> rank = RankOrder(p0, p1);
        mGameOverPvpDataHolder->mRankIPlayerIndex = {rank[0], rank[1]};
    }
    SetActive(mContinueButtonGo, !isOver);
    SetActive(mLobbyButtonGo, isOver);
    SetActive(mPlayAgainButtonGo, isOver);
    // The flag stays set for the life of this manager, so a finished match is counted and logged
    // once even if the scoreboard is shown again.
    if (isOver && !_isMatchLogged) {
        _isMatchLogged = true;
        MatchCount() += 1;
        const char* winner = result == Commons::MatchResult::WIN    ? "seat0"
                             : result == Commons::MatchResult::LOSE ? "seat1"
                                                                    : "draw";
        Commons::LogMatchResult("GinRummy", MatchCount(), winner,
                                {static_cast<double>(p0), static_cast<double>(p1)});
        if (Commons::GameOverManager* g = Commons::GameOverManager::Instance.get())
            g->OnGameOver(result == Commons::MatchResult::WIN, true, false, true);
    }
    if (Commons::HelperScene::ScoreboardManager* board = mScoreboardManager.get()) {
        if (mGameOverPvpDataHolder) board->ShowPanel(*mGameOverPvpDataHolder, result);
    }
    // OnContinueButtonClick refuses presses until this is set.
    _isScoreboardShown = true;
    // The human seat is asked once the board has been on show for a while.
    if (Commons::AutoplaySeat::IsOn()) {
        // Goes through RoundLater, so a Continue or Lobby press during the wait advances _round
        // and the automatic press is dropped.
        RoundLater(*this, mAutoplayScoreboardWait, [] {
            if (Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get())
                seat->OnHumanTurn();
        });
    }
}

bool GameManager::IsMatchOver() const {
    const int p0 = Seat(0) ? Seat(0)->mPointCount : 0;
    const int p1 = Seat(1) ? Seat(1)->mPointCount : 0;
    return MatchCheck(p0, p1, mGameOverPointCount) != MatchOutcome::NONE;
}

void GameManager::OnContinueButtonClick() {
    // A second press finds the board on its way out.
    if (_isLeaving || !_isScoreboardShown || _gameStatus != GameStatus::ROUND_OVER) return;
    // The match is over: only Lobby and Play Again go on from here.
    if (IsMatchOver()) return;
    _isScoreboardShown = false;
    // Drops a pending autoplay press. The token below must be taken after this line, or the
    // restart would be stale from the start.
    _round.Advance();
    const engine::GenerationToken token = _round.Token();
    auto restart = [this, token] {
        // The check is needed although RoundLater has its own: RoundLater takes a fresh token when
        // called, so a restart arriving after LeaveTable would otherwise count as current.
        if (token.IsCurrent()) RoundLater(*this, 0.1f, [this] { RestartRound(); });
    };
    if (Commons::HelperScene::ScoreboardManager* board = mScoreboardManager.get()) {
        board->HidePanel(restart);
    } else {
        restart();
    }
}

// The seats and the board are told of the restart before InitRound, which deals the new cards. The
// seat pointers are used unchecked, so mPlayerScripts must hold no null.
void GameManager::RestartRound() {
    for (PlayerAndAi* s : mPlayerScripts) s->OnRoundRestart();
    if (mUiManager) mUiManager->ShowAllBoardElements();
    if (mBoardCardsManager) mBoardCardsManager->OnRoundRestart();
    InitRound();
}

void GameManager::OnLobbyButtonClick() {
    LeaveTable(false);
}

void GameManager::OnPlayAgainButtonClick() {
    LeaveTable(true);
}

void GameManager::LeaveTable(bool playAgain) {
    // Without a scene handler this returns before touching any state, so the scoreboard stays
    // usable.
    if (!Commons::SceneHandler::mInstance || _isLeaving) return;
    // The round's timers stop here, before the scene change starts.
    _isScoreboardShown = false;
    _round.Advance();
    Commons::LeaveTable(_isLeaving, playAgain);
}

}  // namespace GinRummy
