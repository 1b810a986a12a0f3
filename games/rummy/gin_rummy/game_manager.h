// The round and match loop: starts each round, hands the turn to the seats one after the other,
// ends the round on gin, knock or an empty stock, scores it through the round-over board and
// opens the scoreboard, which goes on to the next round or, once a seat has 50, ends the match.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/generation.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "games/rummy/gin_rummy/rules/round_scoring.h"
#include "shell/overlay/scoreboard_manager.h"
#include "shell/services/audio_clip.h"

namespace GinRummy {

class UIManager;
class BoardCardsManager;
class TimerManager;
class PlayerAndAi;
class Player;

class GameManager : public engine::Component {
public:
    static inline engine::Handle<GameManager> instance;

    UIManager* mUiManager = nullptr;
    BoardCardsManager* mBoardCardsManager = nullptr;
    TimerManager* mTimerManager = nullptr;
    Commons::GameOverPvpDataHolder* mGameOverPvpDataHolder = nullptr;
    engine::Handle<Commons::HelperScene::ScoreboardManager> mScoreboardManager;
    std::vector<PlayerAndAi*> mAllPlayerScripts;
    std::vector<PlayerAndAi*> mPlayerScripts;
    engine::Handle<engine::SceneObject> mLobbyButtonGo, mPlayAgainButtonGo, mContinueButtonGo;

    RoundOverType mRoundOverType = RoundOverType::DRAW;
    int mRoundOverCallPlayerIndex = -1;
    int mRoundWinnerPlayerIndex = 0;
    RoundPoints mRoundPoints;
    int mGameOverPointCount = kGameOverPointCount;
    int mRoundCount = 0;
    int _clientRoundWinCount = 0, _aiRoundWinCount = 0;
    Commons::AudioClip mLastCardDiscardAudioClip;
    Commons::AudioClip mWrongPickAudioClip;
    // With autoplay, how long the scoreboard stays before its button is pressed.
    float mAutoplayScoreboardWait = 2.5f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void InitRound();
    void OnCardDistributionComplete();
    void MakePlayerTrade(int seat);
    void MakeNextPlayerTrade();
    void RoundOver(RoundOverType roundOverType, int gameOverCallPlayerIndex);
    void OnKnockOrGinCall();
    GameStatus GetGameStatus() const { return _gameStatus; }
    void ShowScoreboard();
    void RestartRound();
    void OnContinueButtonClick();
    void OnLobbyButtonClick();
    void OnPlayAgainButtonClick();

    // The scoreboard is up and waits for Continue, or Lobby or Play Again.
    bool IsScoreboardShown() const { return _isScoreboardShown; }
    bool IsLeaving() const { return _isLeaving; }
    // Whether the match is over at the points the seats hold.
    bool IsMatchOver() const;

    PlayerAndAi* Seat(int seat) const;
    Player* Human() const;
    int currTraderIndex() const { return _currTraderIndex; }

    // A delayed call of the current round: dropped when the round has been restarted meanwhile
    // or the owner is gone.
    void RoundLater(engine::Component& owner, float delay, std::function<void()> fn);
    engine::GenerationToken RoundToken() const { return _round.Token(); }

    // Test hooks: after every turn, before the next starts; when a round is over.
    static inline std::function<void(GameManager&)> onTurnEnd;
    static inline std::function<void(GameManager&)> onRoundOver;

private:
    void SetTradeSequence();
    void InitTradeSequence();
    int GetNextPlayerIndex(int seat) const;
    void LeaveTable(bool playAgain);

    GameStatus _gameStatus = GameStatus::ROUND_OVER;
    std::vector<int> _tradeSequence;
    int _currTraderIndex = 0;
    int _dealerIndex = 0;
    bool _isRoundOverCalled = false;
    bool _isMatchLogged = false;
    bool _isLeaving = false;
    bool _isScoreboardShown = false;
    engine::Generation _round;
};

// Matches ended in this run (the number in the result lines), across scene reloads.
int AutoplayMatchCount();
void ResetAutoplayMatchCount();

}  // namespace GinRummy
