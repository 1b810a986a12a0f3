// The flow's side of the table: weak handles to the table's components and places, one visual
// per card, and the calls the phase managers make into the table. Every call is a no-op when
// the part it needs is missing (a table posed without some panel), so the flow never depends on
// a visual being there; where the flow waits on an animation, it falls back to a round timer.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "games/trick/twenty_nine/rules/game_data.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/overlay/player_profile.h"
#include "shell/services/audio_clip.h"
#include "shell/table/turn_indication.h"
#include "shell/ui/panel_animations.h"

namespace TwentyNine {

class GameManager;
class UIManager;
class BidUIController;
class GameAnimations;
class EmojiAnimationManager;
class ScreenShakeController;
class AudioClipsHolder;
class TeamPointsUIManager;
class ScoreCardsController;
class GameEndManager;
class MarriageIconManager;
struct TableView;

struct SeatLinks {
    engine::Handle<Commons::PlayerProfile> profile;
    engine::Handle<engine::RectTransform> cardsHolder;
    engine::Handle<engine::CanvasGroup> chatHolder;
    engine::Handle<engine::Text> chatText;
    engine::Handle<engine::CanvasGroup> bidTag;
    engine::Handle<engine::Text> bidText;
    engine::Handle<engine::RectTransform> dealerSign, x2Sign, x4Sign;
    engine::Handle<engine::RectTransform> marriageIcon;
    engine::Handle<MarriageIconManager> marriageIconManager;
    float xGapPerCard = 0;
    float cardYPos = 0;
    engine::Vec3 cardSize{1, 1, 1};
    float fanRadius = 0;
    float fanAngleOffset = 10;
    float fanZRot = -90;
};

struct TableLinks {
    engine::Handle<UIManager> uiManager;
    engine::Handle<BidUIController> bidUI;
    engine::Handle<GameAnimations> gameAnimations;
    engine::Handle<EmojiAnimationManager> emojis;
    engine::Handle<AudioClipsHolder> clips;
    engine::Handle<TeamPointsUIManager> teamPoints;
    engine::Handle<ScoreCardsController> scoreCards;
    engine::Handle<GameEndManager> gameEnd;
    engine::Handle<Commons::CardBuilder> cardBuilder;
    engine::Handle<Commons::CardsAnimation> cardsAnimation;
    engine::Handle<Commons::Panels::PanelAnimations> panels;
    engine::Handle<engine::RectTransform> deckAnchor;
    std::array<SeatLinks, 4> seats;

    engine::Handle<engine::CanvasGroup> trumpSelectionPanel;
    engine::Handle<engine::CanvasGroup> doublePanel, redoublePanel, singleHandPanel;
    engine::Handle<engine::CanvasGroup> singleHandDeclarationPanel;
    engine::Handle<engine::CanvasGroup> resumePanel;
    engine::Handle<engine::CanvasGroup> bidPanel;
    engine::Handle<engine::CanvasGroup> lastHandPanel;
    std::vector<engine::Handle<engine::RectTransform>> lastPanelSlots;
    std::vector<engine::Handle<engine::Text>> lastPanelNumbers;
    engine::Handle<engine::RectTransform> lastHandButton;
    engine::Handle<engine::RectTransform> lastHandGoldenMask;
    engine::Handle<engine::RectTransform> deckParent;
    // The visuals the last-trick viewer shows now.
    std::vector<engine::Handle<engine::RectTransform>> lastPanelCards;
    engine::Handle<engine::RectTransform> skipHolder;
    engine::Handle<Commons::CardGameClientTurnIndicationManager> turnPointer;
    engine::Handle<engine::Text> skipResultText, skipReasonText;
    engine::Handle<engine::RectTransform> trumpCard, trumpCardBack;
    // The redeal reason panel and its text.
    engine::Handle<engine::RectTransform> dismissPanel;
    engine::Handle<engine::Text> dismissText;
    engine::Handle<engine::RectTransform> lastHandShine;
    // The trump panel's dimming overlays and ticks (by TNCardType 0 to 5) and the done button's
    // dark overlay.
    std::vector<engine::Handle<engine::SceneObject>> trumpPanelOverlays, trumpPanelTicks;
    engine::Handle<engine::Image> trumpDoneDarkOverlay;
    engine::Handle<engine::CanvasGroup> trumpEyeIcon;

    // The controls the human presses (autoplay presses them too).
    std::vector<engine::Handle<engine::SceneObject>> bidButtons;  // 16 to 28
    engine::Handle<engine::SceneObject> passButton;
    std::vector<engine::Handle<engine::SceneObject>> trumpPanelCards;  // by TNCardType 0 to 5
    engine::Handle<engine::SceneObject> trumpDoneButton;
    engine::Handle<engine::SceneObject> doubleButton, doublePassButton;
    engine::Handle<engine::SceneObject> redoubleButton, redoublePassButton;
    engine::Handle<engine::SceneObject> singleHandButton, singleHandPassButton;
    engine::Handle<engine::SceneObject> trumpCardButton;
    engine::Handle<engine::SceneObject> resumeButton;
    engine::Handle<engine::SceneObject> playAgainButton;

    // One visual per card of the deck, by CardKey.
    std::map<int, engine::Handle<engine::RectTransform>> cardVisuals;
};

inline int CardKey(const TwentyNineCard& c) {
    return static_cast<int>(c.TnCardType) * 100 + c.CardValue;
}

// The targets the points display shows for the record: the single hand's 28 for the human's
// side and 1 for the other, else the winning bid for the bid winner's side. The seat returned
// is the one whose side aims at the bid (InitScoreText's first argument).
struct ScoreTextTargets {
    int seat = 0;
    int bid = 0;
};
std::optional<ScoreTextTargets> TargetsOf(const GameData& d);

// The scene's wiring: the flow's references into the table's components, the table's buttons
// to the human's handlers, and the card visuals made.
void LinkTable(GameManager& gm, const TableView& view);

// A control as a person presses it: the object once it and everything holding it have stopped
// moving (a panel slides in before its buttons take a tap); none while they move.
std::function<engine::SceneObject*()> SettledTarget(engine::Handle<engine::SceneObject> object);

// A card's place in a fanned hand: its position in the holder and its turn about z.
struct FanSlot {
    engine::Vec2 pos;
    float zRotation = 0;
};
// The places of n cards fanned along an arc of the given radius: one card at the middle, two a
// little apart, three or more spread over an angle that grows with the count (angleOffset for
// eight cards), each tilted with the arc, the arc bulging toward +x.
std::vector<FanSlot> FanSlots(int n, float radius, float angleOffset, float zRot);

engine::RectTransform* CardVisualOf(GameManager& gm, const TwentyNineCard& card);
// The round's deck lies on the shuffle stack, face down.
void LayDeck(GameManager& gm);
// A seat's hand in its holder: the human's face up, the bots' face down.
void LayHand(GameManager& gm, int seat);
void ShowGroup(engine::CanvasGroup* group, bool isOn);
// The group fades in or out over seconds (at once with 0); a hidden group is kept inactive.
void FadeGroup(engine::CanvasGroup* group, bool isOn, float seconds);
// A sign pops in over 0.35 s when shown and shrinks away when put away; at once with atOnce.
void ShowSign(engine::RectTransform* sign, bool isOn, bool atOnce = false);
// The seat's marriage icon: the trump's suit, king and queen, in its colour.
void ShowMarriageIcon(GameManager& gm, int seat, bool atOnce);
// The seat's call bubble shows its text ("" hides it); with showDur above 0 it fades out after
// that many seconds unless another text replaced it.
void ShowCall(GameManager& gm, int seat, const std::string& text, float showDur = 0);
// The call bubble fades out and empties (the auction's end).
void FadeOutCall(GameManager& gm, int seat);
// The seat's turn highlight on its widget.
void ShowTurn(GameManager& gm, int seat, bool isOn);
// The human's skip control with its two lines, scaled in; or put away.
void ShowSkip(GameManager& gm, const std::string& result, const std::string& reason);
void HideSkip(GameManager& gm);
// The human's turn pointer over his hand.
void ShowTurnPointer(GameManager& gm, bool isOn);
void TogglePanel(GameManager& gm, engine::CanvasGroup* panel, bool isOn);
void PlayClip(GameManager& gm, const Commons::AudioClip AudioClipsHolder::*clip);
void ShowEmoji(GameManager& gm, Commons::Utilities::Emoji emoji, int seat, int percent);
void ShowTeamEmojis(GameManager& gm, bool isWon, bool isTeamPlayer, int percent);
// The round's signs: the dealer's, and the double, re-double and bid tags put away.
void ShowRoundSigns(GameManager& gm);
// The last-trick viewer takes the record's last trick: each card at its seat's slot, numbered in
// play order, the winner's framed.
void ShowLastTrick(GameManager& gm);
// The chosen trump lies face down on the table (at once when resuming).
void ShowTrumpCardBack(GameManager& gm, bool atOnce);
// The points display and signs shown again from the record (a resumed match).
void ShowRecordOnTable(GameManager& gm);

}  // namespace TwentyNine
