// The score and best score, the clock, the opening of the table when the deal ends, the
// card-placing sound and the end panel of a Solitaire game.
#pragma once

#include <string>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "shell/services/audio_clip.h"

namespace Solitaire {

class BoardManager;
class HintManager;
class InputHandler;

inline constexpr const char* kGameName = "Solitaire";

class GameManager : public engine::Component {
public:
    static inline engine::Handle<GameManager> Instance;
    static constexpr const char* BestScoreKey = "SolitaireBestScoreKey";

    engine::Handle<BoardManager> mBoardManager;
    engine::Handle<HintManager> mHintManager;
    engine::Handle<InputHandler> mInputHandler;
    engine::Handle<engine::CanvasGroup> mGameOverHolderCg;
    engine::Handle<engine::CanvasGroup> mGameOverButtonsHolderCg;
    engine::Handle<engine::RectTransform> mGameOverGlowHolderTrans;
    engine::Handle<engine::SceneObject> mGameOverWinHolderGo;
    engine::Handle<engine::SceneObject> mGameOverLoseHolderGo;
    engine::Handle<engine::Text> mGameOverResultText;
    engine::Handle<engine::Text> mGameOverScoreText;
    engine::Handle<engine::Text> mTimerText;
    engine::Handle<engine::Text> mBestScoreCountText;
    engine::Handle<engine::Text> mScoreCountText;
    Commons::AudioClip mCardDestinationReachAudioClip;

    bool mIsGameInitiated = false;
    bool mIsAutoSorting = false;

    void Awake() override;
    void Start() override;

    // The deal has ended: input opens, and an introduction hint follows when one is due.
    void InitGame();
    // Shows the score counting up from shownFrom to the board's score, and stores a new best.
    void ShowScore(int shownFrom);
    // A time penalty, with a red flash of the clock.
    void IncreaseTimer(int secondCount);
    // The end of the game, once: the end panel with the win or loss, the end hook, the result
    // line. Input stays closed from here on.
    void GameOver(bool isWon);
    void OnLobbyButtonClick();
    void OnRestartButtonClick();
    void PlayCardPlaceSound();

    int GetBestScore() const;
    void SetBestScoreIfNecessary(int score);
    void SetBestScoreText();
    void SetTimerText();

    bool isGameOver() const { return _isGameOver; }
    bool isWon() const { return _isWon; }
    int playSeconds() const { return _playSecondCount; }
    void SetPlaySeconds(int seconds);  // tests
    // The number each match's result line carries; counts across reloads.
    static int matchCount() { return _matchCount; }
    static void ResetMatchCount() { _matchCount = 0; }

private:
    void CountdownTimer();
    void LogResult(bool isWon);

    engine::Color _timerTextColor = engine::Color::White();
    engine::TweenerPtr _scoreCountTextTween;
    int _playSecondCount = 0;
    bool _isGameOver = false;
    bool _isWon = false;
    bool _isLeaving = false;
    static inline int _matchCount = 0;
};

}  // namespace Solitaire
