/*
 * Runs the scoreboard as a chain of delayed steps. ShowScoreboard with the totals settles whether
 * the match is over, opens the panel and, after a pause, counts the labels up; the end of the
 * longest count leads to OrganizeScoreboardRankings, which moves the rows and stores the totals as
 * the start of the next count. Start has to come first, since it records the places the rows move
 * to. Delayed steps reach the board through a handle they check again, and _showing tells a
 * count's end whether a newer showing has replaced it.
 */
#include "games/trick/hearts/scoreboard_manager.h"

#include <algorithm>
#include <memory>

#include "engine/log.h"
#include "engine/sequence.h"
#include "engine/tweens.h"
#include "games/trick/hearts/game_manager.h"
#include "games/trick/hearts/ui_manager.h"
#include "shell/overlay/game_over_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/scene_handler.h"
#include "shell/table/table_autoplay.h"
#include "shell/table/table_leave.h"

namespace Hearts {
namespace {

void ShowObject(const engine::Handle<engine::SceneObject>& o, bool active) {
    if (engine::SceneObject* go = o.get()) go->SetActive(active);
}

}  // namespace

// A handle added to the class needs its line here too, or a clone's would go on naming the
// original's object.
void ScoreboardManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mPanelHolderTrans);
    map.Remap(mPlayerProfiles);
    map.Remap(mScoreboardPlayerProfiles);
    map.Remap(mPlayerIInfoHolderTrans);
    map.Remap(mPlayerIRankText);
    map.Remap(mPlayerScore);
    map.Remap(mNextRoundButtonGo);
    map.Remap(mHomeButtonGo);
    map.Remap(mPlayAgainButtonGo);
    map.Remap(mContinueGo);
    map.Remap(mWinnerText);
}

void ScoreboardManager::Start() {
    // The rows' places are read before anything moves them and become the rank places: entry 0 is
    // where the best seat's row will go. A missing row still adds an entry, so the later places
    // keep their index.
    for (const auto& row : mPlayerIInfoHolderTrans) {
        const engine::RectTransform* r = row.get();
        _rankingPositions.push_back(r ? r->anchoredPosition : engine::Vec2{0, 0});
    }
    for (const auto& label : mPlayerScore) {
        if (engine::Text* t = label.get()) t->text = "0";
    }
    ShowObject(mHomeButtonGo, false);
    ShowObject(mPlayAgainButtonGo, false);
    if (engine::Text* t = mWinnerText.get()) t->gameObject().SetActive(false);
}

void ScoreboardManager::ShowScoreboard(const SeatPoints& scoreList) {
    const SeatOrder ranking = Ranking(scoreList);
    const int winner = ranking.front();
    // _isGameOver is never cleared here, so OnGameEnd runs once however often the totals are
    // shown. It is set before ShowScoreboard(true), which would otherwise bring up the Next
    // button.
    if (!_isGameOver && IsMatchOver(scoreList)) {
        _isGameOver = true;
        engine::Log::Info(engine::Cat("__ShowScoreboard: Game over!, winner index = ", winner));
        OnGameEnd(winner);
    }
    ShowScoreboard(true);
    _isRanked = false;
    // The rank labels show once the rows are ranked again: until then they would name the old
    // places beside the new totals.
    for (const auto& rank : mPlayerIRankText) {
        if (engine::Text* t = rank.get()) t->gameObject().SetActive(false);
    }
    // Numbers this showing; a count-up that ends after a newer one has begun finds a different
    // number and leaves the rows alone.
    const int showing = ++_showing;
    int maxIncrease = 0;
    for (int s = 0; s < kSeatCount; ++s) {
        const auto at = static_cast<std::size_t>(s);
        // From 10, 20, 5, 0 to 16, 20, 25, 0 the increases are 6, 0, 20, 0, so the third seat's
        // count is the longest and sets when the rows move.
        maxIncrease = std::max(maxIncrease, scoreList[at] - _prevScoreCount[at]);
    }
    // The delayed steps capture this handle rather than the bare pointer, as the board may be gone
    // when they run.
    engine::Handle<ScoreboardManager> self(this);
    const bool gameOver = _isGameOver;
    Invoke(
        [self, scoreList, ranking, winner, gameOver, maxIncrease, showing] {
            ScoreboardManager* board = self.get();
            if (!board) return;
            engine::Log::Info(engine::Cat("__ShowScoreboard: _isGameOver = ", gameOver));
            engine::Log::Info(engine::Cat("__ShowScoreboard: minimumScore = ",
                                          scoreList[static_cast<std::size_t>(winner)]));
            engine::Log::Info(engine::Cat("__ShowScoreboard: winner index = ", winner));
            // The rows move once per showing: after the longest count-up.
            auto organized = std::make_shared<bool>(false);
            for (int seat : ranking) {
                const auto at = static_cast<std::size_t>(seat);
                const int increase = scoreList[at] - board->_prevScoreCount[at];
                engine::Text* label =
                    at < board->mPlayerScore.size() ? board->mPlayerScore[at].get() : nullptr;
                board->IncrementPlayerScores(
                    label, board->_prevScoreCount[at], scoreList[at],
                    [self, organized, increase, maxIncrease, scoreList, winner, gameOver, showing] {
                        ScoreboardManager* b = self.get();
                        // Seats can share the largest increase, such as two that took 13 each, or
                        // all four at 0. The flag is shared by the four callbacks, so only the
                        // first of them starts the move.
                        if (!b || *organized || increase != maxIncrease || showing != b->_showing)
                            return;
                        *organized = true;
                        b->Invoke(
                            [self, scoreList, winner, gameOver] {
                                if (ScoreboardManager* sb = self.get())
                                    sb->OrganizeScoreboardRankings(scoreList, winner, gameOver);
                            },
                            0.25f);
                    });
            }
        },
        0.55f);
}

void ScoreboardManager::ShowScoreboard(bool isRoundEnd) {
    // Copies what the table's seat widgets show now, up to the shorter of the two lists.
    for (std::size_t i = 0; i < mScoreboardPlayerProfiles.size() && i < mPlayerProfiles.size();
         ++i) {
        Commons::PlayerProfile* row = mScoreboardPlayerProfiles[i].get();
        const Commons::PlayerProfile* seat = mPlayerProfiles[i].get();
        if (row && seat) row->SetProfile(seat->GetProfileUIData(), false);
    }
    engine::Log::Info("__ShowScoreboard: ");
    engine::Log::Info(engine::Cat("__ShowScoreboard: _isGameOver = ", _isGameOver));
    // At a round's end Next shows, at other times Continue. After the match neither is touched, so
    // the buttons OnGameEnd chose stay.
    if (!_isGameOver) {
        ShowObject(mNextRoundButtonGo, isRoundEnd);
        ShowObject(mContinueGo, !isRoundEnd);
    }
    _isShown = true;
    if (mUIManager) {
        if (engine::RectTransform* panel = mPanelHolderTrans.get())
            mUIManager->ShowPanel(*panel, 0);
    }
}

void ScoreboardManager::IncrementPlayerScores(engine::Text* scoreText, int prevScoreCount,
                                              int currScoreCount, std::function<void()> callback) {
    engine::Log::Info(engine::Cat("__IncrementPlayerScores: prev score count = ", prevScoreCount));
    engine::Log::Info(engine::Cat("__IncrementPlayerScores: curr score count = ", currScoreCount));
    // With nothing to count, the total is written and the callback runs before this method
    // returns, so a seat that took no points still reports its end. A missing label skips only the
    // writing.
    if (currScoreCount <= prevScoreCount) {
        if (scoreText) scoreText->text = std::to_string(currScoreCount);
        if (callback) callback();
        return;
    }
    engine::Handle<engine::Text> label(scoreText);
    engine::SequencePtr seq = engine::tw::Seq();
    // From 0 to 3 the numbers 1, 2 and 3 appear at 0, 0.065 and 0.13 s; the first shows at once
    // because of the - 1.
    for (int v = prevScoreCount + 1; v <= currScoreCount; ++v) {
        seq->InsertCallback(0.065f * static_cast<float>(v - prevScoreCount - 1), [label, v] {
            if (engine::Text* t = label.get()) t->text = std::to_string(v);
        });
    }
    seq->AppendCallback([callback] {
        if (callback) callback();
    });
    seq->SetLink(*this);
}

// Works with two indexes: the seat picks the row and labels, the place picks the position. Totals
// of 30, 12, 45, 12 rank as 1, 3, 0, 2, so seat 1's row moves to place 0 and is labelled "01.".
void ScoreboardManager::OrganizeScoreboardRankings(const SeatPoints& scoreList, int winnerIndex,
                                                   bool isGameOver) {
    const SeatOrder ranking = Ranking(scoreList);
    for (int place = 0; place < kSeatCount; ++place) {
        const int seat = ranking[static_cast<std::size_t>(place)];
        const auto at = static_cast<std::size_t>(seat);
        engine::Log::Info(
            engine::Cat("__ShowScoreboard: Rank number ", place, " : ", seat, " ", scoreList[at]));
        if (at < mPlayerIInfoHolderTrans.size() &&
            static_cast<std::size_t>(place) < _rankingPositions.size()) {
            if (engine::RectTransform* row = mPlayerIInfoHolderTrans[at].get()) {
                // A move left from an earlier showing is ended first, so that two don't pull the
                // row to different places.
                engine::tw::Kill(row);
                engine::tw::AnchorPos(*row, _rankingPositions[static_cast<std::size_t>(place)],
                                      mScoreBoardMoveDur);
            }
        }
        if (at < mPlayerIRankText.size()) {
            if (engine::Text* t = mPlayerIRankText[at].get()) {
                t->text = RankLabel(place + 1);
                t->gameObject().SetActive(true);
            }
        }
    }
    // Stored only after the count-up: the delayed step in ShowScoreboard reads the old totals, and
    // storing the new ones sooner would turn its increases into 0.
    _prevScoreCount = scoreList;
    ++_rankingsOrganized;
    engine::Handle<ScoreboardManager> self(this);
    Invoke(
        [self] {
            if (ScoreboardManager* b = self.get()) b->_isRanked = true;
        },
        mScoreBoardMoveDur);
    // By default autoplay is asked after 0.4 + 1.5 = 1.9 s, the row move and the reading time
    // together.
    Commons::AskAutoplayAfter(*this, mScoreBoardMoveDur + mAutoplayReadWait);
    Commons::GameOverManager* over = Commons::GameOverManager::Instance.get();
    // The count goes up only when the manager exists, so the hook runs at most once, yet a showing
    // without a manager doesn't use up that one call. Seat 0 is the player, hence the test for a
    // win.
    if (isGameOver && over && _gameOverHookCalls == 0) {
        ++_gameOverHookCalls;
        over->OnGameOver(winnerIndex == 0, true, true, true);
    }
}

void ScoreboardManager::OnGameEnd(int gameWinnerIndex) {
    if (engine::Text* t = mWinnerText.get()) {
        // A negative index becomes a huge unsigned number and fails the size check below, so it
        // ends in "Match over", as a seat without a profile does.
        const auto at = static_cast<std::size_t>(gameWinnerIndex);
        const Commons::PlayerProfile* seat =
            at < mPlayerProfiles.size() ? mPlayerProfiles[at].get() : nullptr;
        t->text = gameWinnerIndex == 0 ? std::string("You win the match!")
                  : seat               ? seat->GetPlayerName() + " wins the match"
                                       : std::string("Match over");
        t->gameObject().SetActive(true);
    }
    ShowObject(mNextRoundButtonGo, false);
    ShowObject(mContinueGo, false);
    ShowObject(mHomeButtonGo, true);
    ShowObject(mPlayAgainButtonGo, true);
}

void ScoreboardManager::OnNextRoundClick() {
    // Clearing _isShown makes a second press during the slide-out do nothing, so one showing can't
    // start two rounds. Once the match is over the button has no effect.
    if (!_isShown || _isGameOver) return;
    _isShown = false;
    if (engine::RectTransform* panel = mPanelHolderTrans.get(); panel && mUIManager) {
        mUIManager->HidePanel(*panel, 0.45f);
    }
    // The round is reset only if it has ended; a board opened in the middle of one just closes.
    if (mGameManager && mGameManager->isRoundOver) mGameManager->ResetRound();
}

// Both exits hand LeaveTable the same _isLeaving; only the second argument tells playing again
// (true) from going home (false).
void ScoreboardManager::PlayAgainClick() {
    Commons::LeaveTable(_isLeaving, true);
}

void ScoreboardManager::HomeClick() {
    Commons::LeaveTable(_isLeaving, false);
}

}  // namespace Hearts
