/*
 * Builds the whole table out of code, object by object, and hands back a TableView of plain
 * pointers into the scene for others to wire and animate. BuildTableView lays the layers down in
 * order, from backdrop to panels, and later siblings lie over earlier ones, so moving a call
 * changes what covers what. Seats are made once for the largest table; ArrangeSeats then has to be
 * called with the match's seat count, since until then the bots stand on one spot at the centre.
 */
#include "games/betting/teen_patti/table_view.h"

#include <string>

#include "card_kit/card_art.h"
#include "card_kit/card_template.h"
#include "engine/ui/canvas.h"
#include "games/betting/teen_patti/teen_patti_art.h"
#include "shell/art/table_art.h"
#include "shell/art/ui_art.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/table/profile_widgets.h"
#include "shell/table/table_kit.h"
#include "shell/table/table_widgets.h"

namespace TeenPatti {
namespace {

using namespace Commons::TableKit;

const LabelMaker Label{16};
// The edge of the labels over the seats' cards.
const Color kEdge{0, 0, 0, 0.65f};
// A dark rounded tag with a line of text.
const PlateStyle kTag{{24, 10}, Label};

constexpr float kBotSeatScale = 0.72f;
constexpr float kHumanSeatScale = 0.8f;
// Where the seats' widgets stand on the 1080 x 1920 table; seat 0 is always at the bottom left.
const Vec2 kHumanSeatPos{-390, -560};
// The row is the layout ArrangeSeats picks, for three, four or five seats; the column is the seat
// index less one, as seat 0 has its own place. The zero pairs only fill up rows with fewer bots
// and are not read: with four seats, seat 3 takes row 1, column 2, which is {370, 80}.
const Vec2 kLayouts[3][4] = {
    {{-300, 330}, {300, 330}, {0, 0}, {0, 0}},
    {{-370, 80}, {0, 560}, {370, 80}, {0, 0}},
    {{-370, 90}, {-250, 590}, {250, 590}, {370, 90}},
};
// The winning-hand banner per layout: below the pot at three seats, whose shown cards stand
// level with the space above it; above the pot at four and five, narrowed to pass between the
// side seats.
const Vec2 kComboPos[3] = {{0, -170}, {0, 165}, {0, 165}};
const float kComboScale[3] = {1, 0.62f, 0.62f};

// Builds seat i under a root of its own, with its parts placed relative to that root, so that
// ArrangeSeats can move a seat by its root alone. A bot's root starts at {0, 0}, because its real
// place depends on the seat count, which is not known yet.
void BuildSeat(TableView& v, SceneObject* seats, int i) {
    const Commons::UiArt& ui = Commons::UiArt::Get();
    const TeenPattiArt& art = TeenPattiArt::Get();
    const auto at = static_cast<std::size_t>(i);
    SeatView& s = v.seats[at];
    const bool human = i == 0;
    SceneObject* root =
        Child("Seat" + std::to_string(i), seats, human ? kHumanSeatPos : Vec2{0, 0}, {240, 270});
    s.root = root;
    SceneObject* widgetHolder = Child("Profile", root, {0, 0}, {240, 270});
    s.playerProfile = Commons::BuildSeatWidget(
        widgetHolder, i, human ? Commons::ProfileType::Client : Commons::ProfileType::Bot);
    // The scale goes on the profile widget and not on the root, so the seat's cards, tags and chip
    // keep their own size and their offsets stay in table units.
    const float k = human ? kHumanSeatScale : kBotSeatScale;
    s.playerProfile->transform().localScale = {k, k, 1};
    s.profilePicture = &widgetHolder->transform();
    Commons::BuildCardGameTurnIndication(&s.playerProfile->gameObject(), s.playerProfile,
                                         Commons::kSeatAvatarDiameter);

    // Cards: the human's beside his widget, a bot's under its widget.
    const Vec2 cardsAt = human ? Vec2{400, 60} : Vec2{0, -190};
    // For the human, {-390, -560} plus {400, 60} puts the cards at {10, -500} on the table, level
    // with the see-cards button at {410, -500}. That button does not hang under this root, so
    // moving the seat means moving it too.
    SceneObject* cards = Child("Cards", root, cardsAt, {10, 10});
    s.cardsHolder = &cards->transform();
    SceneObject* reveal = Child("Reveal", root, cardsAt, {10, 10});
    s.revealHolder = &reveal->transform();

    // Blind or seen, beside the widget (under the human's cards).
    const Plate status = TextPlate(root, "Status", "Hidden", human ? Vec2{0, 150} : Vec2{0, -300},
                                   {150, 50}, 30, Color::White(), kTag);
    s.statusText = status.text;
    s.statusCg = HiddenGroup(status.root);

    const Plate packed = TextPlate(root, "Packed", "PACKED", cardsAt + Vec2{0, -10}, {200, 64}, 38,
                                   Color::Bytes(255, 120, 100), kTag);
    Outline(packed.text, 2, kEdge);
    s.packedCg = HiddenGroup(packed.root);

    // The chip that flies to the pot with the amount paid.
    SceneObject* chip = Child("BetChip", root, human ? Vec2{170, 60} : Vec2{0, 140}, {150, 56});
    AddImage(chip, ui.toast, true);
    AddImage(Child("Chip", chip, {-48, 0}, {44, 44}), art.chip);
    s.chipText = Label(chip, "Amount", "", {22, 0}, {90, 44}, 32, kGold);
    s.chipCg = HiddenGroup(chip);

    SceneObject* emoji = Child("EmojiAnchor", root, {0, 30}, {10, 10});
    s.emojiAnchor = &emoji->transform();
}

// The see-cards button and the strength bar hang under the table and not under the turn row, so
// they can stay up while the row's group is hidden.
void BuildControls(TableView& v, SceneObject* table) {
    const Commons::UiArt& ui = Commons::UiArt::Get();
    // The see-cards button and the strength bar sit with the human's cards.
    SceneObject* see = Child("SeeCards", table, {410, -500}, {220, 96});
    v.seeCardsCg = HiddenGroup(see);
    v.seeCardsButton =
        AddPillButton(see, "SeeCardsButton", ui.blueButton, "SEE", {0, 0}, {220, 96});

    SceneObject* bar = Child("StrengthBar", table, {10, -690}, {470, 56});
    v.strengthHolder = bar;
    v.strengthBackground = AddImage(bar, ui.toast, true);
    Label(bar, "Title", "Strength", {-165, 0}, {120, 40}, 26, Color::White());
    // Ten segments, 18 wide with centres 24 apart from -80 to 136, leave gaps of 6. They fill the
    // space between the title, which ends at -105, and the percent label, which starts at 150, so
    // an eleventh would run into the number.
    for (int i = 0; i < 10; ++i) {
        SceneObject* seg = Child("Segment" + std::to_string(i), bar,
                                 {-80.0f + 24.0f * static_cast<float>(i), 0}, {18, 34});
        // Runs from 0 to 1, dividing by 9 because the last index is 9; the colour goes from red
        // {1, 0.35, 0.25} to green {0.3, 0.9, 0.25}.
        const float t = static_cast<float>(i) / 9.0f;
        AddImage(seg, ui.whitePixel)->color = Color{1.0f - 0.7f * t, 0.35f + 0.55f * t, 0.25f, 1};
        seg->SetActive(false);
        v.strengthSegments.push_back(seg);
    }
    v.strengthText = Label(bar, "Percent", "", {190, 0}, {80, 40}, 28, kGold);
    bar->SetActive(false);

    // The turn controls, in one row above the bottom edge.
    SceneObject* row = Child("TurnControls", table, {0, -785}, {1040, 130});
    v.buttonsCg = HiddenGroup(row);
    v.packButton = AddPillButton(row, "PackButton", ui.redButton, "PACK", {-438, 0}, {174, 110});
    // The side-show and show buttons each get a holder with a group of its own, so either can be
    // shown or hidden while the rest of the row stays.
    SceneObject* side = Child("SideShow", row, {-205, 0}, {276, 110});
    v.sideShowCg = HiddenGroup(side);
    v.sideShowButton =
        AddPillButton(side, "SideShowButton", ui.blueButton, "SIDE SHOW", {0, 0}, {276, 110});
    SceneObject* show = Child("Show", row, {18, 0}, {154, 110});
    v.showCg = HiddenGroup(show);
    v.showButton = AddPillButton(show, "ShowButton", ui.blueButton, "SHOW", {0, 0}, {154, 110});

    SceneObject* minus = Child("MinusButton", row, {160, 0}, {84, 84});
    v.minusImage = AddImage(minus, ui.roundButton, false, true);
    AddImage(Child("Icon", minus, {0, 0}, {44, 44}), ui.minusIcon)->color =
        Color::Bytes(60, 60, 60);
    v.minusButton = minus->AddComponent<engine::Button>();
    // The pill's own caption is left empty because two lines go on it below: the fixed title and
    // the amount, whose text is kept in the view for updating.
    v.callButton = AddPillButton(row, "CallButton", ui.greenButton, "", {325, 0}, {220, 116});
    engine::SceneObject* callObj = &v.callButton->gameObject();
    Text* callTitle = Label(callObj, "Title", "CALL", {0, 22}, {180, 44}, 36, Color::White());
    Outline(callTitle, 2, kEdge);
    v.callAmountText = Label(callObj, "Amount", "50", {0, -22}, {180, 44}, 36, kGold);
    Outline(v.callAmountText, 2, kEdge);
    SceneObject* plus = Child("PlusButton", row, {485, 0}, {84, 84});
    v.plusImage = AddImage(plus, ui.roundButton, false, true);
    AddImage(Child("Icon", plus, {0, 0}, {44, 44}), ui.plusIcon)->color = Color::Bytes(60, 60, 60);
    v.plusButton = plus->AddComponent<engine::Button>();

    // Swallows taps on the controls while it is not his turn.
    SceneObject* blocker = Child("ClickBlocker", row, {0, 0}, {1040, 130});
    // Fully transparent, yet still an image that can be hit. It is made after the buttons so that
    // it lies over them; as an earlier child it would lie beneath them and stop nothing.
    AddImage(blocker, ui.whitePixel, false, true)->color = Color{0, 0, 0, 0};
    blocker->SetActive(false);
    v.clickBlocker = blocker;
}

// Both panels stand on the same spot and are gathered in one list for the panel animations, so a
// further panel has to be added to that list before BuildPanelAnimations is called.
void BuildPanels(TableView& v, SceneObject* table) {
    const Commons::UiArt& ui = Commons::UiArt::Get();
    SceneObject* panels = Stretched("Panels", table);
    std::vector<SceneObject*> registered;

    SceneObject* refill = Commons::BuildTablePanel(panels, "Out of Chips", {880, 520}, {0, 0});
    registered.push_back(refill);
    v.refillCg = refill->GetComponent<CanvasGroup>();
    Text* q = Label(refill, "Question", "Watch a short video to get 50,000 chips?", {0, 40},
                    {780, 110}, 44, kInk);
    q->wrap = true;
    v.refillYes =
        AddPillButton(refill, "WatchAdButton", ui.greenButton, "WATCH", {-200, -150}, {330, 124});
    v.refillNo =
        AddPillButton(refill, "LobbyButton", ui.redButton, "LOBBY", {200, -150}, {330, 124});

    SceneObject* side = Commons::BuildTablePanel(panels, "Side Show", {880, 520}, {0, 0});
    registered.push_back(side);
    v.sideShowPanelCg = side->GetComponent<CanvasGroup>();
    v.sideShowAskerText = Label(side, "Asker", "", {0, 80}, {780, 60}, 48, kInk);
    Label(side, "Question", "asks you for a side show", {0, 10}, {780, 60}, 40, kInk);
    v.sideShowAccept = AddPillButton(side, "AcceptSideShowButton", ui.greenButton, "ACCEPT",
                                     {-200, -150}, {330, 124});
    v.sideShowDeny =
        AddPillButton(side, "DenySideShowButton", ui.redButton, "DENY", {200, -150}, {330, 124});

    Commons::Panels::PanelAnimations* anims = Commons::BuildPanelAnimations(panels, registered);
    // The animation object is created after the panels, so it is moved to the front of the sibling
    // list to lie beneath them.
    anims->gameObject().SetAsFirstSibling();
}

}  // namespace

TableView BuildTableView(SceneObject* root) {
    TableView v;
    v.root = root;
    const Commons::UiArt& ui = Commons::UiArt::Get();
    const Commons::CardArt& cardArt = Commons::CardArt::Get();
    const TeenPattiArt& art = TeenPattiArt::Get();

    SceneObject* table = BuildTableBackdrop(root, engine::kPortraitCanvas);
    v.table = table;
    AddImage(Child("Ring", table, {0, 170}, {760, 760}), ui.ring)->color = Color{1, 1, 1, 0.06f};

    // The balance, top left under the navigation bar.
    SceneObject* balance = Child("Balance", table, {-330, 790}, {330, 80});
    AddImage(balance, ui.toast, true);
    AddImage(Child("Chip", balance, {-125, 0}, {60, 60}), art.chip);
    v.balanceText = Label(balance, "Amount", "", {30, 0}, {230, 56}, 42, kGold);

    // The pot under the deck.
    SceneObject* pot = Child("Pot", table, {0, 10}, {330, 96});
    v.potHolder = &pot->transform();
    AddImage(pot, ui.toast, true);
    AddImage(Child("Chip", pot, {-118, 0}, {64, 64}), art.chip);
    Label(pot, "Title", "POT", {-45, 0}, {80, 40}, 30, Color::White());
    v.potText = Label(pot, "Amount", "0", {70, 0}, {170, 60}, 46, kGold);
    Outline(v.potText, 2, kEdge);

    SceneObject* seats = Stretched("Seats", table);
    // Builds the full kMaxSeats whatever the match will use. ArrangeSeats leaves seats beyond the
    // count where they are and does not switch them off.
    for (int i = 0; i < kMaxSeats; ++i) BuildSeat(v, seats, i);

    // Cards lie over the seats; the deck's pile is above the pot.
    SceneObject* cardLayer = Stretched("Cards", table);
    SceneObject* deck = Child("DeckAnchor", cardLayer, {0, 190}, {0, 0});
    SceneObject* kitHost = Child("CardKit", table, {0, 0}, {0, 0});
    const Commons::CardKit kit =
        Commons::AddCardKit(*kitHost, cardLayer->transform(), deck->transform(), cardArt);
    v.cardsHelper = kit.helper;
    v.cardBuilder = kit.builder;
    v.cardsAnimation = kit.animation;
    kit.animation->shuffleCardsScale = {0.6f, 0.6f, 1};
    kit.animation->leftRightPosXGap = 110;

    // Status banner between the pot and the human.
    const Plate status =
        TextPlate(table, "StatusBanner", "", {0, -330}, {880, 88}, 40, Color::White(), kTag);
    v.statusText = status.text;
    v.statusText->wrap = false;
    v.statusCg = HiddenGroup(status.root);

    // The size keeps the 320 by 96 proportions of the drawn badge, so the picture is not
    // stretched.
    SceneObject* badge = Child("WinnerBadge", table, {0, 0}, {240, 72});
    AddImage(badge, art.winnerBadge);
    badge->SetActive(false);
    v.winnerBadge = &badge->transform();

    // The holder, not the banner, carries the place and scale that ArrangeSeats sets. It begins at
    // the five-seat place with full scale, so the narrowing to 0.62 comes only with that call.
    SceneObject* comboHolder = Child("ComboHolder", table, kComboPos[2], {10, 10});
    v.comboHolder = &comboHolder->transform();
    v.combo = Commons::BuildComboBanner(comboHolder, 3);

    BuildControls(v, table);
    BuildPanels(v, table);

    auto* emojis = table->AddComponent<Commons::Utilities::GameEmojisData>();
    for (auto& s : v.seats) emojis->mPlayerIEmojiHolderTrans.emplace_back(s.emojiAnchor);
    return v;
}

// Sets absolute places and scales, so it can be called again with another count. Seat 0 is left
// alone, as are seats at or past the count. Fewer than three seats use the three-seat layout and
// more than five the five-seat one.
void ArrangeSeats(TableView& view, int count) {
    const int layout = count <= 3 ? 0 : (count == 4 ? 1 : 2);
    for (int i = 1; i < kMaxSeats; ++i) {
        SeatView& s = view.seats[static_cast<std::size_t>(i)];
        if (!s.root) continue;
        if (i < count) s.root->transform().anchoredPosition = kLayouts[layout][i - 1];
    }
    if (view.comboHolder) {
        view.comboHolder->anchoredPosition = kComboPos[layout];
        const float k = kComboScale[layout];
        view.comboHolder->localScale = {k, k, 1};
    }
}

}  // namespace TeenPatti
