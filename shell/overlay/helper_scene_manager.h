// The overlay scene's controller: the navigation bar (back, settings and emoji buttons), the
// back and restart panels, the scene-change curtain, the notch strip, the portrait and
// landscape layouts, and the descriptor of the game being played. Lives as long as the overlay
// scene, which is never unloaded.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "shell/services/mini_game_descriptor.h"
#include "shell/services/scene_overlay.h"

namespace Commons {

class ButtonAnimation;
namespace Panels {
class BasicPanel;
}

class HelperSceneManager : public SceneOverlay {
public:
    static inline engine::Handle<HelperSceneManager> Instance;

    // Set to 1 when the app quits; nothing reads it.
    static constexpr const char* IsAppFirstLaunchedKey = "qdanzkq7td1ynqz5suaoba37jjh";
    static constexpr const char* IsAnyGameOpenedKey = "RatingPanel_IsAnyGameOpened";

    // Every panel of the overlay; at most one is open at a time.
    std::vector<engine::Handle<Panels::BasicPanel>> mAllPanels;
    // The running game's, or none (lobby, splash).
    MiniGameDescriptorPtr mMiniGameDescriptor;
    std::vector<engine::Handle<ButtonAnimation>> mNavbarUiButtonAnimations;
    engine::Handle<engine::Canvas> mMainCanvas;
    engine::Handle<Panels::BasicPanel> mRestartPanel;
    engine::Handle<Panels::BasicPanel> mBackPanel;
    engine::Handle<engine::SceneObject> mBackButtonGo;
    engine::Handle<engine::SceneObject> mUiButtonsHolder;
    engine::Handle<engine::SceneObject> mEmojiButtonHolderGo;
    engine::Handle<engine::CanvasGroup> mSceneTransitionCg;
    engine::Handle<engine::RectTransform> mNotchTrans;
    engine::Handle<engine::RectTransform> mNavbarTrans;
    engine::Handle<engine::RectTransform> mTransitionAnimTextLogoTrans;
    engine::Vec3 mTopNavbarScaleInPortrait{1, 1, 1};
    engine::Vec3 mTopNavbarScaleInLandscape{1.3f, 1.3f, 1.3f};
    float mNavbarYPosOnPortrait = -100;
    float mNavbarYPosOnLandscape = -190;
    // Told the new visibility whenever a panel of mAllPanels opens or closes.
    std::function<void(bool)> OnAnyPanelToggle;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Called by the lobby tile just after it asks for the scene change.
    void SetGame(MiniGameDescriptorPtr miniGameDescriptor);
    void RemoveGame() override;
    void ToggleTopUiButtons(bool isActive, bool isEmojiButtonActive) override;
    // Starts closing every open panel, then runs callback at once.
    void CloseAllPanels(std::function<void()> callback = nullptr) override;
    // The curtain, unless the current scene is the splash.
    void BeforeSceneChange(std::function<void()> callback = nullptr) override;
    // Back-panel texts, the game-start event and mark, the curtain fading out.
    void OnSceneChange(const std::string& currSceneName) override;
    const MiniGameDescriptor* CurrentGameDescriptor() const override {
        return mMiniGameDescriptor.get();
    }
    // Bar position and scale, notch strip, curtain logo.
    void OnOrientationChange(bool isPortrait);
    void ShowRestartPanel();
    void ToggleNotch(bool isActive);
    // Makes the notch strip cover the band above the safe area.
    void SetNotchTrans();

    // What the back panel's yes does in the current scene.
    const std::function<void()>& backPanelPositiveAction() const {
        return _backPanelPositiveAction;
    }

private:
    engine::Handle<engine::RectTransform> _sceneTransitionTrans;
    engine::Vec2 _transitionAnimationTextLogoPortraitPos{0, 0};
    float _sceneTransAnimDur = 0.4f;
    std::function<void()> _backPanelPositiveAction;
};

}  // namespace Commons
