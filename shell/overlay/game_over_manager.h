// The end-of-game hook every game calls, and the overlay's three result panels (two-player
// avatar panel or ranked scoreboard, single-player score panel, level-complete panel) with
// their lobby and play-again buttons and the window-open flag the back panel reads.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"
#include "shell/overlay/match_result.h"
#include "shell/services/audio_clip.h"

namespace Commons {

class AvatarGameOverManager;
class EmojiAnimation;
class GameOverPvpDataHolder;
class GlowRotationManager;
class HelperSceneManager;
class ScoreCountHolder;
namespace HelperScene {
class ScoreboardManager;
}

// What a game fills for the single-player score panel.
class GameOverPveDataHolder : public engine::Component {
public:
    engine::Handle<ScoreCountHolder> mScoreCountHolder;
    bool mIsNewBest = false;

    void RemapReferences(const engine::CloneMap& map) override;
};

class GameOverManager : public engine::Component {
public:
    static inline engine::Handle<GameOverManager> Instance;

    engine::Handle<HelperSceneManager> mHelperSceneManager;
    engine::Handle<HelperScene::ScoreboardManager> mPortraitScoreboardManager;
    engine::Handle<AvatarGameOverManager> mAvatarGameOverManager;

    // Single-player panel.
    engine::Handle<GlowRotationManager> mPveGameOverGlowRotationManager;
    engine::Handle<engine::SceneObject> mPveGameOverPanelHolderGo;
    engine::Handle<engine::SceneObject> mPveNewBestScoreHolderGo;
    engine::Handle<engine::SceneObject> mPveNormalScoreHolderGo;
    engine::Handle<engine::CanvasGroup> mPveGameOverCg;
    engine::Handle<engine::CanvasGroup> mPveGameOverButtonsHolderCg;
    engine::Handle<engine::Text> mPveNewBestScoreCountText;
    engine::Handle<engine::Text> mPveScoreCountText;
    engine::Handle<engine::Text> mPveBestScoreCountText;

    // Level-complete panel.
    engine::Handle<GlowRotationManager> mLevelOverGlowRotationManager;
    engine::Handle<EmojiAnimation> mEmojiAnimation;
    engine::Handle<engine::SceneObject> mLevelCompleteHolderGo;
    engine::Handle<engine::SceneObject> mLevelCompleteConfettiGo;
    engine::Handle<engine::CanvasGroup> mLevelCompleteDarkOverlayCg;
    engine::Handle<engine::CanvasGroup> mLevelCompleteResultHolderCg;
    engine::Handle<engine::CanvasGroup> mLevelCompleteButtonsHolderCg;
    engine::Handle<engine::Image> mLevelCompleteEmojiImage;
    engine::Handle<engine::Text> mLevelCompleteResultText;
    engine::Handle<engine::Text> mLevelCompleteNextButtonText;
    engine::Handle<engine::Text> mLevelCompleteDescriptionText;
    engine::Handle<engine::Text> mLevelFailedReasonText;
    engine::SpritePtr mLevelSuccessEmojiSprite;
    engine::SpritePtr mLevelFailedEmojiSprite;

    // Activating it plays the confetti.
    engine::Handle<engine::SceneObject> mConfettiHolderGo;

    // One of the result panels is open; the back panel stays shut meanwhile.
    bool mIsWindowOpen = false;

    AudioClip mGameWinAudioComplete;
    AudioClip mGameLoseAudioComplete;
    AudioClip mLevelWinAudioComplete;

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // The end-of-game hook. Opens no panel and leaves mIsWindowOpen and the back button alone.
    void OnGameOver(bool isClientWinner, bool shouldPlayAudio, bool shouldShowAd,
                    bool shouldLogEvent);
    // Two-player result (scoreboard or avatar panel), then the hook.
    void GameOver(GameOverPvpDataHolder& gameOverPvpDataHolder, MatchResult matchResult);
    // Single-player score result, then the hook.
    void GameOver(GameOverPveDataHolder& gameOverPveDataHolder);
    void LevelComplete(bool isSuccessful, std::function<void()> onPlayAgainButtonClickCallback,
                       const std::string& levelFailedStr);

    // Bound to the panels' buttons.
    void OnLobbyButtonClick();
    void OnPlayAgainButtonClick();

    // Each closes its panel and runs callback when the closing tween ends.
    void HideGameOverPvpPanel(std::function<void()> callback);
    void HideGameOverPvePanel(std::function<void()> callback);
    void HideLevelCompletePanel(std::function<void()> callback);

private:
    void SetBackButtonActive(bool isActive);
    void LogGameEndEvent();

    bool _isAvatarGameOverPanelShow = false;
    engine::Handle<GameOverPveDataHolder> _gameOverPveDataHolder;
    std::vector<std::string> _levelSuccessMessages{"Good Job!", "Awesome!", "Well Played!",
                                                   "Amazing!",  "Superb!",  "Cool!"};
    std::vector<std::string> _levelFailedMessages{"Better Luck Next Time", "So Close!",
                                                  "Almost There!", "Let's Try Again!",
                                                  "Never Give Up!"};
    // Closes the open panel, then runs the completion it is given.
    std::function<void(std::function<void()>)> _onLobbyButtonClickCallback;
    std::function<void()> _onPlayAgainButtonClickCallback;
};

}  // namespace Commons
