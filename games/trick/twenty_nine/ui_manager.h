// The table's shared panels and decorations, and the small table effects several phase managers
// use: the rotating glow over the seat being asked, the light on the trump button, the shuffle
// stack beside the dealer, the screen shake, the skip control and the close button.
#pragma once

#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "shell/overlay/player_profile.h"
#include "shell/services/latest_instance.h"

namespace TwentyNine {

class GameManager;
class GameAnimations;
class TeamPointsUIManager;
class RoundManager;
class DeckManager;

class UIManager : public engine::Component {
public:
    // The newest live table's manager.
    static inline engine::Handle<UIManager> instance;

    engine::Handle<GameManager> tnGameManager;
    engine::Handle<GameAnimations> gameAnimations;
    engine::Handle<TeamPointsUIManager> teamPointsUIManager;
    engine::Handle<RoundManager> roundManager;
    engine::Handle<Commons::PlayerProfile> mClientProfile;
    // The four seats' positions, in seat order.
    std::vector<engine::Handle<engine::RectTransform>> playerPositionTransforms;

    engine::Handle<engine::CanvasGroup> trumpSelectionPanelCg;
    engine::Handle<engine::CanvasGroup> seventhTrumpPanelHolderCg;
    engine::Handle<engine::CanvasGroup> doubleDeclarationPanelCg;
    engine::Handle<engine::CanvasGroup> redoubleDeclarationPanelCg;
    engine::Handle<engine::CanvasGroup> doubleSelectionPanelCg;
    engine::Handle<engine::CanvasGroup> redoubleSelectionPanelCg;
    engine::Handle<engine::CanvasGroup> singleHandSelectionPanelCg;
    engine::Handle<engine::CanvasGroup> singleHandDeclarationPanelCg;
    engine::Handle<engine::CanvasGroup> singleHandWonPanelCg;
    engine::Handle<engine::CanvasGroup> singleHandLostPanelCg;

    engine::Handle<engine::RectTransform> playerGlowTrans;
    engine::Handle<engine::RectTransform> initialShuffleCardsTrans;
    engine::Handle<engine::RectTransform> skipButtonHolderTrans;
    engine::Handle<engine::RectTransform> trumpRevealButtonLightTrans;
    engine::Handle<engine::RectTransform> textChangeBackgroundTrans;
    engine::Handle<engine::Image> textChangeBackgroundImage;
    engine::Handle<engine::RectTransform> demoInitShuffleCardsTrans;
    float playerAndShuffleXGap = 230;
    float playerAndShuffleYGap = 230;
    float roundEndNumAddDelay = 0.2f;
    int roundEndNumAddCount = 1;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

    void OnSkipButtonClick();
    void OnCloseButtonPress();
    void MoveInitShuffleTrans();
    void RepositionShuffleCardsPosition();
    // -1 removes the glow.
    void SetPlayerGlowState(int playerIndex);
    void SetTrumpLightState(bool state);
    void ShakeScreen();
    // A counting number with a coloured backing; returns the seconds it takes.
    float AnimateScoreCountChange(engine::Text* scoreText, int prevScoreCount, int targetScoreCount,
                                  bool isNegative);
    float ChangeScoreCountAnim(engine::Text* scoreText, int prevScoreCount, int targetScoreCount);

    // Where the shuffle stack goes for a dealer: the seat's position moved toward the middle.
    engine::Vec2 ShuffleStackPosition(int dealerIndex) const;

private:
    // The dealer and round from the game's record; 0 when none is wired.
    int DealerIndex() const;
    int CurrRoundCount() const;

    engine::TweenerPtr _playerLightTween;
    engine::TweenerPtr _trumpRevealLightTween;
    bool _isShowingQuitGamePanel = false;
    bool _isEmojiButtonClickable = false;

    static inline Commons::LatestInstance<UIManager> _instances;
};

}  // namespace TwentyNine
