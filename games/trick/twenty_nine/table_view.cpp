/*
 * Builds the whole widget tree of a four-seat card table for a 1080 x 1920 canvas and returns a
 * TableView of pointers into it. BuildTableView runs the helpers in turn; they hang nodes under a
 * given parent and write the pointers into the shared view, and later steps read what earlier ones
 * wrote, so the order of calls matters. Order of creation among siblings also sets what lies over
 * what. Panel roots are gathered in one list for the panel animations. At the end the controllers
 * are created and given the pointers they drive, with lists kept in seat order or team order.
 */
#include "games/trick/twenty_nine/table_view.h"

#include <string>

#include "card_kit/card_art.h"
#include "card_kit/card_template.h"
#include "engine/tweens.h"
#include "engine/ui/canvas.h"
#include "games/trick/twenty_nine/bid_ui_controller.h"
#include "games/trick/twenty_nine/emoji_animation_manager.h"
#include "games/trick/twenty_nine/game_animations.h"
#include "games/trick/twenty_nine/game_chat_text_block_manager.h"
#include "games/trick/twenty_nine/game_end_manager.h"
#include "games/trick/twenty_nine/marriage_icon_manager.h"
#include "games/trick/twenty_nine/score_cards_controller.h"
#include "games/trick/twenty_nine/screen_shake_controller.h"
#include "games/trick/twenty_nine/team_points_ui_manager.h"
#include "games/trick/twenty_nine/twenty_nine_art.h"
#include "games/trick/twenty_nine/twenty_nine_audio_clips.h"
#include "games/trick/twenty_nine/ui_manager.h"
#include "shell/art/result_art.h"
#include "shell/art/table_art.h"
#include "shell/art/ui_art.h"
#include "shell/overlay/colored_text_manager.h"
#include "shell/overlay/glow_rotation_manager.h"
#include "shell/table/profile_widgets.h"
#include "shell/table/table_kit.h"
#include "shell/table/table_widgets.h"

namespace TwentyNine {
namespace {

using namespace Commons::TableKit;
using engine::RectTransform;
using engine::Vec3;

const LabelMaker Label{16};

// Seat places on the 1080 x 1920 portrait table: human bottom, seat 1 right, partner top,
// seat 3 left (play goes round anticlockwise from the human).
const Vec2 kSeatPos[4] = {{-400, -470}, {395, 190}, {0, 610}, {-395, 190}};
// The human's hand sits clear of the advert banner along the bottom edge.
const Vec2 kHandPos[4] = {{0, -735}, {395, 10}, {0, 420}, {-395, 10}};
// The four places centre on {0, 70}: (-120 + 260) / 2 = 70 for the human and the partner, and the
// side seats sit at 70. The board ring and the deck anchor use the same point, so move them
// together.
const Vec2 kBoardPos[4] = {{0, -120}, {150, 70}, {0, 260}, {-150, 70}};
const float kBoardTilt[4] = {0, 7, 0, -7};
constexpr float kSeatScale = 0.8f;
constexpr float kHumanCardScale = 1.15f;
constexpr float kBotCardScale = 0.42f;
constexpr float kBotFanRadius = 400;
// The panels and banners keep to the table's middle, between the side seats' name plates and
// tags, so every seat's plate, call bubble and bid tag stays in sight under them.
constexpr float kPanelWidth = 580;

// Returns the image rather than the node, so a caller can keep it to change its sprite or tint.
// Some callers pass a null sprite for pictures that are not known while the table is built.
Image* Picture(SceneObject* parent, const std::string& name, engine::SpritePtr sprite, Vec2 pos,
               Vec2 size, bool sliced = false) {
    SceneObject* o = Child(name, parent, pos, size);
    return AddImage(o, std::move(sprite), sliced);
}

// A dark banner with a gold edge and a line of text, for announcements.
SceneObject* Banner(SceneObject* parent, const std::string& name, const std::string& text, Vec2 pos,
                    Vec2 size, Text** textOut = nullptr) {
    const PlateStyle style{{60, 30}, Label, TwentyNineArt::Get().bidTag};
    const Plate banner = TextPlate(parent, name, text, pos, size, 64, kGold, style);
    Outline(banner.text);
    // Callers that need to change the line later ask for its text here; the others pass nothing
    // and keep the wording they gave.
    if (textOut) *textOut = banner.text;
    return banner.root;
}

// Runs once per seat, with i from 0 to 3 indexing the place tables unchecked. One seat is spread
// over three parents: profile, signs and bubbles under seats, the hand under hands, the played
// card's place under board. That way the layers of the table are stacked by kind and not seat by
// seat.
void BuildSeat(TableView& v, SceneObject* seats, SceneObject* hands, SceneObject* board, int i) {
    const TwentyNineArt& art = TwentyNineArt::Get();
    const auto at = static_cast<std::size_t>(i);
    SeatView& s = v.seats[at];
    SceneObject* root = Child("Seat" + std::to_string(i), seats, kSeatPos[at], {240, 270});
    s.root = root;
    s.positionTrans = &root->transform();
    s.playerProfile = Commons::BuildSeatWidget(
        root, i, i == 0 ? Commons::ProfileType::Client : Commons::ProfileType::Bot);
    s.playerProfile->transform().localScale = {kSeatScale, kSeatScale, 1};
    // Needs the profile made just above, as the turn indication is attached to the profile's own
    // node.
    Commons::BuildCardGameTurnIndication(&s.playerProfile->gameObject(), s.playerProfile,
                                         Commons::kSeatAvatarDiameter);

    // Signs beside the avatar: toward the table's middle for the side seats.
    const float side = i == 1 ? -1.0f : 1.0f;
    // Signs start inactive, so showing one takes SetActive(true); changing its scale would not
    // bring it up, unlike the marriage icon below, which is hidden by zero scale.
    auto sign = [&](const std::string& name, engine::SpritePtr sprite, Vec2 pos) {
        SceneObject* o = Child(name, root, pos, {64, 64});
        AddImage(o, std::move(sprite));
        o->SetActive(false);
        return &o->transform();
    };
    // Side mirrors the offsets. Seat 1 stands at x 395 with side -1, so its dealer sign lands at
    // 395 + 86 = 481, and its right edge at 513 stays inside the canvas edge at 540. Its
    // multiplier sign lands at 395 - 86 = 309, toward the middle.
    s.dealerSignHolderTrans = sign("DealerSign", art.dealerSign, {side * -86, 84});
    s.x2SignHolderTrans = sign("X2Sign", art.x2Sign, {side * 86, 84});
    // Shares its place with the x2 sign, so showing this one while the other is still active
    // stacks the two.
    s.x4SignHolderTrans = sign("X4Sign", art.x4Sign, {side * 86, 84});

    // The winning-bid tag under the name plate.
    // The winning-bid tag: beside the avatar for the human and the partner, under the hand for
    // the side seats, clear of the cards either way.
    const Vec2 tagPos[4] = {{195, 40}, {0, -290}, {195, 0}, {0, -290}};
    SceneObject* tag = Child("BidTag", root, tagPos[at], {170, 58});
    AddImage(tag, art.bidTag, true);
    s.bidTextHolderCanvasGroup = ClearGroup(tag);
    s.bidText = Label(tag, "BidText", "", {0, 0}, {150, 46}, 34, kGold);

    // The call bubble above the avatar (below it for the partner, who sits at the top edge).
    const bool below = i == 2;
    SceneObject* bubble = Child("CallBubble", root, {0, below ? -60.0f : 150.0f}, {190, 96});
    Image* bubbleImage = AddImage(bubble, art.bubble, true);
    bubbleImage->color = kCream;
    if (below) bubble->transform().localEulerAngles = {0, 0, 0};
    s.chatHolderCanvasGroup = ClearGroup(bubble);
    s.chatText = Label(bubble, "CallText", "", {0, 8}, {170, 60}, 40, kInk);
    // The partner's bubble ends up here, 200 to the right of the seat's centre, since side is 1
    // for seat 2.
    if (below) bubble->transform().anchoredPosition = {side * 200, 0};

    // The marriage icon: king and queen of the trump suit, small, by the avatar.
    // The human's sits on his avatar's edge, inside the screen; the bots' beside theirs.
    SceneObject* icon =
        Child("MarriageIcon", root, i == 0 ? Vec2{-92, -26} : Vec2{side * -96, -40}, {96, 72});
    // Zero scale hides the icon while its node stays active, so whatever shows it has to scale it
    // up.
    icon->transform().localScale = {0, 0, 0};
    s.marriageIconTrans = &icon->transform();
    s.marriageIconManager = icon->AddComponent<MarriageIconManager>();
    AddImage(icon, art.pill, true)->color = Color{1, 1, 1, 0.92f};
    Image* suit = Picture(icon, "Suit", nullptr, {0, 18}, {30, 30});
    Text* k = Label(icon, "King", "K", {-22, -14}, {36, 36}, 30, Color::Black());
    Text* q = Label(icon, "Queen", "Q", {22, -14}, {36, 36}, 30, Color::Black());
    // The seat's icon gives its manager one suit image and two letters. The manager on the
    // marriage panel, built in BuildTableView, also gets court pictures and borders, and two suit
    // images, one per card.
    s.marriageIconManager->cardICardTypeIcons.emplace_back(suit);
    s.marriageIconManager->kingText = k;
    s.marriageIconManager->queenText = q;

    // The chat-line bubble (no chat lines are sent, but a seat has its place).
    SceneObject* chat = Child("ChatBubble", root, {0, 150}, {300, 80});
    AddImage(chat, art.bubble, true)->color = kCream;
    // Hidden by scale like the marriage icon. For the human and the side seats it stands at the
    // same {0, 150} as the call bubble, so the two would overlap if shown together.
    chat->transform().localScale = {0, 0, 0};
    s.gameChatHolderTrans = &chat->transform();
    s.gameChatTextBlock = chat->AddComponent<GameChatTextBlockManager>();
    s.gameChatTextBlock->text = Label(chat, "Text", "", {0, 6}, {200, 54}, 30, kInk);
    s.gameChatTextBlock->emoji1Image = Picture(chat, "Emoji1", nullptr, {-118, 6}, {44, 44});
    s.gameChatTextBlock->emoji2Image = Picture(chat, "Emoji2", nullptr, {118, 6}, {44, 44});

    // A bare point with no image. BuildTableView hands the four of them to GameEmojisData in seat
    // order.
    SceneObject* emoji = Child("EmojiAnchor", root, {0, 40}, {10, 10});
    s.emojiHolderTrans = &emoji->transform();

    // The hand.
    SceneObject* hand = Child("Hand" + std::to_string(i), hands, kHandPos[at], {10, 10});
    s.cardsHolderTrans = &hand->transform();
    const Commons::CardArt& cards = Commons::CardArt::Get();
    if (i == 0) {
        // Seven gaps of 118 put the first and last of eight cards 826 apart. For a centred row
        // that leaves 1080 - 826 = 254 for the two outer halves, so a card at 1.15 scale must be
        // no wider than 254 or the row runs off the screen.
        s.cardSize = {kHumanCardScale, kHumanCardScale, 1};
        // Eight cards across the width with the corner of each showing.
        s.xGapPerCard = 118;
        s.cardYPos = 0;
    } else {
        s.cardSize = {kBotCardScale, kBotCardScale, 1};
        // The gap is 0.32 of the card's drawn width, so each card covers about two thirds of its
        // neighbour. It follows the scale, so a change to kBotCardScale keeps the same overlap.
        s.xGapPerCard = cards.cardWidth * kBotCardScale * 0.32f;
        s.cardYPos = 0;
        // A fan held upright: the arc runs across the seat, the cards' tops lean outward.
        s.fanRadius = kBotFanRadius;
        // The quarter turn makes offsets along the holder's own x axis run vertically on the
        // screen. All three bots get it, the partner included.
        hand->transform().localEulerAngles = {0, 0, 90};
    }

    // A place without an image: it holds the position and tilt for the card seat i plays. The same
    // transform later goes to both the team points manager and GameAnimations, so they agree on
    // where a played card lies.
    SceneObject* place = Child("Played" + std::to_string(i), board, kBoardPos[at],
                               {cards.cardWidth, cards.cardHeight});
    place->transform().localEulerAngles = {0, 0, kBoardTilt[at]};
    s.playedCardTrans = &place->transform();
}

// Builds the one trump card by the human's seat as a stack of faces under a back. The faces start
// inactive, and the card and the light behind it start at zero scale, so nothing of them shows
// until they are scaled up.
void BuildTrumpCard(TableView& v, SceneObject* parent) {
    const TwentyNineArt& art = TwentyNineArt::Get();
    const Commons::CardArt& cards = Commons::CardArt::Get();
    SceneObject* holder = Child("TrumpCardHolder", parent, {415, -440}, {160, 250});

    // Round the card, inside the screen's edge.
    SceneObject* light = Child("TrumpLight", holder, {0, 0}, {240, 240});
    // At full scale the light reaches 415 + 240 / 2 = 535, five short of the canvas edge at 540. A
    // larger light needs the holder moved inward.
    AddImage(light, art.light);
    light->transform().localScale = {0, 0, 0};
    v.trumpRevealButtonLightTrans = &light->transform();

    SceneObject* card = Child("TrumpCard", holder, {0, 0}, {cards.cardWidth, cards.cardHeight});
    // The card takes the touch that asks for the reveal or peeks at the hidden trump.
    AddImage(card, cards.overallShadow, false, true)->color = Color{0, 0, 0, 0.5f};
    v.trumpCardButton = card->AddComponent<engine::Button>();
    v.trumpCardButton->transition = engine::ButtonTransition::None;
    v.trumpCardButtonTrans = &card->transform();
    Text* trumpLabel = Label(card, "TrumpLabel", "TRUMP", {0, 134}, {160, 40}, 30, kGold);
    Outline(trumpLabel, 2);
    // Faces 0 to 4 follow the order of the choosing panel: four suits, then the seventh card. Face
    // 5, labelled "No Trump" there, is the joker made below and kept in its own field, so
    // trumpCardsGO has five entries and a choice of 5 must not be used to index it.
    for (int t = 0; t < 5; ++t) {
        SceneObject* face =
            Child(std::string("Face") + kTrumpPanelCardNames[static_cast<std::size_t>(t)], card,
                  {0, 0}, {cards.cardWidth, cards.cardHeight});
        AddImage(face, art.trumpFaces[static_cast<std::size_t>(t)]);
        face->SetActive(false);
        v.trumpCardsGO.push_back(face);
    }
    SceneObject* joker = Child("FaceJoker", card, {0, 0}, {cards.cardWidth, cards.cardHeight});
    AddImage(joker, art.trumpFaces[5]);
    joker->SetActive(false);
    v.jokerTrumpCardHolder = joker;
    // The back is the card's last child: the hiding turns it into view.
    SceneObject* back = Child("Back", card, {0, 0}, {cards.cardWidth, cards.cardHeight});
    AddImage(back, art.trumpBack);
    v.trumpCardBackTrans = &back->transform();
    // Scaling this node hides the shadow, faces, back and label together, because they are all its
    // children.
    card->transform().localScale = {0, 0, 0};

    // A child of the holder and not of the card, so the eye neither shrinks nor turns with the
    // card; it is shown through its own group.
    SceneObject* eye = Child("PeekIcon", holder, {52, 82}, {70, 70});
    AddImage(eye, art.eye);
    v.trumpFlipEyeIconCg = HiddenGroup(eye);
}

// Builds the controls that stay on the table during play. Every per-team list filled here uses
// index 0 for the human's side and 1 for the opponents, and the end panel relies on the same
// order.
SceneObject* BuildHud(TableView& v, SceneObject* table) {
    const TwentyNineArt& art = TwentyNineArt::Get();
    const Commons::UiArt& ui = Commons::UiArt::Get();
    SceneObject* hud = Stretched("Hud", table);

    // The round points: each side's "taken / target" with its multiplier badge.
    SceneObject* points = Child("TeamPoints", hud, {-290, 845}, {470, 190});
    AddImage(points, art.bidTag, true)->color = Color{1, 1, 1, 0.93f};
    auto* tp = points->AddComponent<TeamPointsUIManager>();
    v.teamPointsUIManager = tp;
    const char* names[2] = {"YOUR TEAM", "OPPONENTS"};
    const Color teamColor[2] = {Color::Bytes(120, 220, 140), Color::Bytes(255, 140, 120)};
    for (int t = 0; t < 2; ++t) {
        const float y = t == 0 ? 40.0f : -42.0f;
        Text* name = Label(points, std::string("TeamName") + std::to_string(t), names[t], {-95, y},
                           {230, 46}, 32, teamColor[t]);
        name->alignment = engine::TextAlign::Left;
        Text* score = Label(points, std::string("TeamPoints") + std::to_string(t), "0 / 0", {85, y},
                            {130, 56}, 44, Color::White());
        Outline(score, 2);
        // Points, badge holders and badge texts are each added once per pass, so index t means the
        // same team in all three lists.
        tp->teamPointTexts.emplace_back(score);
        SceneObject* badge =
            Child(std::string("RoundType") + std::to_string(t), points, {190, y}, {64, 44});
        AddImage(badge, art.pill, true)->color = Color::Bytes(226, 64, 52);
        tp->teamRoundTypeHolders.emplace_back(HiddenGroup(badge));
        tp->teamRoundTypeTexts.emplace_back(
            Label(badge, "Text", "2x", {0, 0}, {60, 36}, 30, Color::White()));
    }

    // The game score cards: a face card and a back laid over it, per team.
    // Left of the close button, clear of it with the back card slid out to five.
    SceneObject* scoreCards = Child("ScoreCards", hud, {190, 845}, {330, 190});
    auto* sc = scoreCards->AddComponent<ScoreCardsController>();
    v.scoreCardsController = sc;
    // The end panel's manager is given this holder, the two card groups and their labels
    // themselves, not copies, so a move or scale made there acts on the cards of the HUD.
    v.scoreCardsHolder = &scoreCards->transform();
    const char* teamLabel[2] = {"US", "THEM"};
    for (int t = 0; t < 2; ++t) {
        SceneObject* holder = Child(std::string("TeamCards") + std::to_string(t), scoreCards,
                                    {t == 0 ? -90.0f : 90.0f, 14}, {96, 134});
        Image* face = Picture(holder, "Face", t == 0 ? art.heartScoreCard : art.diamondScoreCard,
                              {0, 0}, {96, 134});
        // Made after the face so that it lies over it; the number of pips left uncovered depends
        // on where the back is slid.
        Image* back = Picture(holder, "Back", art.scoreBack, {0, 0}, {96, 134});
        back->transform().localEulerAngles = {0, 0, -16};
        // The label is a sibling of the card group, not its child, so moving or scaling a group
        // leaves its label behind. That is why groups and labels are kept as two lists.
        Text* label = Label(scoreCards, std::string("TeamLabel") + std::to_string(t), teamLabel[t],
                            {t == 0 ? -90.0f : 90.0f, -96}, {140, 36}, 28, kGold);
        Outline(label, 2);
        v.scoreCardGroups[static_cast<std::size_t>(t)] = &holder->transform();
        v.scoreCardLabels[static_cast<std::size_t>(t)] = label;
        // The controller has separate named fields for the two sides instead of lists, so each
        // pass fills its own set.
        if (t == 0) {
            sc->clientTeamCardsHolder = &holder->transform();
            sc->teamBackCardTrans = &back->transform();
            sc->teamCardImage = face;
        } else {
            sc->opponentTeamCardsHolder = &holder->transform();
            sc->opponentBackCardTrans = &back->transform();
            sc->opponentCardImage = face;
        }
    }
    // Back card places for 1 to 5: slid further off the face each point, turning a little.
    for (int k = 1; k <= 5; ++k) {
        // One point gives offset {22, -6} and a turn of -6 degrees; five points give {70, -22} and
        // -30. The entry for p points is at index p - 1, and zero points has no entry, so a lookup
        // must deal with zero first.
        const float f = static_cast<float>(k);
        sc->cardPositionOffsets.push_back({10 + 12 * f, -2 - 4 * f, 0});
        // At five the second team's back centres on 190 + 90 + 70 = 350. Turned 30 degrees, its
        // half-width is about 48 x 0.87 + 67 x 0.5 = 75, so it ends near 425, just short of the
        // close button's edge at 480 - 48 = 432. Larger steps would run into the button.
        sc->cardRotations.push_back({0, 0, -6 * f});
    }
    sc->heartSprite = art.heartScoreCard;
    sc->spadeSprite = art.spadeScoreCard;
    sc->diamondSprite = art.diamondScoreCard;
    sc->clubSprite = art.clubScoreCard;

    // Close and last-trick buttons in the top right corner.
    SceneObject* close = Child("CloseButton", hud, {480, 880}, {96, 96});
    // The image behind a button is added with the fourth argument true, as on the trump card, so
    // that it takes the touch.
    AddImage(close, ui.roundButton, false, true)->color = Color::Bytes(200, 70, 60);
    Picture(close, "Icon", art.close, {0, 0}, {56, 56});
    // Stored without a listener for now: the close button is connected in BuildTableView, once the
    // UIManager it calls exists.
    v.closeButton = close->AddComponent<engine::Button>();

    SceneObject* last = Child("LastHandButton", hud, {470, 700}, {110, 110});
    AddImage(last, ui.roundButton, false, true)->color = Color::Bytes(60, 110, 190);
    Picture(last, "Icon", art.lastHand, {0, 8}, {64, 64});
    Label(last, "Label", "LAST", {0, -32}, {90, 30}, 24, Color::White());
    v.lastHandButton = last->AddComponent<engine::Button>();
    v.lastHandButtonTrans = &last->transform();
    // The button starts at zero scale, and its transform is kept in the view so that it can be
    // scaled up when wanted.
    last->transform().localScale = {0, 0, 0};

    // The emoji button by the human's seat.
    SceneObject* emoji = Child("EmojiButton", hud, {-205, -535}, {90, 90});
    AddImage(emoji, ui.roundButton, false, true)->color = Color::Bytes(255, 255, 255);
    Picture(emoji, "Face", Commons::TableArt::Get().emojis[0], {0, 0}, {70, 70});
    v.emojiButton = emoji->AddComponent<engine::Button>();
    v.emojiButtonTrans = &emoji->transform();
    return hud;
}

// Builds the call panel and hands BidUIController its buttons, its box sprites and two layouts of
// the panel, one plain and one with room for the rival's box.
void BuildBidPanel(TableView& v, SceneObject* panels, std::vector<SceneObject*>& registered) {
    const TwentyNineArt& art = TwentyNineArt::Get();
    const Commons::UiArt& ui = Commons::UiArt::Get();
    // Above the human's call bubble, below the partner's plate.
    const Vec2 normalSize{kPanelWidth, 600}, rivalSize{kPanelWidth, 720};
    // Both layouts share a bottom edge: 35 - 600 / 2 = -265 and 95 - 720 / 2 = -265. Only the top
    // moves, from 335 to 455. Changing one size without its position would make the buttons jump
    // when the rival's box appears.
    const Vec2 normalPos{0, 35}, rivalPos{0, 95};
    SceneObject* panel = BuildTablePanel(panels, "Your Call", normalSize, normalPos);
    registered.push_back(panel);
    // BuildTablePanel is relied on to have put a CanvasGroup on the panel; the view and the
    // controller then share that one group.
    v.bidHolderCanvasGroup = panel->GetComponent<CanvasGroup>();
    auto* bid = panel->AddComponent<BidUIController>();
    v.bidUIController = bid;
    bid->bidHolderCanvasGroup = v.bidHolderCanvasGroup;
    bid->bidBoxHolderTrans = &panel->transform();
    bid->bidBoxNormalSize = normalSize;
    bid->bidBoxNormalPos = normalPos;
    bid->bidBoxRivalEnabledSize = rivalSize;
    bid->bidBoxRivalEnabledPos = rivalPos;
    bid->greyBox = art.greyBox;
    bid->greenBox = art.greenBox;
    bid->redBox = art.redBox;
    bid->grayTextColor = Color::Bytes(205, 205, 210);

    // The holder of the standing bid, under the title.
    SceneObject* rival = Child("RivalBidder", panel, {0, -200}, {kPanelWidth - 60, 120});
    // Anchored to the panel's top edge, so -200 is measured down from there and the box keeps its
    // distance from the title when the panel grows.
    rival->transform().anchorMin = rival->transform().anchorMax = {0.5f, 1};
    AddImage(rival, ui.darkPanel, true)->color = Color{1, 1, 1, 0.9f};
    SceneObject* avatar = Child("Avatar", rival, {-200, 0}, {96, 96});
    AddImage(avatar, Commons::UiArt::Get().softCircle)->color = Color::Bytes(70, 90, 120);
    bid->rivalBidderDpImage = Picture(avatar, "Picture", nullptr, {0, 0}, {90, 90});
    bid->rivalBidderNameText = Label(rival, "Name", "", {60, 22}, {380, 48}, 36, Color::White());
    bid->rivalBidderNameText->alignment = engine::TextAlign::Left;
    bid->rivalBidCountText = Label(rival, "Call", "", {60, -26}, {380, 44}, 34, kGold);
    bid->rivalBidCountText->alignment = engine::TextAlign::Left;
    bid->rivalBidderHolderGo = rival;
    // Starts inactive, which matches the panel being built at its normal size; showing the box
    // goes with the taller layout.
    rival->SetActive(false);

    // Buttons 16 to 28 in rows of four, pass beside 28 in the last row; anchored to the
    // bottom so the rival box only grows the panel upward.
    const Vec2 size{120, 92};
    for (int n = 16; n <= 28; ++n) {
        // Call 16 gives k 0, at {-204, 388}. Call 28 gives k 12, column 0 of row 3, at {-204, 388
        // - 318} = {-204, 70}. Columns are 136 apart for buttons 120 wide, which leaves gaps of
        // 16.
        const int k = n - 16;
        const float x = -204.0f + 136.0f * static_cast<float>(k % 4);
        const float y = 388.0f - 106.0f * static_cast<float>(k / 4);
        SceneObject* b = Child("BidButton" + std::to_string(n), panel, {x, y}, size);
        // With the anchor on the bottom edge, y counts upward from there, so the grid does not
        // shift when the panel's height changes.
        b->transform().anchorMin = b->transform().anchorMax = {0.5f, 0};
        Image* image = AddImage(b, art.greenBox, true, true);
        b->AddComponent<CanvasGroup>();
        auto* button = b->AddComponent<engine::Button>();
        SceneObject* label = Stretched("Label", b);
        Text* t = AddText(label, std::to_string(n), 52, Color::White(), true);
        t->autoSize = true;
        t->wrap = false;
        // Index n - 16 in both lists belongs to call n, so 16 is at 0 and 28 at 12. Buttons have
        // to be added in rising order for that to hold.
        bid->bidButtons.emplace_back(button);
        bid->bidImages.emplace_back(image);
    }
    // The pass button fills the three columns beside 28: from 68 - 196 = -128, which is 16 past
    // the edge of 28 at -144, to 68 + 196 = 264, the right edge of the fourth column.
    SceneObject* pass = Child("PassButton", panel, {68, 70}, {392, 92});
    pass->transform().anchorMin = pass->transform().anchorMax = {0.5f, 0};
    AddImage(pass, ui.redButton, true, true);
    pass->AddComponent<CanvasGroup>();
    auto* passButton = pass->AddComponent<engine::Button>();
    SceneObject* passLabel = Stretched("Label", pass);
    AddText(passLabel, "PASS", 50, Color::White(), true)->autoSize = true;
    // Pass goes in last, at index 13, and into bidButtons only. bidImages stops at index 12, so
    // the pass index must not be used on it.
    bid->bidButtons.emplace_back(passButton);
    // The buttons are listened to when the controller wakes; it woke with none, so again.
    bid->Awake();
}

// Builds the six trump choices. Card i shows trumpFaces[i], and its node, button, overlay and tick
// are stored at index i of four parallel lists, so the order of the labels, names and faces must
// stay in step.
void BuildTrumpPanel(TableView& v, SceneObject* panels, std::vector<SceneObject*>& registered) {
    const TwentyNineArt& art = TwentyNineArt::Get();
    const Commons::UiArt& ui = Commons::UiArt::Get();
    const Commons::CardArt& cards = Commons::CardArt::Get();
    // Above the human's bid tag, below the partner's plate.
    SceneObject* panel = BuildTablePanel(panels, "Choose Trump", {kPanelWidth, 880}, {0, 55});
    registered.push_back(panel);
    v.trumpSelectionPanelCg = panel->GetComponent<CanvasGroup>();
    const char* labels[6] = {"Spades", "Hearts", "Clubs", "Diamonds", "7th Card", "No Trump"};
    const float w = cards.cardWidth * 0.95f, h = cards.cardHeight * 0.95f;
    for (int i = 0; i < 6; ++i) {
        const float x = -170.0f + 170.0f * static_cast<float>(i % 3);
        // Two rows of three: card 0 is at {-170, 190}, and card 4 is in column 1 of row 1, at {0,
        // -100}.
        const float y = 190.0f - 290.0f * static_cast<float>(i / 3);
        SceneObject* card =
            Child(kTrumpPanelCardNames[static_cast<std::size_t>(i)], panel, {x, y}, {w, h});
        AddImage(card, art.trumpFaces[static_cast<std::size_t>(i)], false, true);
        auto* button = card->AddComponent<engine::Button>();
        button->transition = engine::ButtonTransition::None;
        Text* name = Label(card, "Name", labels[i], {0, -h / 2 - 26}, {w + 24, 44}, 28, kInk);
        (void)name;
        SceneObject* overlay = Child("Overlay", card, {0, 0}, {w, h});
        AddImage(overlay, cards.darkOverlay, true)->color = Color{0, 0, 0, 0.55f};
        overlay->SetActive(false);
        // The tick's centre lies 20 inside the card's top right corner and it is 80 wide, so it
        // sticks out 20 past both edges. It is made after the overlay and so stays bright above
        // the darkening.
        SceneObject* tick = Child("Tick", card, {w / 2 - 20, h / 2 - 20}, {80, 80});
        AddImage(tick, art.tick);
        tick->SetActive(false);
        v.trumpPanelTrumpCards.push_back(card);
        v.trumpPanelTrumpCardButtons.push_back(button);
        v.trumpPanelTrumpCardOverlays.push_back(overlay);
        v.trumpPanelTickGo.push_back(tick);
    }
    v.trumpDoneButton =
        AddPillButton(panel, "TrumpDoneButton", ui.greenButton, "DONE", {0, -330}, {300, 110});
    // Covers the button exactly, at the same 300 x 110, and unlike the overlays on the cards it
    // starts shown, so DONE looks dark until something hides it.
    SceneObject* dark = Child("DoneOverlay", &v.trumpDoneButton->gameObject(), {0, 0}, {300, 110});
    v.okButtonDarkOverlayImage = AddImage(dark, art.button, true);
    v.okButtonDarkOverlayImage->color = Color{0.1f, 0.1f, 0.1f, 0.7f};
}

// Two answers of a panel, one over the other: wide enough for "SINGLE HAND" at full size.
void StackedAnswers(SceneObject* panel, const std::string& takeName, const std::string& takeLabel,
                    const std::string& passName, const std::string& passLabel, float y,
                    engine::Button** take, engine::Button** pass) {
    // Both buttons are 110 high and their centres 130 apart, which leaves 20 between them. With y
    // at -60 the take button spans -115 to -5 and the pass button -245 to -135. Both output
    // pointers are written without a test, so callers must give real addresses.
    const Commons::UiArt& ui = Commons::UiArt::Get();
    *take = AddPillButton(panel, takeName, ui.greenButton, takeLabel, {0, y}, {460, 110});
    *pass = AddPillButton(panel, passName, ui.redButton, passLabel, {0, y - 130}, {460, 110});
}

// A question with a take button and a pass button, above the human's bid tag.
SceneObject* Question(SceneObject* panels, std::vector<SceneObject*>& registered,
                      const std::string& title, const std::string& question,
                      const std::string& takeName, const std::string& takeLabel,
                      const std::string& passName, engine::Button** take, engine::Button** pass) {
    SceneObject* panel = BuildTablePanel(panels, title, {kPanelWidth, 600}, {0, -95});
    // Registering the root here means that each question is known to the panel animations without
    // the caller having to add it.
    registered.push_back(panel);
    Text* q = Label(panel, "Question", question, {0, 95}, {kPanelWidth - 60, 130}, 40, kInk);
    q->wrap = true;
    StackedAnswers(panel, takeName, takeLabel, passName, "PASS", -60, take, pass);
    return panel;
}

// Makes a registered banner that starts hidden. HiddenGroup supplies the CanvasGroup that the
// callers fetch from the returned node straight afterwards.
SceneObject* Announcement(SceneObject* panels, std::vector<SceneObject*>& registered,
                          const std::string& name, const std::string& text, Vec2 pos,
                          Text** textOut = nullptr) {
    SceneObject* o = Banner(panels, name, text, pos, {kPanelWidth, 160}, textOut);
    HiddenGroup(o);
    registered.push_back(o);
    return o;
}

// Puts a shield with its multiplier above a declaration banner and returns the animator that plays
// its exit.
engine::Animator* Shield(SceneObject* panel, const std::string& label) {
    const TwentyNineArt& art = TwentyNineArt::Get();
    SceneObject* shield = Child("Shield", panel, {0, 190}, {190, 214});
    AddImage(shield, art.shield);
    Text* t = Label(shield, "Label", label, {0, 8}, {140, 90}, 72, Color::White());
    Outline(t);
    auto* animator = shield->AddComponent<engine::Animator>();
    // The shield bows out as its banner closes.
    engine::AnimationClip bow;
    // The clip is found by this name, and both shields use the same one, so a rename has to reach
    // whatever plays it.
    bow.name = "DoubleReDoubleEnd";
    // The sequence is built from the node passed in, so the clip captures no particular shield and
    // one description serves both.
    bow.build = [](SceneObject& o) -> engine::SequencePtr {
        engine::Handle<SceneObject> h = &o;
        auto seq = engine::tw::Seq();
        // Swells to 1.2 over 0.12, then shrinks to nothing over 0.2, so the exit lasts 0.32 in
        // all.
        seq->Append(engine::tw::Scale(o.transform(), 1.2f, 0.12f));
        seq->Append(engine::tw::Scale(o.transform(), 0.0f, 0.2f));
        // Puts the scale back to 1 so the shield is ready for the next declaration; otherwise it
        // would stay at zero. The banner should be out of sight by then, or the shield pops back
        // at full size. The handle covers the node being destroyed before the callback runs.
        seq->AppendCallback([h] {
            if (h) h->transform().localScale = {1, 1, 1};
        });
        return seq;
    };
    animator->AddClip(std::move(bow));
    return animator;
}

// Builds the panel that lays out the previous trick, with a place and an order number for each
// seat's card. It must run after the card layer is made, because it copies that pointer at the
// end.
void BuildLastHandPanel(TableView& v, SceneObject* panels, std::vector<SceneObject*>& registered) {
    const Commons::UiArt& ui = Commons::UiArt::Get();
    const TwentyNineArt& art = TwentyNineArt::Get();
    const Commons::CardArt& cards = Commons::CardArt::Get();
    SceneObject* panel = BuildTablePanel(panels, "Last Trick", {kPanelWidth, 900}, {0, 55});
    registered.push_back(panel);
    v.lastHandHolderPanelCanvasGroup = panel->GetComponent<CanvasGroup>();
    // Same order as the seats: human at the bottom, then right, top and left, so slot i stands for
    // seat i.
    const Vec2 slot[4] = {{0, -185}, {165, 0}, {0, 185}, {-165, 0}};
    SceneObject* slots = Child("Slots", panel, {0, -10}, {kPanelWidth - 40, 700});
    for (int i = 0; i < 4; ++i) {
        SceneObject* s =
            Child("Slot" + std::to_string(i), slots, slot[i], {cards.cardWidth, cards.cardHeight});
        AddImage(s, art.cardOutline, true)->color = Color{0.6f, 0.5f, 0.4f, 0.5f};
        v.lastPanelCardTransforms.push_back(&s->transform());
        // The badge hangs from the common parent, not from the slot, so scaling or turning a slot
        // leaves the number alone. Hence the slot's position is added in by hand.
        SceneObject* badge = Child("Order", slots, {slot[i].x + 70, slot[i].y + 100}, {56, 56});
        AddImage(badge, ui.softCircle)->color = Color::Bytes(60, 110, 190);
        v.lastHandCardsOrderNumberText.push_back(
            Label(badge, "Number", "", {0, 0}, {44, 44}, 34, Color::White()));
    }
    SceneObject* frame =
        Child("GoldenFrame", slots, {0, 0}, {cards.cardWidth + 20, cards.cardHeight + 20});
    AddImage(frame, art.goldenFrame, true);
    frame->SetActive(false);
    // One frame serves all four slots. It starts inactive in the middle and has to be moved to a
    // slot before it is shown; the extra 20 in size leaves a margin of 10 round the card.
    v.lastHandGoldenMaskTrans = &frame->transform();
    SceneObject* shine = Child("Shine", frame, {-60, 0}, {50, cards.cardHeight});
    AddImage(shine, art.shine)->color = Color{1, 1, 1, 0.8f};
    v.lastHandShineTrans = &shine->transform();
    v.lastHandCloseButton =
        AddPillButton(panel, "Close", ui.redButton, "CLOSE", {0, -370}, {300, 110});
    // The cards layer has to be set by now; called any earlier, this would copy a pointer that is
    // not filled in yet.
    v.deckParentTransform = v.cardsLayer;
}

// Builds the result screen and fills GameEndManager. It reads the seats' profiles, the score card
// pointers and the table's group from the view, so it must come after the HUD and the seats. It
// hangs from root, because fading the table's group would fade anything placed inside the table
// too.
void BuildEndPanel(TableView& v, SceneObject* root) {
    const TwentyNineArt& art = TwentyNineArt::Get();
    const Commons::UiArt& ui = Commons::UiArt::Get();
    const Commons::ResultArt& result = Commons::ResultArt::Get();
    SceneObject* end = Stretched("EndPanel", root);
    AddImage(end, ui.whitePixel, false, true)->color = Color{0.03f, 0.06f, 0.05f, 0.92f};
    auto* endCg = end->AddComponent<CanvasGroup>();
    // Hidden twice over, by alpha and by being inactive, so showing the screen means activating
    // the node as well as fading it in.
    endCg->alpha = 0;
    end->SetActive(false);
    auto* gem = end->AddComponent<GameEndManager>();
    v.gameEndManager = gem;
    gem->mEndGameHolderCanvasGroup = endCg;
    gem->mGameplayHolderCanvasGroup = v.tableCanvasGroup;

    SceneObject* holder = Child("EndHolder", end, {0, 40}, {1000, 1500});
    gem->mGameEndHolderTrans = &holder->transform();
    AddImage(holder, result.winPanel, true);

    SceneObject* glow = Child("Glow", holder, {0, 560}, {520, 520});
    auto* grm = glow->AddComponent<Commons::GlowRotationManager>();
    SceneObject* g1 = Child("Glow1", glow, {0, 0}, {520, 520});
    SceneObject* g2 = Child("Glow2", glow, {0, 0}, {440, 440});
    grm->mGlow1Trans = &g1->transform();
    grm->mGlow2Trans = &g2->transform();
    grm->mGlow1Image = AddImage(g1, result.glowRays);
    grm->mGlow2Image = AddImage(g2, result.glowRays);
    glow->SetActive(false);
    gem->mGlowRotationManager = grm;

    SceneObject* crown = Child("Crown", holder, {0, 560}, {240, 190});
    gem->mCrownImage = AddImage(crown, art.crown);
    gem->mCrownTrans = &crown->transform();

    SceneObject* header = Child("Header", holder, {0, 380}, {760, 228});
    gem->mHeaderImage = AddImage(header, art.header);
    SceneObject* winner = Child("WinnerText", header, {0, 20}, {560, 120});
    Text* wt = AddText(winner, "YOU WIN", 92, Color::White(), true);
    wt->autoSize = true;
    wt->wrap = false;
    gem->mWinnerText = wt;
    auto* colored = winner->AddComponent<Commons::ColoredTextManager>();
    // Both text styles have a pale face, white here; what sets them apart is mostly the outline,
    // brown for gold and slate for gray.
    auto gold = std::make_shared<Commons::FontAsset>();
    gold->faceColor = Color::White();
    gold->outlineColor = Color::Bytes(150, 80, 10);
    gold->outlineWidth = 4;
    auto gray = std::make_shared<Commons::FontAsset>();
    gray->faceColor = Color::Bytes(240, 240, 245);
    gray->outlineColor = Color::Bytes(60, 66, 76);
    gray->outlineWidth = 4;
    colored->mGoldFontAsset = gold;
    colored->mGrayFontAsset = gray;
    gem->mColoredTextManager = colored;
    gem->mGreyHeaderSprite = art.greyHeader;
    gem->mGoldenCrownSprite = art.crown;
    gem->mGreyCrownSprite = art.greyCrown;
    gem->mDislikeSprite = art.dislike;

    // The four seats in a row, each with its mark above.
    for (int i = 0; i < 4; ++i) {
        // Centres fall at -360, -120, 120 and 360. At 240 wide the seats touch and fill 960 of the
        // holder's 1000.
        const float x = -360.0f + 240.0f * static_cast<float>(i);
        SceneObject* seat = Child("EndSeat" + std::to_string(i), holder, {x, 80}, {240, 300});
        Commons::PlayerProfile* p = Commons::BuildSeatWidget(
            seat, i, i == 0 ? Commons::ProfileType::Client : Commons::ProfileType::Bot);
        p->mIsSettingOwnProfile = false;
        p->transform().localScale = {0.78f, 0.78f, 1};
        gem->mGameEndPlayerProfiles.emplace_back(p);
        gem->mGameEndPlayerProfileTopImages.emplace_back(
            Picture(seat, "Mark", art.crown, {0, 150}, {86, 72}));
        // Pairs the end screen's widget i with the profile shown at seat i of the table, so the
        // two lists must be filled in the same pass.
        gem->mGamePlayerProfiles.emplace_back(v.seats[static_cast<std::size_t>(i)].playerProfile);
    }

    SceneObject* cardsParent = Child("ScoreCardsPlace", holder, {0, -260}, {600, 260});
    gem->mScoreCardsHolderGameEndParent = &cardsParent->transform();
    for (int t = 0; t < 2; ++t) {
        SceneObject* place = Child("TeamPlace" + std::to_string(t), cardsParent,
                                   {t == 0 ? -150.0f : 150.0f, 0}, {96, 134});
        // The places have the size of a score card group, 96 x 134, and stand 300 apart instead of
        // the 180 used in the HUD, which leaves room for the larger scale set below.
        gem->mTeamIScoreCardPositionTransforms.emplace_back(&place->transform());
        Text* label = Label(cardsParent, "TeamName" + std::to_string(t),
                            t == 0 ? "YOU & PARTNER" : "OPPONENTS",
                            {t == 0 ? -150.0f : 150.0f, -150}, {280, 44}, 32, kGold);
        (void)label;
    }
    gem->mScoreCardsHolderScale = {1.3f, 1.3f, 1};
    gem->mScoreCardsHolder = v.scoreCardsHolder;
    // Adds the HUD's groups and labels in team order, matching the places made above: entry t of
    // each list is one team.
    for (int t = 0; t < 2; ++t) {
        gem->mTeamIScoreCardTransforms.emplace_back(v.scoreCardGroups[static_cast<std::size_t>(t)]);
        gem->mTeamIScoreCardTexts.emplace_back(v.scoreCardLabels[static_cast<std::size_t>(t)]);
    }

    v.lobbyButton =
        AddPillButton(holder, "LobbyButton", ui.blueButton, "LOBBY", {-230, -560}, {400, 130});
    v.playAgainButton = AddPillButton(holder, "PlayAgainButton", ui.greenButton, "PLAY AGAIN",
                                      {230, -560}, {400, 130});
    // The listeners outlive this function, so they hold a handle to the manager; a press after the
    // manager is gone does nothing.
    engine::Handle<GameEndManager> h = gem;
    v.lobbyButton->onClick.AddListener([h] {
        if (h) h->OnLobbyButtonClick();
    });
    v.playAgainButton->onClick.AddListener([h] {
        if (h) h->OnPlayAgainClick();
    });
}

}  // namespace

// Entry point: each call builds a new table under root and returns the view by value. The view
// points at nodes in root's tree, so it is of use only while that tree lives.
TableView BuildTableView(SceneObject* root) {
    TableView v;
    v.root = root;
    const TwentyNineArt& art = TwentyNineArt::Get();
    const Commons::UiArt& ui = Commons::UiArt::Get();
    const Commons::CardArt& cards = Commons::CardArt::Get();

    // The table is laid on a portrait canvas; a bare scene root gets one.
    SceneObject* table = BuildTableBackdrop(root, engine::kPortraitCanvas);
    v.table = table;
    // This group covers everything hung from the table node. The end panel's manager gets it as
    // the gameplay holder's group, so that it can fade the game as a whole.
    v.tableCanvasGroup = table->AddComponent<CanvasGroup>();
    v.screenShakeController = table->AddComponent<ScreenShakeController>();
    // A faint ring marks where the tricks are played.
    Picture(table, "BoardRing", ui.ring, {0, 70}, {640, 640})->color = Color{1, 1, 1, 0.06f};

    // Made before the seats so that the glow lies behind them. One glow serves all seats and is
    // moved about through its transform.
    SceneObject* glow = Child("SeatGlow", table, {0, 0}, {330, 330});
    AddImage(glow, art.glow)->color = Color{1.0f, 0.9f, 0.5f, 0.9f};
    glow->transform().localScale = {0, 0, 0};
    v.playerGlowTrans = &glow->transform();

    // Has to come before the point badges and the end panel, which use the team points manager and
    // score cards it stores in the view.
    BuildHud(v, table);
    SceneObject* seats = Stretched("Seats", table);
    SceneObject* board = Child("Board", table, {0, 0}, {1080, 1920});
    v.allPlayedCardsTrans = &board->transform();
    SceneObject* hands = Stretched("Hands", table);
    for (int i = 0; i < 4; ++i) BuildSeat(v, seats, hands, board, i);

    SceneObject* boardFrame =
        Child("BoardGoldenFrame", board, {0, 0}, {cards.cardWidth + 20, cards.cardHeight + 20});
    AddImage(boardFrame, art.goldenFrame, true);
    boardFrame->SetActive(false);
    v.playedCardsGoldenMaskTrans = &boardFrame->transform();
    SceneObject* boardShine = Child("Shine", boardFrame, {-60, 0}, {50, cards.cardHeight});
    AddImage(boardShine, art.shine)->color = Color{1, 1, 1, 0.8f};
    v.playedCardsShineTrans = &boardShine->transform();

    BuildTrumpCard(v, table);

    // The card layer, with the deck's anchor: visuals are made here and move to the hands.
    SceneObject* cardLayer = Stretched("Cards", table);
    // The layer and the deck anchor are both dereferenced when the card kit is added below, so
    // they must be set first.
    v.cardsLayer = &cardLayer->transform();
    SceneObject* deck = Child("DeckAnchor", cardLayer, {0, 70}, {0, 0});
    v.deckAnchor = &deck->transform();
    SceneObject* dealerMark = Child("DealerPlace", cardLayer, {0, 0}, {0, 0});
    v.demoInitShuffleCardsTrans = &dealerMark->transform();
    SceneObject* kitHost = Child("CardKit", table, {0, 0}, {0, 0});
    const Commons::CardKit kit = Commons::AddCardKit(*kitHost, *v.cardsLayer, *v.deckAnchor, cards);
    v.cardsHelper = kit.helper;
    v.cardBuilder = kit.builder;
    v.cardsAnimation = kit.animation;

    // Point badges that fly from a won trick to the team's score.
    SceneObject* badges = Stretched("PointBadges", table);
    // Set by BuildHud and used without a test, so the HUD must already be built.
    TeamPointsUIManager* tp = v.teamPointsUIManager;
    tp->cardBuilder = v.cardBuilder;
    // One badge for each seat. Its transform, label, text, image and the seat's played place are
    // added in the same pass, so index i means seat i in all five lists.
    for (int i = 0; i < 4; ++i) {
        SceneObject* b = Child("PointBadge" + std::to_string(i), badges, {0, 0}, {92, 92});
        Image* image = AddImage(b, cards.suitSymbols[0]);
        SceneObject* label = Child("Points", b, {0, -40}, {80, 46});
        Text* t = AddText(label, "+1", 38, kGold, true);
        Outline(t, 3, Color{0, 0, 0, 0.8f});
        b->SetActive(false);
        tp->cardTypePointsHolderTransforms.emplace_back(&b->transform());
        tp->cardTypePointTransforms.emplace_back(&label->transform());
        tp->cardTypePointTexts.emplace_back(t);
        tp->cardTypePointsHolderImages.emplace_back(image);
        tp->playerIPlayedCardTransforms.emplace_back(
            v.seats[static_cast<std::size_t>(i)].playedCardTrans);
    }
    // These two lists go by suit and not by seat. Each suit gets the same text position, {0, -40},
    // which is where the labels were placed above.
    for (int s = 0; s < 4; ++s) {
        tp->cardTypeIIconSprite.push_back(cards.suitSymbols[static_cast<std::size_t>(s)]);
        tp->typeITextPos.push_back({0, -40});
    }

    // The human's skip control, shown when the round's result can no longer change.
    SceneObject* skip = Child("SkipButton", table, {110, -540}, {440, 120});
    AddImage(skip, ui.blueButton, true, true);
    v.skipButton = skip->AddComponent<engine::Button>();
    Picture(skip, "Icon", art.skip, {170, 4}, {64, 64});
    v.skipYouWinOrLoseText = Label(skip, "Result", "", {-35, 22}, {340, 50}, 38, Color::White());
    v.skipReasonText =
        Label(skip, "Reason", "", {-35, -24}, {340, 40}, 28, Color{1, 1, 1, 0.85f}, false);
    v.skipButtonRectTrans = &skip->transform();
    v.skipButtonHolderTrans = &skip->transform();
    // The control is hidden by both scale and activity, so showing it takes both: activate the
    // node, then scale it up.
    skip->transform().localScale = {0, 0, 0};
    skip->SetActive(false);
    // The human's turn pointer over his hand, where the skip control would stand.
    v.clientTurnPointer = Commons::BuildClientTurnPointer(table, {0, -560});

    // The table's own dark overlay (redeal and marriage), under the panels.
    SceneObject* overlay = Stretched("TableOverlay", table);
    Image* overlayImage = AddImage(overlay, ui.whitePixel, false, true);
    overlayImage->color = Color{0.02f, 0.03f, 0.05f, 0};
    // The overlay takes touches, and at alpha 0 alone it would be an unseen sheet over the whole
    // table. Zero scale leaves it no area, so it has to be scaled up before it can darken or block
    // anything.
    overlay->transform().localScale = {0, 0, 0};
    v.darkOverlayImage = overlayImage;

    // Panels, over one registry with its own dark overlay.
    SceneObject* panels = Stretched("Panels", table);
    // Collects the root of each panel as it is built. A panel left out of this list is not known
    // to the panel animations created from it.
    std::vector<SceneObject*> registered;
    BuildBidPanel(v, panels, registered);
    BuildTrumpPanel(v, panels, registered);
    SceneObject* dbl = Question(
        panels, registered, "Double?", "The other side has won the call. Double the stakes?",
        "DoubleButton", "DOUBLE", "DoublePassButton", &v.doubleButton, &v.doublePassButton);
    v.doubleSelectionPanelCg = dbl->GetComponent<CanvasGroup>();
    SceneObject* redbl =
        Question(panels, registered, "Re-double?", "Your call was doubled. Re-double the stakes?",
                 "RedoubleButton", "RE-DOUBLE", "RedoublePassButton", &v.redoubleButton,
                 &v.redoublePassButton);
    v.redoubleSelectionPanelCg = redbl->GetComponent<CanvasGroup>();
    SceneObject* single = Question(panels, registered, "Single Hand?",
                                   "Play all eight tricks alone, your partner sitting out?",
                                   "SingleHandButton", "SINGLE HAND", "SingleHandPassButton",
                                   &v.singleHandButton, &v.singleHandPassButton);
    v.singleHandSelectionPanelCg = single->GetComponent<CanvasGroup>();

    // The five announcements share the spot {0, 80}, so they are to be shown one at a time.
    SceneObject* dd = Announcement(panels, registered, "DoubleDeclaration", "DOUBLE!", {0, 80});
    v.doubleDeclarationPanelCg = dd->GetComponent<CanvasGroup>();
    v.doubleAnimator = Shield(dd, "x2");
    SceneObject* rd =
        Announcement(panels, registered, "RedoubleDeclaration", "RE-DOUBLE!", {0, 80});
    v.redoubleDeclarationPanelCg = rd->GetComponent<CanvasGroup>();
    v.redoubleAnimator = Shield(rd, "x4");
    // The one announcement whose text is kept in the view, so its wording can change.
    SceneObject* sd = Announcement(panels, registered, "SingleHandDeclaration", "SINGLE HAND!",
                                   {0, 80}, &v.singleHandDeclarationText);
    v.singleHandDeclarationPanelCg = sd->GetComponent<CanvasGroup>();
    SceneObject* won =
        Announcement(panels, registered, "SingleHandWon", "SINGLE HAND WON!", {0, 80});
    v.singleHandWonPanelCg = won->GetComponent<CanvasGroup>();
    SceneObject* lost =
        Announcement(panels, registered, "SingleHandLost", "SINGLE HAND LOST", {0, 80});
    v.singleHandLostPanelCg = lost->GetComponent<CanvasGroup>();

    // The seventh-card trump display: a turning light behind the card and a line under it.
    SceneObject* seventh = Child("SeventhTrumpPanel", panels, {0, 80}, {kPanelWidth, 640});
    // The display has two layers: this outer group, which UIManager gets, and the inner content
    // with its own group, which goes to GameAnimations. The content also starts inactive, so both
    // layers must be opened before anything is seen.
    v.seventhTrumpPanelHolderCg = HiddenGroup(seventh);
    v.seventhCardTrumpRevealHolderGo = seventh;
    registered.push_back(seventh);
    SceneObject* seventhContent = Child("Content", seventh, {0, 0}, {kPanelWidth, 640});
    auto* seventhCg = seventhContent->AddComponent<CanvasGroup>();
    SceneObject* cardPlace = Child("CardPlace", seventhContent, {0, 50}, {10, 10});
    SceneObject* seventhLight = Child("Light", cardPlace, {0, 0}, {520, 520});
    AddImage(seventhLight, art.glow)->color = Color{1, 0.85f, 0.4f, 0.9f};
    Text* seventhText = nullptr;
    // Banner writes the text pointer back through its last argument; it is passed on to
    // GameAnimations further down.
    Banner(seventhContent, "TypeText", "", {0, -250}, {kPanelWidth, 110}, &seventhText);
    seventhContent->SetActive(false);

    // The marriage panel: the trump's king and queen, who holds them, and the new call.
    SceneObject* marriage = BuildTablePanel(panels, "Marriage!", {kPanelWidth, 640}, {0, 60});
    registered.push_back(marriage);
    v.marriagePanelCanvasGroup = marriage->GetComponent<CanvasGroup>();
    SceneObject* pair = Child("Pair", marriage, {0, 50}, {400, 240});
    auto* mim = pair->AddComponent<MarriageIconManager>();
    // King first, then queen, so index 0 in the border and suit lists is the king. The pictures
    // and suits have no sprite yet, since the trump is not known while the table is built.
    for (int k = 0; k < 2; ++k) {
        const float x = k == 0 ? -90.0f : 90.0f;
        SceneObject* c = Child(k == 0 ? "King" : "Queen", pair, {x, 0}, {150, 210});
        AddImage(c, cards.faceBackground);
        Image* border = Picture(c, "Border", cards.border, {0, 0}, {150, 210});
        mim->cardIBorderImage.emplace_back(border);
        Image* picture = Picture(c, "Picture", nullptr, {0, -6}, {120, 150});
        Image* suit = Picture(c, "Suit", nullptr, {-48, 76}, {36, 36});
        mim->cardICardTypeIcons.emplace_back(suit);
        Text* letter =
            Label(c, "Letter", k == 0 ? "K" : "Q", {48, 76}, {40, 40}, 34, Color::Black());
        if (k == 0) {
            mim->kingImage = picture;
            mim->kingText = letter;
        } else {
            mim->queenImage = picture;
            mim->queenText = letter;
        }
    }
    // These two lines and the icon manager above are not stored in the view; GameAnimations
    // receives them at the end.
    Text* who = Label(marriage, "Who", "", {0, -130}, {kPanelWidth - 60, 60}, 46, kInk);
    Text* reduced = Label(marriage, "Call", "", {0, -200}, {kPanelWidth - 60, 54}, 40,
                          Color::Bytes(160, 40, 30));

    BuildLastHandPanel(v, panels, registered);

    // The resume panel.
    SceneObject* resume = BuildTablePanel(panels, "Welcome Back", {kPanelWidth, 600}, {0, -20});
    registered.push_back(resume);
    v.resumeGameplayPanelCg = resume->GetComponent<CanvasGroup>();
    Text* question = Label(resume, "Question", "Continue your unfinished match?", {0, 95},
                           {kPanelWidth - 60, 130}, 44, kInk);
    question->wrap = true;
    StackedAnswers(resume, "ResumeButton", "RESUME", "NewGameButton", "NEW GAME", -60,
                   &v.resumeButton, &v.newGameButton);

    // Must follow the last panel added to the list, the resume panel, and it creates the object
    // used on the next line.
    v.panelAnimations = Commons::BuildPanelAnimations(panels, registered);
    // The overlay goes under the panels but over the table, hands included.
    v.panelAnimations->gameObject().SetAsFirstSibling();

    // The redeal reason, over everything of the table.
    SceneObject* dismiss = Banner(table, "GameDismissPanel", "", {0, 80}, {kPanelWidth, 190},
                                  &v.gameDismissedReasonText);
    // Smaller than the banner's own setting so that two lines fit: 2 x 48 = 96 of the 190 height,
    // before line spacing.
    v.gameDismissedReasonText->fontSize = 48;
    // The longest reasons take two lines.
    v.gameDismissedReasonText->wrap = true;
    dismiss->transform().localScale = {0, 0, 0};
    v.gameDismissHolderTrans = &dismiss->transform();

    // The coloured backing of a counting number.
    SceneObject* backing = Child("TextChangeBackground", table, {0, 0}, {180, 70});
    Image* backingImage = AddImage(backing, art.pill, true);
    backingImage->color = Color{0, 1, 0, 0};
    // Inactive as well as transparent, so UIManager, which gets both the transform and the image,
    // has to activate it and raise its alpha.
    backing->SetActive(false);

    BuildEndPanel(v, root);

    // Components.
    SceneObject* components = Child("TableComponents", root, {0, 0}, {0, 0});
    v.componentsHolder = components;
    v.audioClipsHolder = components->AddComponent<AudioClipsHolder>();
    v.audioClipsHolder->LoadDefaultClips();
    v.emojiAnimationManager = components->AddComponent<EmojiAnimationManager>();

    auto* emojis = components->AddComponent<Commons::Utilities::GameEmojisData>();
    // Added in seat order, so entry i is the emoji place of seat i.
    for (auto& s : v.seats) emojis->mPlayerIEmojiHolderTrans.emplace_back(s.emojiHolderTrans);
    v.gameEmojisData = emojis;

    auto* uim = components->AddComponent<UIManager>();
    v.uiManager = uim;
    uim->mClientProfile = v.seats[0].playerProfile;
    // The call panel's controller gets its profiles here, well after BuildBidPanel called its
    // Awake, so that call cannot count on them.
    for (auto& s : v.seats) v.bidUIController->seatProfiles.emplace_back(s.playerProfile);
    for (auto& s : v.seats) uim->playerPositionTransforms.emplace_back(s.positionTrans);
    // The manager receives its own set of pointers from the view. Pointing a view field at another
    // node later does not change what the manager uses, so such a change has to be made in both.
    uim->trumpSelectionPanelCg = v.trumpSelectionPanelCg;
    uim->seventhTrumpPanelHolderCg = v.seventhTrumpPanelHolderCg;
    uim->doubleDeclarationPanelCg = v.doubleDeclarationPanelCg;
    uim->redoubleDeclarationPanelCg = v.redoubleDeclarationPanelCg;
    uim->doubleSelectionPanelCg = v.doubleSelectionPanelCg;
    uim->redoubleSelectionPanelCg = v.redoubleSelectionPanelCg;
    uim->singleHandSelectionPanelCg = v.singleHandSelectionPanelCg;
    uim->singleHandDeclarationPanelCg = v.singleHandDeclarationPanelCg;
    uim->singleHandWonPanelCg = v.singleHandWonPanelCg;
    uim->singleHandLostPanelCg = v.singleHandLostPanelCg;
    uim->playerGlowTrans = v.playerGlowTrans;
    // The shuffle starts from the deck anchor itself; there is no separate node for it.
    uim->initialShuffleCardsTrans = v.deckAnchor;
    uim->skipButtonHolderTrans = v.skipButtonHolderTrans;
    uim->trumpRevealButtonLightTrans = v.trumpRevealButtonLightTrans;
    uim->textChangeBackgroundTrans = &backing->transform();
    uim->textChangeBackgroundImage = backingImage;
    uim->demoInitShuffleCardsTrans = v.demoInitShuffleCardsTrans;
    uim->teamPointsUIManager = v.teamPointsUIManager;
    // The listeners hold a handle to the manager and not a reference to v, which is a local about
    // to be returned and would leave them dangling.
    engine::Handle<UIManager> uiHandle = uim;
    v.skipButton->onClick.AddListener([uiHandle] {
        if (uiHandle) uiHandle->OnSkipButtonClick();
    });
    v.closeButton->onClick.AddListener([uiHandle] {
        if (uiHandle) uiHandle->OnCloseButtonPress();
    });

    auto* ga = components->AddComponent<GameAnimations>();
    v.gameAnimations = ga;
    // UIManager and GameAnimations refer to each other, so the second link can be made only now
    // that both exist.
    uim->gameAnimations = ga;
    ga->cardsAnimation = v.cardsAnimation;
    ga->panelAnimations = v.panelAnimations;
    ga->uiManager = uim;
    for (auto& s : v.seats) {
        ga->playerPositionTransforms.emplace_back(s.positionTrans);
        ga->playerPlayedCardsTransforms.emplace_back(s.playedCardTrans);
    }
    // Passes on the five listed faces; the joker goes separately below, as it has its own field.
    for (SceneObject* f : v.trumpCardsGO) ga->trumpCardsGO.emplace_back(f);
    ga->seventhTrumpSecondLightTrans = &seventhLight->transform();
    ga->seventhTrumpPanelHolderCanvasGroup = seventhCg;
    ga->trumpCardTrans = v.trumpCardButtonTrans;
    ga->jokerTrumpCardHolder = v.jokerTrumpCardHolder;
    ga->trumpCardBackTrans = v.trumpCardBackTrans;
    // The view keeps the group of the last-trick panel, not its node, so the transform is reached
    // through the group.
    ga->lastHandRectTrans = &v.lastHandHolderPanelCanvasGroup->transform();
    ga->allPlayedCardsTrans = v.allPlayedCardsTrans;
    ga->playedCardsGoldenMaskTrans = v.playedCardsGoldenMaskTrans;
    ga->playedCardsShineTrans = v.playedCardsShineTrans;
    ga->marriagePanelCanvasGroup = v.marriagePanelCanvasGroup;
    ga->seventhCardTrumpTypeText = seventhText;
    ga->marriageWhoGotMarriageText = who;
    ga->marriageBidReducedText = reduced;
    ga->darkOverlayImage = v.darkOverlayImage;
    ga->marriageIconManager = mim;
    ga->doubleAnimator = v.doubleAnimator;
    ga->redoubleAnimator = v.redoubleAnimator;
    ga->trumpFlipEyeIconCg = v.trumpFlipEyeIconCg;
    ga->seventhTrumpCardSize = {1.5f, 1.5f, 1};
    // Both shine strips are children of their golden frames, so these positions are in the frame's
    // own space: a sweep of 140 from left to right. One pair serves the board's frame and the
    // last-trick panel's, which have the same size.
    ga->shineInitPosition = {-70, 0};
    ga->shineTargetPosition = {70, 0};
    return v;
}

}  // namespace TwentyNine
