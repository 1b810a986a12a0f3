/*
 * Fills the shared scoreboard's data holder, chooses which of the four buttons show, and turns
 * their presses into the next step of the match. ShowScoreboard and the table's scoreboard button
 * both end in Show, which sets _isShown; the continue and next round presses act only while it is
 * set and clear it. _isLeaving goes to Commons::LeaveTable from the two end-of-match buttons, and
 * while it is set the board neither opens nor starts a round.
 */
#include "games/shedding/crazy_eights/scoreboard_manager.h"

#include <algorithm>

#include "engine/log.h"
#include "games/shedding/crazy_eights/game_manager.h"
#include "games/shedding/crazy_eights/player_and_ai.h"
#include "games/shedding/crazy_eights/rules/crazy_eights_rules.h"
#include "shell/overlay/game_over_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/scene_handler.h"
#include "shell/table/table_autoplay.h"
#include "shell/table/table_leave.h"

namespace CrazyEights {
namespace {

void SetActive(const engine::Handle<engine::SceneObject>& o, bool active) {
    if (engine::SceneObject* go = o.get()) go->SetActive(active);
}

}  // namespace

bool ScoreboardManager::SetData(const std::vector<int>& totals) {
    Commons::GameOverPvpDataHolder* holder = mGameOverPvpDataHolder.get();
    const std::vector<int> rank = Ranking(totals);
    // The ranking is worked out even without a holder, so the returned result does not depend on
    // there being a panel to fill.
    if (holder) {
        holder->mPlayerIScore.clear();
        holder->mRankIPlayerIndex.clear();
        for (int t : totals) holder->mPlayerIScore.push_back(static_cast<float>(t));
        holder->mRankIPlayerIndex = rank;
    }
    // Totals are negative and the highest ranks first, the lower seat on a tie: -20, -35, -20 rank
    // as 0, 2, 1 and give true. An empty list gives false.
    return !rank.empty() && rank.front() == 0;
}

void ScoreboardManager::ShowScoreboard(const std::vector<int>& totals) {
    const bool humanFirst = SetData(totals);
    // The seat count sets the limit that ends the match, 50 points a seat, so three seats play to
    // -150. Without a game manager the number of totals serves instead.
    const int seats = mGameManager ? mGameManager->PlayingCount() : static_cast<int>(totals.size());
    Commons::MatchResult result = Commons::MatchResult::NONE;
    if (!IsMatchOver(totals, seats)) {
        SetActive(mNextRoundButtonGo, true);
        SetActive(mPlayAgainButtonGo, false);
        SetActive(mLobbyButtonGo, false);
    } else {
        result = humanFirst ? Commons::MatchResult::WIN : Commons::MatchResult::LOSE;
        Commons::GameOverManager* over = Commons::GameOverManager::Instance.get();
        // Nothing in this class clears the flag, so the hook runs at most once in the component's
        // life, however often the final board is shown.
        if (over && !_isGameOverHookCalled) {
            _isGameOverHookCalled = true;
            over->OnGameOver(humanFirst, true, false, true);
        }
        SetActive(mNextRoundButtonGo, false);
        SetActive(mPlayAgainButtonGo, true);
        SetActive(mLobbyButtonGo, true);
    }
    SetActive(mContinueButtonGo, false);
    Show(result);
    // A player reads the board before going on.
    if (Commons::AutoplaySeat::IsOn() && mGameManager)
        Commons::AskAutoplayAfter(*mGameManager, mGameManager->mAutoplayScoreboardWait);
}

void ScoreboardManager::Show(Commons::MatchResult result) {
    // State and result are recorded before the panel is looked up, so isShown and the button
    // guards work even when board or holder is missing.
    _lastResult = result;
    _isShown = true;
    engine::Log::Info(engine::Cat("__ShowScoreboard: ", Commons::MatchResultName(result)));
    Commons::HelperScene::ScoreboardManager* board = mScoreboardManager.get();
    Commons::GameOverPvpDataHolder* holder = mGameOverPvpDataHolder.get();
    if (board && holder) board->ShowPanel(*holder, result);
}

void ScoreboardManager::OnScoreboardButtonClick() {
    // A board that is already up keeps its buttons; otherwise this press would swap next round for
    // continue.
    if (_isShown || _isLeaving) return;
    Commons::GameOverPvpDataHolder* holder = mGameOverPvpDataHolder.get();
    // Before any totals have been set, each playing seat gets a zero row in seat order. Later
    // openings find scores in the holder and show those.
    if (holder && holder->mPlayerIScore.empty() && mGameManager) {
        holder->mRankIPlayerIndex.clear();
        for (const PlayerAndAI* seat : mGameManager->PlayingPlayers) {
            holder->mRankIPlayerIndex.push_back(seat->mPlayerIndex);
            holder->mPlayerIScore.push_back(0);
        }
    }
    SetActive(mContinueButtonGo, true);
    SetActive(mNextRoundButtonGo, false);
    SetActive(mPlayAgainButtonGo, false);
    SetActive(mLobbyButtonGo, false);
    Show(Commons::MatchResult::NONE);
}

void ScoreboardManager::OnContinueButtonClick() {
    if (!_isShown) return;
    _isShown = false;
    if (Commons::HelperScene::ScoreboardManager* board = mScoreboardManager.get())
        board->HidePanel();
}

void ScoreboardManager::OnNextRoundButtonClick() {
    // A second press finds the board on its way out.
    if (!_isShown || _isLeaving) return;
    _isShown = false;
    SetActive(mNextRoundButtonGo, false);
    if (Commons::HelperScene::ScoreboardManager* board = mScoreboardManager.get())
        board->HidePanel();
    if (mGameManager) mGameManager->InitiateRound();
}

void ScoreboardManager::OnPlayAgainButtonClick() {
    Commons::LeaveTable(_isLeaving, true);
}

void ScoreboardManager::OnLobbyButtonClick() {
    Commons::LeaveTable(_isLeaving, false);
}

}  // namespace CrazyEights
