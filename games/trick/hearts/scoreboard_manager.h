// The Hearts table's own scoreboard: a row per seat (its rank, its widget and its total). After
// every round it slides in, counts each total up from what it showed last time, and moves the rows
// into rank order, the lowest total first. Once a total has reached 100 the match is over: the
// lowest total is named winner (the lower seat on a tie, the same ranking that labels the rows),
// the shared end-of-game hook is called once, and only Play Again and Home remain. Between rounds
// its Next button starts the next round.
#pragma once

#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "games/trick/hearts/rules/hearts_rules.h"
#include "shell/overlay/player_profile.h"

namespace Hearts {

class GameManager;
class UIManager;

class ScoreboardManager : public engine::Component {
public:
    GameManager* mGameManager = nullptr;
    UIManager* mUIManager = nullptr;
    engine::Handle<engine::RectTransform> mPanelHolderTrans;
    // The table's seat widgets and the panel's own, both by seat.
    std::vector<engine::Handle<Commons::PlayerProfile>> mPlayerProfiles;
    std::vector<engine::Handle<Commons::PlayerProfile>> mScoreboardPlayerProfiles;
    // Each seat's row, rank label and total label.
    std::vector<engine::Handle<engine::RectTransform>> mPlayerIInfoHolderTrans;
    std::vector<engine::Handle<engine::Text>> mPlayerIRankText;
    std::vector<engine::Handle<engine::Text>> mPlayerScore;
    engine::Handle<engine::SceneObject> mNextRoundButtonGo;
    engine::Handle<engine::SceneObject> mHomeButtonGo;
    engine::Handle<engine::SceneObject> mPlayAgainButtonGo;
    engine::Handle<engine::SceneObject> mContinueGo;
    // Names the match's winner once it is over; hidden before.
    engine::Handle<engine::Text> mWinnerText;
    float mScoreBoardMoveDur = 0.4f;
    // With autoplay, how long a player reads the ranked rows before pressing on.
    float mAutoplayReadWait = 1.5f;

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Shows the four totals, in seat order, after a round.
    void ShowScoreboard(const SeatPoints& scoreList);
    void ShowScoreboard(bool isRoundEnd);
    void OrganizeScoreboardRankings(const SeatPoints& scoreList, int winnerIndex, bool isGameOver);
    // Counts a total label up from prevScoreCount to currScoreCount, a number each 0.065 s;
    // callback runs once when the last is shown.
    void IncrementPlayerScores(engine::Text* scoreText, int prevScoreCount, int currScoreCount,
                               std::function<void()> callback);
    void OnGameEnd(int gameWinnerIndex);

    void OnNextRoundClick();
    void PlayAgainClick();
    void HomeClick();

    bool isShown() const { return _isShown; }
    bool isGameOver() const { return _isGameOver; }
    // Play Again or Home was pressed: the table is on its way out.
    bool isLeaving() const { return _isLeaving; }
    // The rows have reached their rank places for this showing.
    bool isRanked() const { return _isRanked; }
    // Times the rows were put in rank order, and the end-of-game hook called.
    int rankingsOrganized() const { return _rankingsOrganized; }
    int gameOverHookCalls() const { return _gameOverHookCalls; }

private:
    std::vector<engine::Vec2> _rankingPositions;
    SeatPoints _prevScoreCount{};
    bool _isGameOver = false;
    bool _isShown = false;
    bool _isLeaving = false;
    bool _isRanked = false;
    int _showing = 0;
    int _rankingsOrganized = 0;
    int _gameOverHookCalls = 0;
};

}  // namespace Hearts
