// The table's animations and effects: a card flying to the board, the trick-win sequence, the
// shine sweep, the trump card's peek, reveal and hiding, the seventh-card trump display, the
// marriage, double / re-double and single-hand panels, and the table's own dark overlay.
// Every timer and tween here belongs to this component or to the objects it moves, so nothing
// fires after the table is gone.
#pragma once

#include <functional>
#include <vector>

#include "card_kit/cards_animation.h"
#include "engine/animator.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/sequence.h"
#include "engine/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "games/trick/twenty_nine/rules/game_data.h"
#include "games/trick/twenty_nine/rules/twenty_nine_card.h"
#include "shell/services/latest_instance.h"
#include "shell/ui/panel_animations.h"

namespace TwentyNine {

class GameManager;
class TrumpManager;
class LastHandManager;
class UIManager;
class MarriageIconManager;

class GameAnimations : public engine::Component {
public:
    // The newest live table's animations (the bots read its timings through it).
    static inline engine::Handle<GameAnimations> instance;

    engine::Handle<Commons::CardsAnimation> cardsAnimation;
    engine::Handle<GameManager> gameManager;
    engine::Handle<TrumpManager> trumpManager;
    engine::Handle<LastHandManager> lastHandManager;
    engine::Handle<Commons::Panels::PanelAnimations> panelAnimations;
    engine::Handle<UIManager> uiManager;

    // By seat: the avatars, where a won trick flies to.
    std::vector<engine::Handle<engine::RectTransform>> playerPositionTransforms;
    // By seat: each seat's place for its played card on the board.
    std::vector<engine::Handle<engine::RectTransform>> playerPlayedCardsTransforms;
    // By trumpCardType: the trump card's face for each suit choice.
    std::vector<engine::Handle<engine::SceneObject>> trumpCardsGO;
    engine::Handle<engine::RectTransform> seventhTrumpSecondLightTrans;
    engine::Handle<engine::CanvasGroup> seventhTrumpPanelHolderCanvasGroup;
    engine::Handle<engine::RectTransform> trumpCardTrans;
    engine::Handle<engine::SceneObject> jokerTrumpCardHolder;
    engine::Handle<engine::RectTransform> trumpCardBackTrans;
    engine::Handle<engine::RectTransform> lastHandRectTrans;
    engine::Handle<engine::RectTransform> allPlayedCardsTrans;
    engine::Handle<engine::RectTransform> playedCardsGoldenMaskTrans;
    engine::Handle<engine::RectTransform> playedCardsShineTrans;
    engine::Handle<engine::CanvasGroup> marriagePanelCanvasGroup;
    engine::Handle<engine::Text> seventhCardTrumpTypeText;
    engine::Handle<engine::Text> marriageWhoGotMarriageText;
    engine::Handle<engine::Text> marriageBidReducedText;
    engine::Handle<engine::Image> darkOverlayImage;
    engine::Handle<MarriageIconManager> marriageIconManager;
    // The double and re-double shields, whose closing clip "DoubleReDoubleEnd" plays when their
    // banner closes (the challenge manager's animators).
    engine::Handle<engine::Animator> doubleAnimator;
    engine::Handle<engine::Animator> redoubleAnimator;
    // The peek icon on the trump card (the trump manager's), faded with the peek.
    engine::Handle<engine::CanvasGroup> trumpFlipEyeIconCg;

    engine::Vec3 seventhTrumpCardSize{1.2f, 1.2f, 1};
    engine::Vec2 shineInitPosition{-200, 0};
    engine::Vec2 shineTargetPosition{200, 0};
    float darkOverlayMaxOpacity = 0.6f;

    float lastHandScaleDur = 0.35f;
    float trumpShowFlipDur = 0.4f;
    float cardDistributeMoveDur = 0.3f;
    float doubleRedoublePanelShowDur = 1.5f;
    float marriagePanelScaleDur = 0.35f;
    float marriageShowDur = 2;
    float waitForMarriageAnimEndDelay = 4;
    float trumpCardFlipDur = 0.2f;
    float trumpScaleDur = 0.3f;
    float trumpResetDelay = 1.5f;
    float seventhTrumpShowTime = 2;
    float handWinnerCardSizePopDur = 0.2f;
    float playedCardRepositionDur = 0.3f;
    float winningCardToAvatarPosDur = 0.35f;
    float winningCardSizeDecreaseDur = 0.2f;
    float firstLightRotationDuration = 1.5f;
    float aiBidBackgroundPopDur = 0.25f;
    float singleHandShowTime = 2;

    int cardShineHolderIndex = 2;  // the card's face

    void Awake() override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // The card flies to the seat's board place; callback(seqIndex) after playedCardRepositionDur.
    void PlayerPlayedCardsAnimation(engine::SceneObject& card, int seqIndex, int playerIndex,
                                    std::function<void(int)> callback);
    // Losing cards gather under the winning one, which pops and flies to the winner's avatar.
    void HandWinnerCardsAnimation(const std::vector<engine::RectTransform*>& boardVisuals,
                                  const CardList& boardCards, const std::vector<int>& playOrder,
                                  engine::RectTransform* winningVisual, int winnerIndex,
                                  std::function<void()> callback);
    void AnimateShine(engine::RectTransform& shine, float moveDur);
    engine::SequencePtr DoShineOnCard(engine::RectTransform& card, float moveDur);
    void ShowMarriagePanel(TNCardType marriageTrumpType, int playerIndex, bool hasBidReduced);
    void TogglePanel(engine::CanvasGroup* group, bool isActive, float dur);
    void RevealTrump();
    void FlipTrumpCard(bool isRevealed);
    void FlipHideTrumpCard();
    void ShowTrumpOnResume(const GameData& gameData);
    void HideTrumpCard();
    void RevealSeventhCardTrump(const TwentyNineCard& card);
    void ShowDoubleRedoublePanel(bool isDouble, std::function<void()> callback);
    void SetDarkBackgroundState(bool state);
    void ToggleSingleHandResultPanel(bool isWon);
    void TogglePanelForDuration(engine::CanvasGroup* group, float showDur);
    void HideLastHandPanel();
    void HideGameElements();
    // The chosen trump's card comes into view face down, at full size over dur seconds (at once
    // with 0); for the trump manager once the bid winner has chosen, and on resume.
    void ShowTrumpCardFaceDown(float dur);
    // The peek icon: to 0.8 when on and the trump is hidden, else to 0; 0.35 s, or at once when
    // resuming.
    void FadePeekIcon(bool isOn, bool isResumed);

    int activePanelCount() const { return _activePanelCount; }
    bool isTrumpFlipRunning() const { return _trumpCardFlipSequence != nullptr; }

private:
    // The face for a trump choice: the joker face for no trump, else the suit's face. The
    // other faces are put away.
    engine::RectTransform* UseTrumpFace(TNCardType type);
    void FlipHideTrumpCard(std::function<void()> onEnd);
    bool IsTrumpShown() const;
    // Opens or closes a table panel through the panel registry, with the dark overlay.
    void Panel(engine::CanvasGroup* group, bool isOn);
    // A delay-only timer owned by this component.
    void After(float seconds, std::function<void()> fn);

    engine::Handle<engine::RectTransform> _trumpCardFrontTrans;
    engine::SequencePtr _trumpCardFlipSequence;
    engine::TweenerPtr _backgroundOverlayFadeTween;
    engine::TweenerPtr _seventhLightTween;
    engine::Handle<engine::RectTransform> _seventhCardVisual;
    int _activePanelCount = 0;

    static inline Commons::LatestInstance<GameAnimations> _instances;
};

}  // namespace TwentyNine
