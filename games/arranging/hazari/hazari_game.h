// Hazari's deal and play: a fresh shuffled deck each deal, 13 cards to each of four seats, the
// bots arranging at once and the human by hand; then four hands, each seat laying down its next
// group (the fourth group has four cards), the strongest group taking the hand and the points of
// every card laid down in it (5 below ten, 10 for ten and up). After the deal in which a seat
// reaches 1000 points the scoreboard ends the game.
#pragma once

#include <functional>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/ui/graphic.h"
#include "games/arranging/shared/arranging_game.h"
#include "games/arranging/shared/arranging_table.h"

namespace Hazari {

class HazariGame;
class HazariScore;
class HazariScoreboardUiManager;

class GameController : public Arranging::DealController {
public:
    static inline engine::Handle<GameController> instance;
    bool isOnlineGame = false;

    GameController() : DealController(true) {}
    void Awake() override;
    void OnDestroy() override;
    void Start() override { RoundStart(); }
    void CardDistributionStart() override;
};

class HazariGame : public Arranging::ArrangingGame {
public:
    static inline engine::Handle<HazariGame> instance;
    engine::Handle<HazariScore> score;
    // Glows behind a seat's winning group of three and of four.
    std::vector<engine::Handle<engine::SceneObject>> winning3CardGlows, winning4CardGlows;
    // Played at the winner's group after hands 1 to 3, and after the fourth.
    std::vector<engine::Handle<Arranging::WinParticles>> threeCardsHandWinParticles,
        fourCardsHandWinParticles;
    int _adShowRoundCount = 0;
    // Called when a hand's winner is known, with the hand's number, winner and points.
    std::function<void(int hand, int winner, int points)> onHandWon;

    HazariGame() : ArrangingGame(Arranging::Game::Hazari, "HazariGame", 0.5f) {}
    void Awake() override;
    void OnDestroy() override;

    engine::Routine PlayCardAnimStart() override;
    void ShowWinningCradGlow(int index, int roundCount);
    void HideWinningCardGlow() override;

    // At the scoreboard, the button it offers; else the arranging.
    void PlayForHuman() override;
};

// The running scores and their display: the "+N" badge that flies to the seat's "N / 1000".
class HazariScore : public engine::Component {
public:
    static inline engine::Handle<HazariScore> instance;
    engine::Handle<HazariScoreboardUiManager> scoreboardUiManager;
    std::vector<int> playerScore{0, 0, 0, 0};
    std::vector<engine::Handle<engine::RectTransform>> playerIComboWinScoreTargetPosTrans;
    std::vector<engine::Handle<engine::RectTransform>> playerIComboWinScoreHolderTrans;
    std::vector<engine::Handle<engine::Text>> playerIComboWinScoreText;
    std::vector<engine::Handle<engine::Text>> playerScoreText;
    bool isGameOver = false;
    // The hand-win effects at the seat's score, of hands 1 to 3 and of the fourth.
    std::vector<engine::Handle<Arranging::WinParticles>> handwinParticles, lastHandWinPrticle;

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void UpdatePlayerScore(int playerIndex, int score);
    void UpdateScoreAnim(int currentScore, int winScore, int playerIndex);
    engine::Routine _UpdateScoreAnim(int currentScore, int winScore, int playerIndex);
    void ShowScoreboard();
    void ShowHandWinParticle(int playerIndex);
    void ShowLastHandWinParticle(int playerIndex);

private:
    std::vector<engine::Vec2> _playerIComboWinScoreHolderInitPos;
    std::vector<engine::RoutineId> _countUps{0, 0, 0, 0};
};

// Matches played in this run of the program, for the result lines.
// Matches played in this run of the program, for the result lines.
inline int& MatchCount() {
    static int count = 0;
    return count;
}

}  // namespace Hazari
