/*
 * Opens and closes the result panels and runs the common end-of-game effects. Opening a panel
 * stores two callbacks, one for the lobby button and one for play again, and raises mIsWindowOpen;
 * the button handlers run the stored callback only while that flag is up. Each callback goes
 * through the matching hide function, which lowers the flag and runs the follow-up, such as a
 * scene change, once the panel has closed. The two-player panels are drawn by other managers,
 * while the single-player and level panels are tweened here. Deferred callbacks hold the manager
 * through a handle and check it, since a scene change can remove it first.
 */
#include "shell/overlay/game_over_manager.h"

#include <string>

#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/random.h"
#include "engine/sequence.h"
#include "engine/tweens.h"
#include "shell/overlay/avatar_game_over_manager.h"
#include "shell/overlay/emoji_animation.h"
#include "shell/overlay/glow_rotation_manager.h"
#include "shell/overlay/helper_scene_manager.h"
#include "shell/overlay/mode_selection_manager.h"
#include "shell/overlay/player_profile.h"
#include "shell/overlay/score_count_holder.h"
#include "shell/overlay/scoreboard_manager.h"
#include "shell/services/ad_manager.h"
#include "shell/services/analytics_manager.h"
#include "shell/services/audio_manager.h"
#include "shell/services/event_names.h"
#include "shell/services/scene_handler.h"
#include "shell/ui/basic_panel.h"

namespace Commons {

namespace {

// Set to 1 by a win, a new best score or a completed level; nothing here sets it back to 0.
constexpr const char* kAnyGameWonKey = "RatingPanel_IsAnyGameWon";

// Without a mode manager the game counts as not PvP.
bool IsPvpMode() {
    return ModeSelectionManager::Instance &&
           ModeSelectionManager::Instance->mGameType == GameType::PVP;
}

// A plain function so that it can be handed to the hide functions as their completion.
void ReloadCurrentScene() {
    if (SceneHandler::mInstance) SceneHandler::mInstance->ReloadCurrentScene();
}

// Tweens from the group's current scale and alpha, so call Collapse first for a full pop from
// nothing.
void PopIn(engine::CanvasGroup* group, float dur) {
    if (!group) return;
    engine::tw::Scale(group->transform(), 1.0f, dur);
    engine::tw::Fade(*group, 1, dur);
}

void PopOut(engine::CanvasGroup* group, float dur) {
    if (!group) return;
    engine::tw::Scale(group->transform(), 0.0f, dur);
    engine::tw::Fade(*group, 0, dur);
}

// Takes effect at once, without a tween. The object stays active, merely invisible at zero size,
// ready for PopIn.
void Collapse(engine::CanvasGroup* group) {
    if (!group) return;
    group->alpha = 0;
    group->transform().localScale = {0, 0, 0};
}

std::string TextOf(const engine::Handle<engine::Text>& text) {
    return text ? text->text : std::string();
}

void SetText(const engine::Handle<engine::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

}  // namespace

void GameOverPveDataHolder::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mScoreCountHolder);
}

void GameOverManager::Awake() {
    Instance = this;
}

// Every scene reference set from outside is listed here; a new handle field needs its own line, or
// a cloned manager would keep pointing at the source's object. _gameOverPveDataHolder is left out
// because GameOver sets it at run time.
void GameOverManager::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mHelperSceneManager);
    map.Remap(mPortraitScoreboardManager);
    map.Remap(mAvatarGameOverManager);
    map.Remap(mPveGameOverGlowRotationManager);
    map.Remap(mPveGameOverPanelHolderGo);
    map.Remap(mPveNewBestScoreHolderGo);
    map.Remap(mPveNormalScoreHolderGo);
    map.Remap(mPveGameOverCg);
    map.Remap(mPveGameOverButtonsHolderCg);
    map.Remap(mPveNewBestScoreCountText);
    map.Remap(mPveScoreCountText);
    map.Remap(mPveBestScoreCountText);
    map.Remap(mLevelOverGlowRotationManager);
    map.Remap(mEmojiAnimation);
    map.Remap(mLevelCompleteHolderGo);
    map.Remap(mLevelCompleteConfettiGo);
    map.Remap(mLevelCompleteDarkOverlayCg);
    map.Remap(mLevelCompleteResultHolderCg);
    map.Remap(mLevelCompleteButtonsHolderCg);
    map.Remap(mLevelCompleteEmojiImage);
    map.Remap(mLevelCompleteResultText);
    map.Remap(mLevelCompleteNextButtonText);
    map.Remap(mLevelCompleteDescriptionText);
    map.Remap(mLevelFailedReasonText);
    map.Remap(mConfettiHolderGo);
}

// ---- The hook --------------------------------------------------------------------------------

void GameOverManager::LogGameEndEvent() {
    // With no scene handler or an empty game name, no event is sent, as the event's name is built
    // from the game's.
    if (!SceneHandler::mInstance) return;
    const std::string gameName = SceneHandler::mInstance->GetGameName();
    if (gameName.empty()) return;
    if (AnalyticsManager::Instance) {
        AnalyticsManager::Instance->LogEvent(gameName + std::string(EventNames::GAME_END_SUFFIX));
    }
    engine::Log::Info(engine::Cat("__Events: gameName = ", gameName));
}

// The flags switch only sound, advert and event. Confetti and the stored win depend on
// isClientWinner alone, so a caller that passes false for all three still gets them.
void GameOverManager::OnGameOver(bool isClientWinner, bool shouldPlayAudio, bool shouldShowAd,
                                 bool shouldLogEvent) {
    engine::Log::Info("__OnGameOver: ");
    if (shouldLogEvent) LogGameEndEvent();
    engine::Log::Info(engine::Cat("__OnGameOver: isClientWinner = ", isClientWinner));
    if (isClientWinner && mConfettiHolderGo) {
        // Off and on again, so the confetti plays from its start.
        mConfettiHolderGo->SetActive(false);
        mConfettiHolderGo->SetActive(true);
    }
    if (shouldPlayAudio && AudioManager::Instance) {
        AudioManager::Instance->PlayAudioClip(isClientWinner ? mGameWinAudioComplete
                                                             : mGameLoseAudioComplete);
    }
    if (shouldShowAd) {
        // The advert comes one second later and AdManager is looked up only then, so it may appear
        // or vanish in the meantime. The link ties the wait to this manager's lifetime.
        engine::tw::DelayedCall(
            1,
            [] {
                if (AdManager::Instance) AdManager::Instance->ShowInterstitialAd();
            },
            true)
            ->SetLink(*this);
    }
    // The rating prompt follows a win, never a loss.
    if (isClientWinner) engine::Prefs::SetInt(kAnyGameWonKey, 1);
}

void GameOverManager::SetBackButtonActive(bool isActive) {
    if (HelperSceneManager* overlay = mHelperSceneManager.get()) {
        if (overlay->mBackButtonGo) overlay->mBackButtonGo->SetActive(isActive);
    }
}

// ---- Two-player result -----------------------------------------------------------------------

void GameOverManager::GameOver(GameOverPvpDataHolder& gameOverPvpDataHolder,
                               MatchResult matchResult) {
    GameOverPvpDataHolder& holder = gameOverPvpDataHolder;
    engine::Log::Info(engine::Cat("__GameOver: gameOverPvpDataHolder.mRankIPlayerIndex.Count = ",
                                  holder.mRankIPlayerIndex.size()));
    engine::Log::Info(engine::Cat("__GameOver: gameOverPvpDataHolder.mPlayerProfiles.Count = ",
                                  holder.mPlayerProfiles.size()));
    // In PvP mode the end always counts as a win, even for MatchResult::LOSE, so the win sound and
    // confetti play. In other modes anything but WIN counts as not won.
    const bool isClientWinner = IsPvpMode() || matchResult == MatchResult::WIN;
    // Kept for HideGameOverPvpPanel, which must close the same panel that is opened here.
    _isAvatarGameOverPanelShow = !holder.mIsScoreboardGameEnd;

    if (holder.mIsScoreboardGameEnd) {
        // A ranking supplied by the game is kept. An empty one is filled in on the caller's
        // holder, best first: with two players LOSE gives {1, 0} and any other result {0, 1}.
        if (holder.mRankIPlayerIndex.empty()) {
            const size_t n = holder.mPlayerProfiles.size();
            if (n == 2) {
                holder.mRankIPlayerIndex = matchResult == MatchResult::LOSE
                                               ? std::vector<int>{1, 0}
                                               : std::vector<int>{0, 1};
            } else {
                // With any other number of players matchResult does not say who came where, so
                // they are ranked in index order: four players give 0, 1, 2, 3.
                for (size_t i = 0; i < n; ++i) {
                    holder.mRankIPlayerIndex.push_back(static_cast<int>(i));
                }
            }
        }
        if (mPortraitScoreboardManager) {
            mPortraitScoreboardManager->ShowPanel(holder, matchResult);
        } else {
            // A missing panel does not stop the rest: the callbacks, the flag and the hook still
            // follow, and hiding then runs its callback directly.
            engine::Log::Error("__GameOver: no scoreboard to show the result on");
        }
    } else if (mAvatarGameOverManager) {
        mAvatarGameOverManager->ShowPanel(holder, matchResult);
    } else {
        engine::Log::Error("__GameOver: no avatar panel to show the result on");
    }

    engine::Handle<GameOverManager> self(this);
    _onLobbyButtonClickCallback = [self](std::function<void()> completion) {
        if (self) self->HideGameOverPvpPanel(std::move(completion));
    };
    mIsWindowOpen = true;
    // The chosen mode is saved before the panel starts to close, and so ahead of the reload, which
    // runs only as the hide's completion.
    _onPlayAgainButtonClickCallback = [self] {
        if (ModeSelectionManager::Instance) {
            ModeSelectionManager::Instance->SavePreviousSelectedModeIndex();
        }
        if (self) self->HideGameOverPvpPanel(ReloadCurrentScene);
    };
    SetBackButtonActive(false);
    for (const auto& profile : holder.mPlayerProfiles) {
        if (profile) profile->OnGameOver();
    }
    // The panels ask for their own advert.
    OnGameOver(isClientWinner, true, false, true);
}

void GameOverManager::HideGameOverPvpPanel(std::function<void()> callback) {
    // If the panel's manager is missing there is no closing to wait for, so the callback runs at
    // once and the button still leads somewhere.
    if (_isAvatarGameOverPanelShow) {
        if (mAvatarGameOverManager) {
            mAvatarGameOverManager->HidePanel(std::move(callback));
        } else if (callback) {
            callback();
        }
    } else if (mPortraitScoreboardManager) {
        mPortraitScoreboardManager->HidePanel(std::move(callback));
    } else if (callback) {
        callback();
    }
    mIsWindowOpen = false;
}

// ---- Single-player result --------------------------------------------------------------------

void GameOverManager::GameOver(GameOverPveDataHolder& gameOverPveDataHolder) {
    const float d = 0.3f;
    // HideGameOverPvePanel reads this later to find the score widget it shrinks and destroys.
    _gameOverPveDataHolder = &gameOverPveDataHolder;
    const bool isNewBest = gameOverPveDataHolder.mIsNewBest;
    ScoreCountHolder* widget = gameOverPveDataHolder.mScoreCountHolder.get();
    if (!widget) engine::Log::Error("__GameOver: the score holder has no score widget");

    // Hidden now and popped in by the sequence below, so the buttons stay out of sight for the
    // first 1.5 seconds.
    Collapse(mPveGameOverButtonsHolderCg.get());
    if (mPveGameOverPanelHolderGo) mPveGameOverPanelHolderGo->SetActive(true);
    if (mPveNewBestScoreHolderGo) mPveNewBestScoreHolderGo->SetActive(isNewBest);
    if (mPveNormalScoreHolderGo) mPveNormalScoreHolderGo->SetActive(!isNewBest);

    // The figures are copied from the widget's texts, not computed, so the game must have updated
    // the widget before calling. A best text of 120 gives "NEW BEST - 120".
    const std::string best = widget ? TextOf(widget->mBestScoreCountText) : std::string();
    if (isNewBest) {
        SetText(mPveNewBestScoreCountText, "NEW BEST - " + best);
        // The win sound is played here because the hook is called below with sound off; a score
        // that is no new best ends without a sound from this method.
        if (AudioManager::Instance) AudioManager::Instance->PlayAudioClip(mGameWinAudioComplete);
        engine::Prefs::SetInt(kAnyGameWonKey, 1);
    } else {
        SetText(mPveBestScoreCountText, "BEST - " + best);
        SetText(mPveScoreCountText,
                "SCORE - " + (widget ? TextOf(widget->mScoreCountText) : std::string()));
    }

    engine::Handle<GameOverManager> self(this);
    // Advert and buttons share one moment, the advert being requested first. This is the panel's
    // own advert, so the hook below is told not to show another.
    engine::tw::Seq()
        ->AppendInterval(1.5f)
        ->AppendCallback([self, d] {
            if (AdManager::Instance) AdManager::Instance->ShowInterstitialAd();
            if (self) PopIn(self->mPveGameOverButtonsHolderCg.get(), d);
        })
        ->SetLink(*this);

    if (GlowRotationManager* glow = mPveGameOverGlowRotationManager.get()) {
        // The colour flag is set before the glow is activated, and the glow is active only for a
        // new best.
        glow->mIsGoldenGlow = true;
        glow->gameObject().SetActive(isNewBest);
    }
    if (engine::CanvasGroup* group = mPveGameOverCg.get()) {
        // Alpha goes to 0 before activation so the panel does not flash at full strength before
        // the fade.
        group->alpha = 0;
        group->gameObject().SetActive(true);
        engine::tw::Fade(*group, 1, d);
    }

    _onLobbyButtonClickCallback = [self](std::function<void()> completion) {
        if (self) self->HideGameOverPvePanel(std::move(completion));
    };
    _onPlayAgainButtonClickCallback = [self] {
        if (self) self->HideGameOverPvePanel(ReloadCurrentScene);
    };
    SetBackButtonActive(false);
    mIsWindowOpen = true;
    // A new best stands in for a win here and brings the confetti; sound and advert are off
    // because they were handled above.
    OnGameOver(isNewBest, false, false, true);
}

// Shrinks the widget and buttons and fades the panel together over 0.3 seconds, then lets finish
// do the clean-up. The holder or its widget may already be gone, in which case those steps are
// skipped.
void GameOverManager::HideGameOverPvePanel(std::function<void()> callback) {
    const float d = 0.3f;
    GameOverPveDataHolder* holder = _gameOverPveDataHolder.get();
    engine::Log::Info(engine::Cat("__HideGameOverPvePanel: _gameOverPveDataHolder = ",
                                  holder ? holder->gameObject().name : std::string("null")));
    ScoreCountHolder* widget = holder ? holder->mScoreCountHolder.get() : nullptr;
    if (widget) engine::tw::Scale(widget->transform(), 0.0f, d);
    PopOut(mPveGameOverButtonsHolderCg.get(), d);
    mIsWindowOpen = false;

    engine::Handle<GameOverManager> self(this);
    engine::Handle<ScoreCountHolder> widgetHandle(widget);
    // Order matters: the panel is switched off and the widget destroyed before the callback, which
    // may change scenes. The manager is therefore checked again afterwards, before its holder
    // reference is cleared.
    auto finish = [self, widgetHandle, callback = std::move(callback)] {
        if (self) {
            if (self->mPveGameOverCg) self->mPveGameOverCg->gameObject().SetActive(false);
            if (self->mPveGameOverPanelHolderGo) self->mPveGameOverPanelHolderGo->SetActive(false);
        }
        if (widgetHandle) engine::SceneObject::Destroy(&widgetHandle->gameObject());
        if (callback) callback();
        if (self) self->_gameOverPveDataHolder.reset();
    };
    engine::CanvasGroup* group = mPveGameOverCg.get();
    // The fade's end is what triggers finish, so without a group to fade it has to be called
    // directly or the callback would never run.
    if (!group) {
        engine::Log::Error("__HideGameOverPvePanel: no panel to fade; closing at once");
        finish();
        return;
    }
    engine::tw::Fade(*group, 0, d)->OnComplete(std::move(finish));
}

// ---- Level complete --------------------------------------------------------------------------

void GameOverManager::LevelComplete(bool isSuccessful,
                                    std::function<void()> onPlayAgainButtonClickCallback,
                                    const std::string& levelFailedStr) {
    const float d = 0.3f;
    engine::Log::Info("__LevelComplete: ");
    const bool isChangingScenes =
        SceneHandler::mInstance && SceneHandler::mInstance->mIsChangingScenes;
    engine::Log::Info(engine::Cat("__LevelComplete: mIsChangingScenes = ", isChangingScenes));
    // Leaves before anything is touched: during a scene change no panel opens, no callback is
    // replaced and no event is logged.
    if (isChangingScenes) return;

    if (HelperSceneManager* overlay = mHelperSceneManager.get()) {
        // The back panel must not stay open under the result. It is toggled only when it reports
        // being open, since a toggle is not a plain close.
        if (overlay->mBackPanel && overlay->mBackPanel->IsPanelOpen()) {
            overlay->mBackPanel->TogglePanel();
        }
    }

    // Both lists are members, so this is a reference to one of them and not a copy.
    const auto& messages = isSuccessful ? _levelSuccessMessages : _levelFailedMessages;
    if (mLevelCompleteEmojiImage) {
        mLevelCompleteEmojiImage->sprite =
            isSuccessful ? mLevelSuccessEmojiSprite : mLevelFailedEmojiSprite;
    }
    SetText(mLevelCompleteResultText, isSuccessful ? "Level Complete" : "Level Failed");
    SetText(mLevelCompleteNextButtonText, isSuccessful ? "Next Level" : "Try Again");
    if (!messages.empty()) {
        // The pick relies on Range leaving out its upper bound: the six success messages give an
        // index from 0 to 5. The check above keeps an empty list from being indexed.
        const int pick = engine::Random::Range(0, static_cast<int>(messages.size()));
        SetText(mLevelCompleteDescriptionText, messages[static_cast<size_t>(pick)]);
    }
    // Written on success as well, so the reason from an earlier failure is replaced.
    SetText(mLevelFailedReasonText, levelFailedStr);

    // The mood and glow colour are set before the holder is activated below.
    if (mEmojiAnimation) mEmojiAnimation->mIsCelebrating = isSuccessful;
    if (mLevelOverGlowRotationManager) mLevelOverGlowRotationManager->mIsGoldenGlow = isSuccessful;

    engine::RectTransform* emoji =
        mLevelCompleteEmojiImage ? &mLevelCompleteEmojiImage->transform() : nullptr;
    // Every part is put in its hidden starting state before the holder is switched on; the tweens
    // further down then bring them all in over the same 0.3 seconds.
    if (emoji) emoji->localScale = {0, 0, 0};
    if (mLevelCompleteResultHolderCg) mLevelCompleteResultHolderCg->alpha = 0;
    Collapse(mLevelCompleteButtonsHolderCg.get());
    if (engine::CanvasGroup* overlay = mLevelCompleteDarkOverlayCg.get()) {
        overlay->alpha = 0;
        overlay->gameObject().SetActive(true);
    }
    if (mLevelCompleteHolderGo) mLevelCompleteHolderGo->SetActive(true);
    if (emoji) engine::tw::Scale(*emoji, 1.0f, d);
    if (mLevelCompleteResultHolderCg) engine::tw::Fade(*mLevelCompleteResultHolderCg, 1, d);
    PopIn(mLevelCompleteButtonsHolderCg.get(), d);
    if (mLevelCompleteDarkOverlayCg) engine::tw::Fade(*mLevelCompleteDarkOverlayCg, 1, d);

    SetBackButtonActive(false);
    engine::Handle<GameOverManager> self(this);
    _onLobbyButtonClickCallback = [self](std::function<void()> completion) {
        if (self) self->HideLevelCompletePanel(std::move(completion));
    };
    // The caller's action is moved into the closure and copied out on each use. It may be empty,
    // in which case play again only closes the panel.
    _onPlayAgainButtonClickCallback = [self, again = std::move(onPlayAgainButtonClickCallback)] {
        if (self) self->HideLevelCompletePanel(again);
    };
    mIsWindowOpen = true;

    // This path does not go through OnGameOver, so it logs the event, plays the sound and stores
    // the win itself. It asks for no advert, and a failed level plays no sound from here.
    LogGameEndEvent();
    if (isSuccessful) {
        if (AudioManager::Instance) AudioManager::Instance->PlayAudioClip(mLevelWinAudioComplete);
        if (mLevelCompleteConfettiGo) mLevelCompleteConfettiGo->SetActive(true);
        engine::Prefs::SetInt(kAnyGameWonKey, 1);
    }
}

void GameOverManager::HideLevelCompletePanel(std::function<void()> callback) {
    const float d = 0.3f;
    if (mLevelCompleteEmojiImage) {
        engine::tw::Scale(mLevelCompleteEmojiImage->transform(), 0.0f, d);
    }
    if (mLevelCompleteResultHolderCg) engine::tw::Fade(*mLevelCompleteResultHolderCg, 0, d);
    PopOut(mLevelCompleteButtonsHolderCg.get(), d);
    // Of the three hide functions only this one turns the back button on again. Its play-again
    // action belongs to the caller and need not load a scene, so play may go on in this one.
    SetBackButtonActive(true);
    mIsWindowOpen = false;

    engine::Handle<GameOverManager> self(this);
    // The overlay and holder are switched off only after the fade, or the closing tweens would not
    // be seen; the callback comes last, with the panel already gone.
    auto finish = [self, callback = std::move(callback)] {
        if (self) {
            if (self->mLevelCompleteDarkOverlayCg) {
                self->mLevelCompleteDarkOverlayCg->gameObject().SetActive(false);
            }
            if (self->mLevelCompleteHolderGo) self->mLevelCompleteHolderGo->SetActive(false);
        }
        if (callback) callback();
    };
    engine::CanvasGroup* overlay = mLevelCompleteDarkOverlayCg.get();
    // As with the score panel, no overlay means no fade to wait for, so the closing is finished
    // directly.
    if (!overlay) {
        engine::Log::Error("__HideLevelCompletePanel: no overlay to fade; closing at once");
        finish();
        return;
    }
    engine::tw::Fade(*overlay, 0, d)->OnComplete(std::move(finish));
}

// ---- Buttons ---------------------------------------------------------------------------------

void GameOverManager::OnLobbyButtonClick() {
    // A panel that is already closing ignores further taps, so one tap makes one scene change.
    if (!mIsWindowOpen) return;
    // The stored callback belongs to whichever panel opened last. It receives the lobby load as
    // its completion, so the scene changes after the panel has closed.
    if (_onLobbyButtonClickCallback) {
        _onLobbyButtonClickCallback([] {
            if (SceneHandler::mInstance) SceneHandler::mInstance->LoadLobbyScene();
        });
    }
}

// Has the same guard as the lobby button. After the two-player and score panels this reloads the
// scene; after a level it runs the action given to LevelComplete.
void GameOverManager::OnPlayAgainButtonClick() {
    if (!mIsWindowOpen) return;
    if (_onPlayAgainButtonClickCallback) _onPlayAgainButtonClickCallback();
}

}  // namespace Commons
