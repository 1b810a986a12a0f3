// The bridge from the Crazy Eights match to the shared ranked scoreboard: the totals and the
// ranking handed to the holder, the result (between rounds none, at the end a win when the human
// ranks first, a tie included), the end-of-game hook once, and the panel's four buttons: next
// round, continue (after the table's scoreboard button), play again and lobby.
#pragma once

#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "shell/overlay/scoreboard_manager.h"

namespace CrazyEights {

class GameManager;

class ScoreboardManager : public engine::Component {
public:
    engine::Handle<Commons::HelperScene::ScoreboardManager> mScoreboardManager;
    GameManager* mGameManager = nullptr;
    engine::Handle<Commons::GameOverPvpDataHolder> mGameOverPvpDataHolder;
    engine::Handle<engine::SceneObject> mNextRoundButtonGo;
    engine::Handle<engine::SceneObject> mContinueButtonGo;
    engine::Handle<engine::SceneObject> mPlayAgainButtonGo;
    engine::Handle<engine::SceneObject> mLobbyButtonGo;

    void ShowScoreboard(const std::vector<int>& playerIScoreCount);
    // True when seat 0 ranks first.
    bool SetData(const std::vector<int>& playerIScoreCount);

    void OnScoreboardButtonClick();
    void OnContinueButtonClick();
    void OnNextRoundButtonClick();
    void OnPlayAgainButtonClick();
    void OnLobbyButtonClick();

    bool isShown() const { return _isShown; }
    Commons::MatchResult lastResult() const { return _lastResult; }
    bool isLeaving() const { return _isLeaving; }

private:
    void Show(Commons::MatchResult result);
    bool _isShown = false;
    bool _isLeaving = false;
    bool _isGameOverHookCalled = false;
    Commons::MatchResult _lastResult = Commons::MatchResult::NONE;
};

}  // namespace CrazyEights
