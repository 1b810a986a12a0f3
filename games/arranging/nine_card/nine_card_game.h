// Nine-Card: the same four seats, deck and groups as Hazari, but 9 cards each, three groups of
// three and three hands a deal. A deal is a match: the seat that takes two of the three hands
// wins it and the coins of the other seats fly to it; otherwise the match is drawn and its pot
// rolls over to the next win. Matches follow one another in the same scene.
#pragma once

#include <functional>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "games/arranging/shared/arranging_game.h"
#include "games/arranging/shared/arranging_table.h"

namespace NineCard {

class NinecardGame;
class NinecardScore;
class UiManager;

class GameController : public Arranging::DealController {
public:
    static inline engine::Handle<GameController> instance;

    GameController() : DealController(false) {}
    void Awake() override;
    void OnDestroy() override;
};

class NinecardGame : public Arranging::ArrangingGame {
public:
    static inline engine::Handle<NinecardGame> instance;
    engine::Handle<NinecardScore> score;
    std::function<void(int hand, int winner)> onHandWon;

    NinecardGame() : ArrangingGame(Arranging::Game::NineCard, "NinecardGame", -1) {}
    void Awake() override;
    void OnDestroy() override;
    void DistributeCards(const std::vector<engine::Handle<engine::RectTransform>>& views,
                         const Arranging::Hand& cards) override;
    engine::Routine PlayCardAnimStart() override;
    void HideWinningCardGlow() override;
};

// One seat's row of hand-result lights.
class ScoreBulb : public engine::Component {
public:
    std::vector<engine::Handle<engine::Image>> scorebulbs;
    float bulbColorChangeDur = 0.35f;
    void SetWinInScoreBulb(int index);
    void SetLoseInScoreBuld(int index);
    void ResetScoreBulb();
};

class NinecardScore : public engine::Component {
public:
    static inline engine::Handle<NinecardScore> instance;
    engine::Handle<UiManager> uiManager;
    std::vector<int> playerScores{0, 0, 0, 0};
    std::vector<engine::Handle<ScoreBulb>> playerScoreBulbs;
    bool isGameOver = false;
    std::vector<engine::Handle<engine::SceneObject>> winning3CardGlows;
    std::vector<engine::Handle<Arranging::WinParticles>> handWinParticles;

    void Awake() override;
    void OnDestroy() override;
    void UpdatePlayerScore(int winnerIndex, int handCount);
    void HandWinParticle(int winnerIndex);
    void ShowWinningCradGlow(int index, int roundCount);
    void HideWinningCardGlow();
    void ResetScoreBulb();
    void ResetScore() { playerScores = {0, 0, 0, 0}; }
    void ShowWinner();
};

// The match flow: the countdown, the win banner with its coins, the draw message.
class UiManager : public engine::Component {
public:
    static inline engine::Handle<UiManager> instance;
    std::vector<engine::Handle<Commons::PlayerProfile>> playerProfiles;
    engine::Handle<engine::SceneObject> messagePanel;
    engine::Handle<engine::Text> gameNotificationText;
    engine::Handle<engine::CanvasGroup> mWinnerCoinCountHolderCg;
    engine::Handle<engine::Text> mWinnerCoinCountText;
    engine::Handle<engine::SceneObject> gameAmountCost;
    // Played over the match's winner.
    std::vector<engine::Handle<Arranging::WinParticles>> playerWinParticle;
    int totalMatchCount = 0;
    int drawCount = 0;

    void Awake() override;
    void OnDestroy() override;
    void Start() override { MatchStart(); }
    void MatchStart();
    engine::Routine _MatchStartWaitTime();
    void InitMatch();
    void YouWinOrLose(bool win, int winnerIndex);
    void DrawMatch();
    engine::Routine _YouWinOrLose(bool win, int winnerIndex);
    engine::Routine _DrawMatch();
};

// Matches played in this run of the program, for the result lines.
inline int& MatchCount() {
    static int count = 0;
    return count;
}

}  // namespace NineCard
