// Every visual object of the Twenty-Nine table, portrait: the human at the bottom, the partner
// at the top, the bots left and right. BuildTableView makes them under the scene's root with the
// table's own components (UI manager, bid panel, animations, points display, score cards, end
// panel, emojis, shake, clips) wired among themselves; the scene wires them to the flow.
#pragma once

#include <array>
#include <vector>

#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/animator.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/overlay/player_profile.h"
#include "shell/table/turn_indication.h"
#include "shell/ui/panel_animations.h"

namespace TwentyNine {

class UIManager;
class BidUIController;
class GameAnimations;
class MarriageIconManager;
class EmojiAnimationManager;
class GameChatTextBlockManager;
class ScreenShakeController;
class AudioClipsHolder;
class TeamPointsUIManager;
class ScoreCardsController;
class GameEndManager;

// Names of the trump selection panel's cards, in TNCardType order 0 to 5.
inline constexpr std::array<const char*, 6> kTrumpPanelCardNames{"spade",   "heart",   "club",
                                                                 "diamond", "7thcard", "joker"};

// One seat's objects. Positions are in the table's space (the stretched table root). The
// dealer, x2 and x4 signs start inactive and are shown by activating them; the bid tag and the
// call bubble stay active and are shown by their group's alpha (0 hidden, 1 shown).
struct SeatView {
    engine::SceneObject* root = nullptr;
    // The avatar's place: where a won trick flies to, where the glow goes.
    engine::RectTransform* positionTrans = nullptr;
    Commons::PlayerProfile* playerProfile = nullptr;
    engine::CanvasGroup* bidTextHolderCanvasGroup = nullptr;  // the winning-bid tag
    engine::Text* bidText = nullptr;
    engine::RectTransform* dealerSignHolderTrans = nullptr;
    engine::RectTransform* x2SignHolderTrans = nullptr;
    engine::RectTransform* x4SignHolderTrans = nullptr;
    engine::CanvasGroup* chatHolderCanvasGroup = nullptr;  // the auction's call bubble
    engine::Text* chatText = nullptr;
    MarriageIconManager* marriageIconManager = nullptr;
    engine::RectTransform* marriageIconTrans = nullptr;
    engine::RectTransform* gameChatHolderTrans = nullptr;  // the chat-line bubble
    GameChatTextBlockManager* gameChatTextBlock = nullptr;
    // The parent of the hand's visuals; a card at (i * xGapPerCard + x0, cardYPos) in it.
    engine::RectTransform* cardsHolderTrans = nullptr;
    // The seat's place for its played card on the board.
    engine::RectTransform* playedCardTrans = nullptr;
    // The anchor the overlay's emojis show at.
    engine::RectTransform* emojiHolderTrans = nullptr;
    float xGapPerCard = 0;
    float cardYPos = 0;
    // The scale of a card in this seat's hand.
    engine::Vec3 cardSize{1, 1, 1};
    // A bot's hand is a fan along an arc of this radius in its holder (0: a straight row).
    float fanRadius = 0;
    float fanAngleOffset = 10;  // degrees
    float fanZRot = -90;        // each card's turn in the holder before its tilt
};

struct TableView {
    engine::SceneObject* root = nullptr;
    engine::SceneObject* table = nullptr;             // everything the end panel replaces
    engine::CanvasGroup* tableCanvasGroup = nullptr;  // GameEndManager.mGameplayHolderCanvasGroup
    engine::SceneObject* componentsHolder = nullptr;  // where the flow may add its managers

    // Card kit: visuals are made under cardsLayer; the deck pile's anchor is deckAnchor.
    Commons::CardsHelper* cardsHelper = nullptr;
    Commons::CardBuilder* cardBuilder = nullptr;
    Commons::CardsAnimation* cardsAnimation = nullptr;
    engine::RectTransform* cardsLayer = nullptr;
    engine::RectTransform* deckAnchor = nullptr;  // UIManager.initialShuffleCardsTrans
    engine::RectTransform* demoInitShuffleCardsTrans = nullptr;

    std::array<SeatView, 4> seats;
    Commons::Utilities::GameEmojisData* gameEmojisData = nullptr;

    // The human seat's controls.
    engine::RectTransform* skipButtonRectTrans = nullptr;
    engine::RectTransform* skipButtonHolderTrans = nullptr;
    engine::Button* skipButton = nullptr;
    engine::Text* skipYouWinOrLoseText = nullptr;
    engine::Text* skipReasonText = nullptr;
    engine::RectTransform* emojiButtonTrans = nullptr;
    engine::Button* emojiButton = nullptr;
    engine::Button* closeButton = nullptr;
    Commons::CardGameClientTurnIndicationManager* clientTurnPointer = nullptr;
    int cardDarkOverlayIndex = 4;

    // Board.
    engine::RectTransform* allPlayedCardsTrans = nullptr;
    engine::RectTransform* playedCardsGoldenMaskTrans = nullptr;
    engine::RectTransform* playedCardsShineTrans = nullptr;
    engine::RectTransform* playerGlowTrans = nullptr;

    // The trump card on the table (a button) with its faces, back, peek icon and light.
    engine::RectTransform* trumpCardButtonTrans = nullptr;
    engine::Button* trumpCardButton = nullptr;
    engine::CanvasGroup* trumpFlipEyeIconCg = nullptr;
    std::vector<engine::SceneObject*> trumpCardsGO;  // by TNCardType 0 to 4
    engine::SceneObject* jokerTrumpCardHolder = nullptr;
    engine::RectTransform* trumpCardBackTrans = nullptr;
    engine::RectTransform* trumpRevealButtonLightTrans = nullptr;

    // The trump selection panel: six cards named kTrumpPanelCardNames, each a button with a
    // dimming overlay and a tick, and the done button with its dark overlay.
    engine::CanvasGroup* trumpSelectionPanelCg = nullptr;
    std::vector<engine::SceneObject*> trumpPanelTrumpCards;
    std::vector<engine::Button*> trumpPanelTrumpCardButtons;
    std::vector<engine::SceneObject*> trumpPanelTrumpCardOverlays;
    std::vector<engine::SceneObject*> trumpPanelTickGo;
    engine::Button* trumpDoneButton = nullptr;
    engine::Image* okButtonDarkOverlayImage = nullptr;

    // The human's questions: buttons named "double" / "redouble" / "singlehand" and "pass".
    engine::CanvasGroup* doubleSelectionPanelCg = nullptr;
    engine::Button* doubleButton = nullptr;
    engine::Button* doublePassButton = nullptr;
    engine::CanvasGroup* redoubleSelectionPanelCg = nullptr;
    engine::Button* redoubleButton = nullptr;
    engine::Button* redoublePassButton = nullptr;
    engine::CanvasGroup* singleHandSelectionPanelCg = nullptr;
    engine::Button* singleHandButton = nullptr;
    engine::Button* singleHandPassButton = nullptr;

    // Announcements.
    engine::CanvasGroup* doubleDeclarationPanelCg = nullptr;
    engine::CanvasGroup* redoubleDeclarationPanelCg = nullptr;
    engine::Animator* doubleAnimator = nullptr;  // clip "DoubleReDoubleEnd"
    engine::Animator* redoubleAnimator = nullptr;
    engine::CanvasGroup* singleHandDeclarationPanelCg = nullptr;
    engine::Text* singleHandDeclarationText = nullptr;
    engine::CanvasGroup* singleHandWonPanelCg = nullptr;
    engine::CanvasGroup* singleHandLostPanelCg = nullptr;
    engine::CanvasGroup* seventhTrumpPanelHolderCg = nullptr;
    engine::SceneObject* seventhCardTrumpRevealHolderGo = nullptr;
    engine::CanvasGroup* marriagePanelCanvasGroup = nullptr;
    // The redeal reason panel (GameDismissManager).
    engine::RectTransform* gameDismissHolderTrans = nullptr;
    engine::Text* gameDismissedReasonText = nullptr;
    engine::Image* darkOverlayImage = nullptr;

    // The bid panel.
    engine::CanvasGroup* bidHolderCanvasGroup = nullptr;

    // The resume panel.
    engine::CanvasGroup* resumeGameplayPanelCg = nullptr;
    engine::Button* resumeButton = nullptr;
    engine::Button* newGameButton = nullptr;

    // The last-trick viewer.
    std::vector<engine::RectTransform*> lastPanelCardTransforms;  // by seat
    std::vector<engine::Text*> lastHandCardsOrderNumberText;      // by seat
    engine::RectTransform* deckParentTransform = nullptr;
    engine::RectTransform* lastHandButtonTrans = nullptr;
    engine::Button* lastHandButton = nullptr;
    engine::Button* lastHandCloseButton = nullptr;
    engine::RectTransform* lastHandGoldenMaskTrans = nullptr;
    engine::RectTransform* lastHandShineTrans = nullptr;
    engine::CanvasGroup* lastHandHolderPanelCanvasGroup = nullptr;

    // The score cards: the holder the end panel takes over, each team's pair and its label.
    engine::RectTransform* scoreCardsHolder = nullptr;
    std::array<engine::RectTransform*, 2> scoreCardGroups{};
    std::array<engine::Text*, 2> scoreCardLabels{};

    // The end panel's buttons (bound to GameEndManager).
    engine::Button* lobbyButton = nullptr;
    engine::Button* playAgainButton = nullptr;

    // Components.
    Commons::Panels::PanelAnimations* panelAnimations = nullptr;
    UIManager* uiManager = nullptr;
    BidUIController* bidUIController = nullptr;
    GameAnimations* gameAnimations = nullptr;
    EmojiAnimationManager* emojiAnimationManager = nullptr;
    ScreenShakeController* screenShakeController = nullptr;
    AudioClipsHolder* audioClipsHolder = nullptr;
    TeamPointsUIManager* teamPointsUIManager = nullptr;
    ScoreCardsController* scoreCardsController = nullptr;
    GameEndManager* gameEndManager = nullptr;
};

// Builds the table under root, a root object of the scene being built; a root without a canvas
// is given a portrait one.
TableView BuildTableView(engine::SceneObject* root);

}  // namespace TwentyNine
