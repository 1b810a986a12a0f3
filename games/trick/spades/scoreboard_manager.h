// The Spades scoreboard: after every round it slides in with the four avatars and bids, each
// team's joint bid and tricks, and the two team totals counting up from what it showed last;
// then it offers Next round, or once a team has 500, Play again and Home, and calls the shared
// end-of-game hook.
#pragma once

#include <functional>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "games/trick/spades/rules/spades_rules.h"
#include "shell/overlay/player_profile.h"

namespace Spades {

class GameManager;
class UIManager;

class ScoreboardManager : public engine::Component {
public:
    engine::Handle<GameManager> gameManager;
    engine::Handle<UIManager> uiManager;
    engine::Handle<engine::RectTransform> scoreboardHolderTrans;
    // The table's seat widgets, by seat.
    std::vector<engine::Handle<Commons::PlayerProfile>> playerProfiles;
    // The scoreboard's avatars and bid labels, by seat.
    std::vector<engine::Handle<engine::Image>> playerImages;
    std::vector<engine::Handle<engine::Text>> playerIBidCountText;
    // Entry 0: team 0's total, entry 1: team 1's.
    std::vector<engine::Handle<engine::Text>> teamIScoreText;
    engine::Handle<engine::Text> playerTeamNameText;
    engine::Handle<engine::Text> opponentTeamNameText;
    engine::Handle<engine::Text> playerTeamHandAndBidCountText;
    engine::Handle<engine::Text> opponentTeamHandAndBidCountText;
    engine::Handle<engine::SceneObject> nextRoundButtonGo;
    engine::Handle<engine::SceneObject> homeButtonGo;
    engine::Handle<engine::SceneObject> playAgainGo;
    // The time between two steps of a count-up.
    float countUpStep = 0.065f;
    // With autoplay, how long the scoreboard stays before its button is pressed.
    float mAutoplayScoreboardWait = 2.0f;

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void ShowScoreboard(const SeatCounts& playerIBidCount, const SeatCounts& playerIHandCount,
                        int clientTeamScore, int opponentTeamScore, bool isGameOver);
    void IncrementPlayerScores(engine::Text* scoreText, int prevScoreCount, int currScoreCount,
                               std::function<void()> callback);
    void OnScoreIncrementFinish(int clientTeamScore, int opponentTeamScore, int winnerTeamIndex);
    // Acts once per round shown: a second tap before the next round finds nothing to do.
    void NextRound();
    void PlayAgainClick();
    void OnHomeClick();
    // Fills the team names and avatars from the table's seat widgets.
    void SetScoreboardNames();

    // Whether the round's scoreboard waits for Next round, and whether both count-ups ended.
    bool isWaitingForNextRound() const { return _isWaitingForNextRound; }
    bool isCountUpDone() const { return _scoreIncrementFinishCount >= 2; }
    bool isLeaving() const { return _isLeaving; }
    int gameOverCalls() const { return _gameOverCalls; }

private:
    void CountUpStep(engine::Handle<engine::Text> scoreText, std::vector<int> values,
                     std::size_t next, std::function<void()> callback);
    void AskAutoplay();

    int _prevClientScoreCount = 0;
    int _prevOpponentScoreCount = 0;
    int _scoreIncrementFinishCount = 0;
    bool _isWaitingForNextRound = false;
    bool _isLeaving = false;
    int _gameOverCalls = 0;
};

}  // namespace Spades
