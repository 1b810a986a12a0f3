/*
 * Builds the poker table's whole scene once and hands back a TableView of pointers into it, for
 * other code to fill in and switch on. BuildTableView lays down the backdrop, the board and the
 * layers for seats, cards and tags, and BuildSeat then spreads each seat's parts over those
 * layers. The strength bar and controls follow on the table, and the raise and refill panels on a
 * layer of their own. What depends on the state of a hand starts hidden, inactive or empty. The
 * order of the steps matters, because later ones use pointers stored by earlier ones.
 */
#include "games/betting/poker/table_view.h"

#include <string>

#include "card_kit/card_art.h"
#include "card_kit/card_template.h"
#include "engine/ui/canvas.h"
#include "games/betting/poker/poker_art.h"
#include "shell/art/table_art.h"
#include "shell/art/ui_art.h"
#include "shell/table/profile_widgets.h"
#include "shell/table/table_kit.h"
#include "shell/table/table_widgets.h"

namespace Poker {
namespace {

using namespace Commons::TableKit;
using engine::Vec3;

const LabelMaker Label;
// A dark pill with a line of text.
const PlateStyle kPill{{24, 12}, Label, nullptr, Color{1, 1, 1, 0.92f}};

// Seat places on the 1080 x 1920 table; the turn passes from seat p to seat p - 1, so seat 4
// sits left of the human and the turn runs clockwise round the felt.
const Vec2 kSeatPos[kSeatCount] = {
    {-340, -500}, {380, -130}, {290, 560}, {-290, 560}, {-380, -130}};
// Where each bot keeps its two cards, face down, and shows them at the showdown.
const Vec2 kBotCardsPos[kSeatCount] = {
    {70, -520}, {215, -130}, {135, 575}, {-135, 575}, {-215, -130}};
// Seats 1 to 4 show their cards 35 units nearer the middle than they keep them (seat 1 moves from
// 215 to 180); seat 0 uses one place for both.
const Vec2 kRevealPos[kSeatCount] = {
    {70, -520}, {180, -130}, {100, 575}, {-100, 575}, {-180, -130}};
// Applied to the profile widget alone. The seat's root stays unscaled, so offsets of the stack,
// badges and chips are in table units.
constexpr float kSeatScale = 0.75f;
constexpr float kBoardY = 170;
constexpr float kBoardGap = 150;
constexpr float kBoardScale = 0.92f;
constexpr float kHumanCardScale = 1.0f;
constexpr float kBotCardScale = 0.45f;

// Parts hung on the seat's root are placed relative to the seat, while the cards and the FOLDED
// tag hang on the shared layers and take table coordinates. Moving a seat therefore means changing
// kSeatPos, kBotCardsPos and kRevealPos together.
void BuildSeat(TableView& v, SceneObject* seats, SceneObject* cards, SceneObject* tags, int i) {
    const Commons::UiArt& ui = Commons::UiArt::Get();
    const PokerArt& art = PokerArt::Get();
    const Commons::TableArt& tableArt = Commons::TableArt::Get();
    const auto at = static_cast<std::size_t>(i);
    SeatView& s = v.seats[at];
    SceneObject* root = Child("Seat" + std::to_string(i), seats, kSeatPos[at], {240, 270});
    s.anchor = &root->transform();
    s.profile = Commons::BuildSeatWidget(
        root, i, i == 0 ? Commons::ProfileType::Client : Commons::ProfileType::Bot);
    s.profile->transform().localScale = {kSeatScale, kSeatScale, 1};
    // The table fills every widget at once, bots with drawn names and faces.
    s.profile->mIsSettingOwnProfile = false;
    Commons::BuildCardGameTurnIndication(&s.profile->gameObject(), s.profile,
                                         Commons::kSeatAvatarDiameter);
    s.emojiAnchor = &Child("EmojiAnchor", root, {0, 40}, {0, 0})->transform();

    // The stack under the name.
    const Plate stack = TextPlate(root, "Chips", "100000", {0, -128}, {200, 52}, 32, kGold, kPill);
    s.chipText = stack.text;
    AddImage(Child("Coin", stack.root, {-84, 0}, {38, 38}), tableArt.coin);

    // Beside the avatar, away from where the seat shows its cards.
    SceneObject* blind = Child("Blind", root, {i == 3 ? -78.0f : 78.0f, 70}, {60, 60});
    s.blindImage = AddImage(blind, art.bigBlindBadge);
    // Transparent and of size one, so the label draws nothing and the badge picture stands alone;
    // blindText still points to a real label.
    s.blindText = Label(blind, "Letter", "", {0, 0}, {0, 0}, 1, Color{0, 0, 0, 0});
    blind->SetActive(false);

    const Plate move =
        TextPlate(root, "LastMove", "", {0, 140}, {170, 56}, 34, Color::White(), kPill);
    s.turnGiveWayText = move.text;
    s.turnGiveWayCg = HiddenGroup(move.root, false);

    // Over the seat's darkened cards, clear of the avatar, its last move and its emojis.
    const Plate folded = TextPlate(tags, "Folded" + std::to_string(i), "FOLDED", kBotCardsPos[at],
                                   {190, 64}, 36, Color{1, 0.55f, 0.5f, 1}, kPill);
    s.foldedCg = HiddenGroup(folded.root, false);

    // The chips flying between the seat and the pot start toward the table's middle.
    const Vec2 toMiddle{-kSeatPos[at].x * 0.35f, i == 0 ? 150.0f : -kSeatPos[at].y * 0.2f};
    // The offset is relative to the seat: seat 1 at (380, -130) gets (-133, 26), which is (247,
    // -104) on the table. Seat 0 gets a fixed rise of 150, where the formula would give 100.
    SceneObject* bet = Child("BetChips", root, toMiddle, {150, 56});
    AddImage(Child("Chip", bet, {-48, 0}, {50, 50}), art.chip);
    s.bettingChipText = Label(bet, "Amount", "", {24, 0}, {100, 46}, 32, Color::White());
    Outline(s.bettingChipText);
    s.bettingChipCg = HiddenGroup(bet, false);

    // Above the avatar, where the last move shows (it is hidden for the winner), clear of the
    // face, the name and the stack.
    SceneObject* winner =
        TextPlate(root, "Winner", "WINNER", {0, 140}, {200, 70}, 40, kGold, kPill).root;
    winner->SetActive(false);
    s.winnerBadge = &winner->transform();

    // The bot's reasoning, kept for the log and hidden at the table.
    SceneObject* diag = Child("Diagnostics", root, {0, 0}, {10, 10});
    s.winProbabilityText = Label(diag, "WinProbability", "", {0, 0}, {10, 10}, 10, Color::White());
    s.bluffText = Label(diag, "Bluff", "", {0, 0}, {10, 10}, 10, Color::White());
    s.budgetText = Label(diag, "Budget", "", {0, 0}, {10, 10}, 10, Color::White());
    // Switching off the parent hides all three labels at once, and their text can still be
    // written.
    diag->SetActive(false);

    // Both holders have no size: they only mark where the cards go. They sit on the cards layer,
    // not under the seat, so cards can lie in front of every seat.
    SceneObject* hole = Child("Hole" + std::to_string(i), cards, kBotCardsPos[at], {0, 0});
    s.cardsHolder = &hole->transform();
    SceneObject* reveal = Child("Reveal" + std::to_string(i), cards, kRevealPos[at], {0, 0});
    s.revealParent = &reveal->transform();
    // Only seat 0 is the human, whose cards are drawn at full size and spread wide enough to read;
    // the others get small, closely stacked ones.
    if (i == 0) {
        s.cardScale = {kHumanCardScale, kHumanCardScale, 1};
        s.cardGap = {62, 0};
        s.cardTilt = 6;
    } else {
        s.cardScale = {kBotCardScale, kBotCardScale, 1};
        s.cardGap = {18, 0};
        s.cardTilt = 8;
    }
    (void)ui;
}

// Builds the row of action buttons. Fold hangs directly on the row and shows whenever the row
// does; the other four each have a holder that must be switched on as well. Places are 264 apart,
// which leaves 28 between buttons 236 wide.
void BuildControls(TableView& v, SceneObject* table) {
    const Commons::UiArt& ui = Commons::UiArt::Get();
    SceneObject* holder = Child("Controls", table, {0, -792}, {1080, 130});
    v.controlsCg = holder->AddComponent<CanvasGroup>();
    holder->SetActive(false);
    const Vec2 size{236, 112};
    v.foldButton = AddPillButton(holder, "FoldButton", ui.redButton, "FOLD", {-396, 0}, size);
    // Wraps a button in a holder with its own CanvasGroup, so that it can be shown or faded
    // without touching its neighbours. The group is returned and the button comes back through the
    // pointer; the holder starts inactive.
    auto optional = [&](const std::string& name, engine::SpritePtr sprite, const std::string& label,
                        float x, engine::Button** button) {
        SceneObject* o = Child(name + "Holder", holder, {x, 0}, size);
        auto* cg = o->AddComponent<CanvasGroup>();
        *button = AddPillButton(o, name + "Button", std::move(sprite), label, {0, 0}, size);
        o->SetActive(false);
        return cg;
    };
    // Check and Call share the place at x = -132, so no more than one of their holders may be
    // active at a time.
    v.checkCg = optional("Check", ui.blueButton, "CHECK", -132, &v.checkButton);
    v.callCg = optional("Call", ui.blueButton, "CALL", -132, &v.callButton);
    // Moves the word up by 18 and shrinks it to make room for the amount at -24. This has to
    // follow the call that fills callButton.
    if (SceneObject* label = v.callButton->gameObject().Find("Label")) {
        label->transform().anchoredPosition = {0, 18};
        label->GetComponent<Text>()->fontSize = 38;
    }
    v.callAmountText =
        Label(&v.callButton->gameObject(), "Amount", "", {0, -24}, {200, 38}, 30, kGold);
    v.raiseCg = optional("Raise", ui.greenButton, "RAISE", 132, &v.raiseButton);
    // Found by the child name Label, which AddPillButton has to keep giving its text; the result
    // is used without a null check.
    v.raiseButtonText = v.raiseButton->gameObject().Find("Label")->GetComponent<Text>();
    v.allInCg = optional("AllIn", ui.redButton, "ALL IN", 396, &v.allInButton);

    // Covers the controls while the human is not to act.
    SceneObject* blocker = Child("ClickBlocker", table, {0, -560}, {1080, 560});
    AddImage(blocker, ui.whitePixel, false, true)->color = Color{0, 0, 0, 0};
    // Left active here while the controls start inactive, so a caller has to switch it off before
    // the human can act.
    v.clickBlocker = blocker;
}

// Builds the panel for choosing a raise: amount with minus and plus, slider, limits and three
// presets. It starts both inactive and at alpha 0, so showing it takes undoing both. The
// CanvasGroup stored here is needed later by BuildTableView for the panel animations.
void BuildRaisePanel(TableView& v, SceneObject* panels) {
    const Commons::UiArt& ui = Commons::UiArt::Get();
    // Between the side seats' stacks, over the top of the human's cards.
    SceneObject* panel = Child("RaisePanel", panels, {0, -300}, {560, 214});
    AddImage(panel, ui.darkPanel, true, true)->color = Color{1, 1, 1, 0.96f};
    v.raisePanelCg = panel->AddComponent<CanvasGroup>();
    v.raisePanelCg->alpha = 0;
    panel->SetActive(false);

    v.currAmountText = Label(panel, "Amount", "100", {0, 64}, {280, 58}, 48, kGold);
    Outline(v.currAmountText);
    v.minusButton =
        AddPillButton(panel, "RaiseMinusButton", ui.roundButton, "", {-222, 64}, {70, 70});
    v.minusImage = v.minusButton->GetComponent<Image>();
    AddImage(Child("Icon", &v.minusButton->gameObject(), {0, 0}, {36, 36}), ui.minusIcon);
    v.plusButton = AddPillButton(panel, "RaisePlusButton", ui.roundButton, "", {222, 64}, {70, 70});
    v.plusImage = v.plusButton->GetComponent<Image>();
    AddImage(Child("Icon", &v.plusButton->gameObject(), {0, 0}, {36, 36}), ui.plusIcon);

    // A light groove, a green fill up to the amount and a round knob on its end, on the dark
    // panel (the dark pill art would vanish there).
    SceneObject* track = Child("RaiseSlider", panel, {0, 12}, {440, 26});
    AddImage(track, ui.tile, true, true)->color = Color{1, 1, 1, 0.3f};
    SceneObject* fill = Stretched("Fill", track);
    AddImage(fill, ui.tile, true)->color = Color{0.35f, 0.9f, 0.5f, 1};
    SceneObject* knob = Child("Handle", track, {0, 0}, {48, 48});
    Image* shadow = AddImage(knob, ui.softCircle);
    shadow->color = Color{0, 0, 0, 0.35f};
    // The shadow and the knob ignore raycasts, so a press on them can fall through to the track,
    // which carries the Slider.
    shadow->raycastTarget = false;
    AddImage(Child("Knob", knob, {0, 0}, {40, 40}), ui.roundButton)->raycastTarget = false;
    v.raiseSlider = track->AddComponent<engine::Slider>();
    v.raiseSlider->fillRect = &fill->transform();
    v.raiseSlider->handleRect = &knob->transform();
    // A starting range only, in step with the 100 in the amount and minimum texts; the maximum
    // text stays empty until it is set.
    v.raiseSlider->minValue = 100;
    v.raiseSlider->maxValue = 100000;

    SceneObject* minHolder = Child("Min", panel, {-190, -20}, {120, 34});
    v.minAmountCg = minHolder->AddComponent<CanvasGroup>();
    v.minAmountText = Label(minHolder, "Text", "100", {0, 0}, {120, 34}, 26, kCream);
    SceneObject* maxHolder = Child("Max", panel, {190, -20}, {120, 34});
    v.maxAmountCg = maxHolder->AddComponent<CanvasGroup>();
    v.maxAmountText = Label(maxHolder, "Text", "", {0, 0}, {120, 34}, 26, kCream);

    v.halfPotButton =
        AddPillButton(panel, "HalfPotButton", ui.blueButton, "1/2 POT", {-176, -72}, {164, 58});
    v.fullPotButton =
        AddPillButton(panel, "FullPotButton", ui.blueButton, "POT", {0, -72}, {164, 58});
    v.maxBetButton =
        AddPillButton(panel, "MaxBetButton", ui.blueButton, "MAX", {176, -72}, {164, 58});
    // The presets are 164 wide against 236 for the action buttons, hence the smaller type.
    for (engine::Button* b : {v.halfPotButton, v.fullPotButton, v.maxBetButton}) {
        if (SceneObject* l = b->gameObject().Find("Label")) l->GetComponent<Text>()->fontSize = 30;
    }
}

// Builds ten segments, all inactive, and stores them from left to right, so lighting the first n
// of strengthSegments fills the bar from the weak end.
void BuildStrengthBar(TableView& v, SceneObject* table) {
    const Commons::UiArt& ui = Commons::UiArt::Get();
    const PokerArt& art = PokerArt::Get();
    SceneObject* bar = Child("StrengthBar", table, {70, -682}, {330, 50});
    v.strengthFrame = AddImage(bar, ui.toast, true);
    v.strengthBackground = AddImage(Child("Background", bar, {0, 0}, {314, 42}), ui.toast, true);
    // Stands outside the frame: the bar ends 165 right of its centre and the caption's box begins
    // at 180.
    Label(bar, "Caption", "STRENGTH", {265, 0}, {170, 34}, 26, kCream);
    constexpr int kSegments = 10;
    for (int k = 0; k < kSegments; ++k) {
        // Centres run from -139 to 140 in steps of 31, leaving 7 between segments 24 wide and
        // keeping the row inside the 314-wide background.
        const float x = -139 + 31.0f * static_cast<float>(k);
        Image* seg =
            AddImage(Child("Segment" + std::to_string(k), bar, {x, 0}, {24, 32}), art.segment);
        // Red to yellow to green along the bar.
        const float t = static_cast<float>(k) / (kSegments - 1);
        // Green rises in the first half and red falls in the second: k = 0 has green 0.25, k = 4
        // about 0.78, k = 5 red about 0.71 and k = 9 red 0. Both halves reach green 0.85 at the
        // middle, so the change shows no jump.
        seg->color = t < 0.5f ? Color{0.92f, 0.25f + 1.2f * t, 0.2f, 1}
                              : Color{1.6f * (1 - t), 0.85f, 0.3f, 1};
        seg->gameObject().SetActive(false);
        v.strengthSegments.push_back(seg);
    }
}

void BuildRefillPanel(TableView& v, SceneObject* panels) {
    const Commons::UiArt& ui = Commons::UiArt::Get();
    SceneObject* panel = Commons::BuildTablePanel(panels, "Out of Chips", {860, 520}, {0, 0});
    v.refillPanelCg = panel->GetComponent<CanvasGroup>();
    // The amount is part of the text, so a change to the refill has to be made here too.
    Label(panel, "Question", "Watch an advert for 100000 chips?", {0, 40}, {760, 70}, 40, kInk);
    v.refillYesButton =
        AddPillButton(panel, "WatchAdButton", ui.greenButton, "WATCH", {-200, -150}, {340, 124});
    v.refillNoButton =
        AddPillButton(panel, "LeaveButton", ui.redButton, "LEAVE", {200, -150}, {340, 124});
}

}  // namespace

// The view's pointers lead to scene objects, not into the view itself, so returning it by value
// keeps them good. They last only as long as the objects under root.
TableView BuildTableView(SceneObject* root) {
    TableView v;
    v.root = root;
    const Commons::UiArt& ui = Commons::UiArt::Get();
    const PokerArt& art = PokerArt::Get();
    const Commons::CardArt& cards = Commons::CardArt::Get();
    const Commons::TableArt& tableArt = Commons::TableArt::Get();

    SceneObject* table = BuildTableBackdrop(root, engine::kPortraitCanvas);
    v.table = table;
    // The rail round the playing area.
    AddImage(Child("Rail", table, {0, 200}, {980, 1240}), ui.ring)->color = Color{1, 1, 1, 0.07f};

    // The board: five places, the pot above them and the deck above the pot.
    SceneObject* board = Child("Board", table, {0, 0}, {1080, 1920});
    // Slot centres fall at -300, -150, 0, 150 and 300, and communitySlots keeps them from left to
    // right.
    for (int k = 0; k < 5; ++k) {
        SceneObject* slot = Child("Slot" + std::to_string(k), board,
                                  {kBoardGap * static_cast<float>(k - 2), kBoardY},
                                  {cards.cardWidth * kBoardScale, cards.cardHeight * kBoardScale});
        AddImage(slot, art.slot);
        v.communitySlots.push_back(&slot->transform());
    }
    const Plate pot = TextPlate(board, "Pot", "0", {0, 335}, {260, 64}, 38, kGold, kPill);
    v.potText = pot.text;
    AddImage(Child("Chip", pot.root, {-104, 0}, {52, 52}), art.chip);
    v.potAnchor = &pot.root->transform();

    // The order of creation is the order of the layers: seats, then cards, then tags.
    SceneObject* seats = Stretched("Seats", table);
    SceneObject* cardsLayer = Stretched("Cards", table);
    v.cardsLayer = &cardsLayer->transform();
    // What a seat shows on its cards.
    SceneObject* tags = Stretched("Tags", table);
    for (int i = 0; i < kSeatCount; ++i) BuildSeat(v, seats, cardsLayer, tags, i);
    SceneObject* deck = Child("DeckAnchor", cardsLayer, {0, 445}, {0, 0});
    v.kit = AddTableCardKit(table, *v.cardsLayer, deck->transform(), cards);
    v.kit.animation->shuffleCardsScale = {0.45f, 0.45f, 1};
    v.kit.animation->shuffleHandCardsScale = {0.45f, 0.45f, 1};
    v.kit.animation->cardYGap = 0.6f;
    v.kit.animation->leftRightPosXGap = 110;

    // One badge serves the whole table. As a child of the seats layer it shares the coordinates of
    // kSeatPos.
    SceneObject* dealer = Child("DealerBadge", seats, {0, 0}, {58, 58});
    AddImage(dealer, art.dealerBadge);
    dealer->SetActive(false);
    v.dealerBadge = &dealer->transform();

    const Plate status =
        TextPlate(table, "Status", "", {0, -10}, {560, 84}, 36, Color::White(), kPill);
    v.statusText = status.text;
    v.statusCg = HiddenGroup(status.root, false);

    BuildStrengthBar(v, table);
    BuildControls(v, table);

    v.comboBanner = Commons::BuildComboBanner(table, 5);
    // The banner is moved only if it has a child of this name; otherwise it keeps its own layout.
    if (SceneObject* holder = v.comboBanner->gameObject().Find("ComboHolder")) {
        // Under the board, between the side seats' stacks and below their shown cards, at
        // the widest name ("Three Of A Kind") too.
        holder->transform().anchoredPosition = {0, -252};
        holder->transform().localScale = {0.54f, 0.54f, 1};
    }

    // Hangs on root beside the table, not inside it, so the panels are layered apart from
    // everything on the felt.
    SceneObject* panels = Stretched("Panels", root);
    BuildRaisePanel(v, panels);
    BuildRefillPanel(v, panels);
    // Reads both panels' groups, so it has to come after the two builders above.
    v.panelAnimations = Commons::BuildPanelAnimations(
        panels, {&v.raisePanelCg->gameObject(), &v.refillPanelCg->gameObject()});
    // Created last under Panels, it is moved to the front of the child list so that it does not
    // lie over the two panels.
    v.panelAnimations->gameObject().SetAsFirstSibling();
    (void)tableArt;
    return v;
}

}  // namespace Poker
