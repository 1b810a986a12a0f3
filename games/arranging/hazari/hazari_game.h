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
#include "games/arranging/shared/arranging_table.h"

namespace Hazari {

class HazariGame;
class HazariScore;
class HazariScoreboardUiManager;

class GameController : public engine::Component {
public:
    static inline engine::Handle<GameController> instance;
    engine::Handle<Arranging::Deck> deck;
    engine::Handle<HazariGame> game;
    bool isOnlineGame = false;

    void Awake() override;
    void OnDestroy() override;
    void Start() override { RoundStart(); }
    // A new deal: build and shuffle the deck, riffle it, then distribute.
    void RoundStart();
    void CardDistributionStart();
};

class HazariGame : public engine::Component {
public:
    static inline engine::Handle<HazariGame> instance;
    engine::Handle<Arranging::PlayerPool> playerPool;
    engine::Handle<HazariScore> score;
    int lastWinnerIndex = 0;
    std::vector<int> cardPlayingOrder;
    // Glows behind a seat's winning group of three and of four.
    std::vector<engine::Handle<engine::SceneObject>> winning3CardGlows, winning4CardGlows;
    // Played at the winner's group after hands 1 to 3, and after the fourth.
    std::vector<engine::Handle<Arranging::WinParticles>> threeCardsHandWinParticles,
        fourCardsHandWinParticles;
    float winCardsMoveDur = 0.5f;
    float playCardMoveDur = 0.3f;
    int _adShowRoundCount = 0;

    // What a test may watch: the deal's number, the groups laid down in the current deal (seat,
    // cards) and whether the deal's hands are being played.
    int dealCount = 0;
    struct PlayedGroup {
        int seat = 0;
        int hand = 0;
        Arranging::Hand cards;
        int points = 0;
    };
    std::vector<PlayedGroup> playedThisDeal;
    bool isPlaying = false;
    // Called when a hand's winner is known, with the hand's number, winner and points.
    std::function<void(int hand, int winner, int points)> onHandWon;

    void Awake() override;
    void OnDestroy() override;

    void DistributeCards(const std::vector<engine::Handle<engine::RectTransform>>& views,
                         const Arranging::Hand& cards);
    // The human pressed play.
    void StartPlay();
    engine::Routine PlayCardAnimStart();
    void PlayCards(const std::vector<engine::RectTransform*>& group, int playerIndex,
                   int roundCount);
    void TakeAwayCards(const std::vector<engine::Handle<engine::RectTransform>>& played,
                       int winnerIndex);
    void ShowWinningCradGlow(int index, int roundCount);
    void HideWinningCardGlow();
    void ResetForNewRound();

    // The bot's choice for the human seat (autoplay): arrange through taps and Group, then play;
    // at the scoreboard, the button it offers.
    void PlayForHuman();

private:
    engine::RoutineId _playRoutine = 0;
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
int& MatchCount();

}  // namespace Hazari
