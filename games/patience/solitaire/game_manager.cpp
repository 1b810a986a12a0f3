/*
 * Keeps one game's clock, score labels and end panel, and opens or closes the table's input. The
 * clock runs from Awake on a one-second call that renews itself, while InitGame opens input after
 * the deal. ShowScore raises the stored best score, and GameOver reads that store back for the end
 * panel. GameOver and OnRestartButtonClick share the _isGameOver flag, so a match writes at most
 * one result line; the input and hint managers check the same flag before they act.
 */
#include "games/patience/solitaire/game_manager.h"

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/stored_count.h"
#include "engine/tweens.h"
#include "games/patience/solitaire/board_manager.h"
#include "games/patience/solitaire/hint_manager.h"
#include "games/patience/solitaire/input_handler.h"
#include "games/patience/solitaire/rules/solitaire_rules.h"
#include "shell/overlay/game_over_manager.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/services/audio_manager.h"
#include "shell/services/autoplay.h"
#include "shell/services/scene_handler.h"
#include "shell/table/table_leave.h"

namespace Solitaire {

void GameManager::Awake() {
    Instance = this;
    if (engine::Text* t = mTimerText.get()) _timerTextColor = t->color;
    mIsGameInitiated = false;
    // Starts the chain of one-second calls, so this must run once per table: a second call would
    // start a second chain and the clock would gain two seconds each second. This first call
    // already moves the count from 0 to 1.
    CountdownTimer();
    SetBestScoreText();
}

// The labels are wired after creation: show what the clock and the store hold now.
void GameManager::Start() {
    if (engine::Text* t = mTimerText.get()) _timerTextColor = t->color;
    SetTimerText();
    SetBestScoreText();
}

void GameManager::InitGame() {
    mIsGameInitiated = true;
    if (InputHandler* input = mInputHandler.get()) input->ToggleInputTake(true);
    if (BoardManager* board = mBoardManager.get()) board->ToggleStockInput(true);
    // Both managers are looked up when the delay ends, so one that has gone by then is skipped.
    // The hint comes before AskHuman.
    Invoke(
        [this] {
            if (HintManager* hints = mHintManager.get()) hints->DoIntroductionHintIfNeeded();
            if (BoardManager* board = mBoardManager.get()) board->AskHuman();
        },
        0.5f);
}

void GameManager::ShowScore(int shownFrom) {
    const BoardManager* board = mBoardManager.get();
    const int score = board ? board->board().score : 0;
    // Store a new best before the label is refreshed at the end of this method: SetBestScoreText
    // reads the store and would otherwise show the old best.
    SetBestScoreIfNecessary(score);
    // Two counts running together would both write the same label, so the earlier one stops first.
    if (_scoreCountTextTween) _scoreCountTextTween->Kill();
    engine::Handle<engine::Text> text = mScoreCountText;
    _scoreCountTextTween = engine::tw::Int(shownFrom, score, 0.3f, [text](int v) {
        if (engine::Text* t = text.get()) t->text = std::to_string(v);
    });
    _scoreCountTextTween->SetLink(*this)->OnComplete([text, score] {
        if (engine::Text* t = text.get()) t->text = std::to_string(score);
    });
    SetBestScoreText();
}

void GameManager::CountdownTimer() {
    ++_playSecondCount;
    SetTimerText();
    Invoke(&GameManager::CountdownTimer, 1.0f);
}

void GameManager::SetTimerText() {
    if (engine::Text* t = mTimerText.get()) t->text = ClockText(_playSecondCount);
}

void GameManager::SetPlaySeconds(int seconds) {
    _playSecondCount = seconds;
    SetTimerText();
}

void GameManager::IncreaseTimer(int secondCount) {
    _playSecondCount += secondCount;
    if (engine::Text* t = mTimerText.get()) {
        // A second penalty can arrive during the flash. The running tint is stopped, and the way
        // back uses the stored colour, because the label itself may be partly red at that moment.
        engine::tw::Kill(t);
        engine::Handle<engine::Text> h(t);
        const engine::Color back = _timerTextColor;
        engine::tw::Tint(*t, engine::Color{1, 0, 0, 1}, 0.2f)->OnComplete([h, back] {
            if (engine::Text* text = h.get()) engine::tw::Tint(*text, back, 0.2f);
        });
    }
    SetTimerText();
}

int GameManager::GetBestScore() const {
    // No game scores more than every card home with every stock card played through the waste.
    constexpr std::int64_t kCap = kCardCount * kFoundationPoints + kStockAfterDeal * kWastePoints;
    return static_cast<int>(engine::ReadStoredCount({BestScoreKey, 0, kCap, "__Solitaire"}).value);
}

void GameManager::SetBestScoreIfNecessary(int score) {
    // A score equal to the best writes nothing.
    if (GetBestScore() < score) engine::Prefs::SetInt(BestScoreKey, score);
}

void GameManager::SetBestScoreText() {
    if (engine::Text* t = mBestScoreCountText.get()) t->text = std::to_string(GetBestScore());
}

void GameManager::PlayCardPlaceSound() {
    Commons::AudioManager* audio = Commons::AudioManager::Instance.get();
    Commons::AudioClipsHolder* clips = Commons::AudioClipsHolder::Instance.get();
    if (!audio || !clips || !clips->mCardPlayingSoundAudioClip.mClip) return;
    audio->PlayAudioClip(clips->mCardPlayingSoundAudioClip.mClip, 0.3f, false);
}

void GameManager::LogResult(bool isWon) {
    const BoardManager* board = mBoardManager.get();
    const int score = board ? board->board().score : 0;
    // The number rises before it is used, so the first match after ResetMatchCount carries 1. Each
    // call spends a number, which is why both callers test _isGameOver first.
    Commons::LogMatchResult(kGameName, ++_matchCount, isWon ? "seat0" : "none",
                            {static_cast<double>(score)});
}

void GameManager::GameOver(bool isWon) {
    if (_isGameOver) return;
    // Set before the rest: a reopening of input that is still pending from the last gesture checks
    // this flag when it fires and then stays closed.
    _isGameOver = true;
    _isWon = isWon;
    mIsAutoSorting = false;
    if (InputHandler* input = mInputHandler.get()) input->ToggleInputTake(false);
    if (BoardManager* board = mBoardManager.get()) board->ToggleStockInput(false);
    if (HintManager* hints = mHintManager.get()) hints->DestroyHint();
    if (engine::Text* t = mGameOverResultText.get())
        t->text = isWon ? "CONGRATULATIONS!" : "NO MORE MOVES!";
    if (engine::Text* t = mGameOverScoreText.get()) {
        const BoardManager* board = mBoardManager.get();
        t->text = "SCORE " + std::to_string(board ? board->board().score : 0) + "   BEST " +
                  std::to_string(GetBestScore());
    }
    if (engine::RectTransform* glow = mGameOverGlowHolderTrans.get()) {
        glow->gameObject().SetActive(isWon);
        if (isWon) {
            // One full turn in 2 s at constant speed, so the join between two turns does not show.
            // It repeats without end.
            engine::tw::LocalRotate(*glow, {0, 0, -360}, 2.0f, engine::tw::RotateMode::Incremental)
                ->SetEase(engine::Ease::Linear)
                ->SetLoops(-1);
        }
    }
    if (engine::SceneObject* o = mGameOverWinHolderGo.get()) o->SetActive(isWon);
    if (engine::SceneObject* o = mGameOverLoseHolderGo.get()) o->SetActive(!isWon);
    if (engine::CanvasGroup* cg = mGameOverHolderCg.get()) {
        // Made transparent before it is switched on, or the panel could appear at full strength
        // before the fade begins.
        cg->alpha = 0;
        cg->gameObject().SetActive(true);
        engine::tw::Fade(*cg, 1, 0.3f);
    }
    // The buttons start to appear 1 s after the end, and AskHuman follows 0.35 s later, just past
    // their 0.3 s fade: 1.35 s in total.
    Invoke(
        [this] {
            if (engine::CanvasGroup* cg = mGameOverButtonsHolderCg.get()) {
                cg->alpha = 0;
                cg->gameObject().SetActive(true);
                engine::tw::Fade(*cg, 1, 0.3f);
            }
            Invoke(
                [this] {
                    if (BoardManager* board = mBoardManager.get()) board->AskHuman();
                },
                0.35f);
        },
        1.0f);
    LogResult(isWon);
    if (Commons::GameOverManager* over = Commons::GameOverManager::Instance.get())
        over->OnGameOver(isWon, true, true, true);
}

void GameManager::OnLobbyButtonClick() {
    Commons::LeaveTable(_isLeaving, false);
}

void GameManager::OnRestartButtonClick() {
    // A restart while the table is already being left, or without a scene handler, is dropped
    // before anything is logged.
    if (_isLeaving || !Commons::SceneHandler::mInstance) return;
    // A deal given up before its end is a game lost.
    if (mIsGameInitiated && !_isGameOver) {
        // Setting the flag directly skips the end panel and makes a later GameOver return at once,
        // so the match is not logged twice.
        _isGameOver = true;
        LogResult(false);
    }
    if (InputHandler* input = mInputHandler.get()) input->ToggleInputTake(false);
    Commons::LeaveTable(_isLeaving, true);
}

}  // namespace Solitaire
