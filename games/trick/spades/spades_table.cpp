/*
 * Builds the Spades table as a tree of objects and connects its components; it plays nothing
 * itself. BuildSpadesTable lays the layers down from back to front, since a later sibling covers
 * an earlier one, and has a helper build each of the bid, score and settings panels. The helpers
 * fill the references of their manager and route button clicks to it through handles. The seat
 * components come last, because they refer to widgets, card kit and managers made before them. The
 * pointers a caller needs are gathered in the returned SpadesTable.
 */
#include "games/trick/spades/spades_table.h"

#include <string>

#include "card_kit/card_art.h"
#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "games/trick/spades/ai.h"
#include "games/trick/spades/game_manager.h"
#include "games/trick/spades/player.h"
#include "games/trick/spades/rules/spades_rules.h"
#include "games/trick/spades/scoreboard_manager.h"
#include "games/trick/spades/settings_manager.h"
#include "games/trick/spades/spades_art.h"
#include "games/trick/spades/ui_manager.h"
#include "shell/art/settings_art.h"
#include "shell/art/ui_art.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/table/card_game_profile_setter.h"
#include "shell/table/profile_widgets.h"
#include "shell/table/table_widgets.h"
#include "shell/ui/popup_widgets.h"
#include "shell/ui/widgets.h"

namespace Spades {
namespace {

using Commons::Widgets::AddImage;
using Commons::Widgets::AddText;
using Commons::Widgets::Child;
using Commons::Widgets::Stretched;
using engine::CanvasGroup;
using engine::Color;
using engine::Image;
using engine::SceneObject;
using engine::Text;
using engine::Vec2;

const Color kGold{1.0f, 0.84f, 0.32f, 1};
const Color kInk{0.29f, 0.20f, 0.13f, 1};
// Tints the white pill under a seat's trick label.
const Color kBadge{0.07f, 0.09f, 0.13f, 0.85f};

// Places on the 1080 x 1920 portrait table, from its centre. Seat 0 is the human at the bottom;
// play goes 0, 1, 2, 3: left, top, right, clockwise round the table.
const Vec2 kSeatPos[4] = {{-400, -395}, {-405, 170}, {0, 560}, {405, 170}};
// Each label keeps clear of its seat widget: 195 below the side seats, 195 to the right of the top
// one and 185 to the right of the human's.
const Vec2 kBidLabelPos[4] = {{-215, -420}, {-405, -25}, {195, 585}, {405, -25}};
// The cards of a trick form a cross round the middle, each one shifted towards the seat that
// played it.
const Vec2 kPlayedPos[4] = {{0, -165}, {-180, 45}, {0, 250}, {180, 45}};
// Each bot's fan: its anchor, where the anchor settles, the fan's turn and its cards' turn.
const Vec2 kFanPivot[4] = {{0, 0}, {-425, 170}, {0, 700}, {425, 170}};
// Read for seats 1 to 3 alone, like the pivots above; the human's cards are laid out round
// kHandCentre instead.
const float kFanTurn[4] = {0, 0, -90, 180};
const Vec2 kHandCentre{0, -705};
const Vec2 kDeckPos{0, 40};
constexpr float kSeatScale = 0.8f;
constexpr float kHandCardScale = 1.25f;
constexpr float kBotCardScale = 0.5f;

// Text too long for its box shrinks, down to size 14, instead of breaking onto a second line.
// Joined team names such as the scoreboard's depend on this.
Text* Label(SceneObject* parent, const std::string& name, const std::string& text, Vec2 pos,
            Vec2 size, float fontSize, Color color, bool bold = true) {
    SceneObject* o = Child(name, parent, pos, size);
    Text* t = AddText(o, text, fontSize, color, bold);
    t->autoSize = true;
    t->minSize = 14;
    t->wrap = false;
    return t;
}

// A button whose handler plays the click itself: an image, the control and its label.
engine::Button* PlainButton(SceneObject* parent, const std::string& name, engine::SpritePtr sprite,
                            const std::string& label, Vec2 pos, Vec2 size, float fontSize) {
    SceneObject* o = Child(name, parent, pos, size);
    AddImage(o, std::move(sprite), true, true);
    auto* button = o->AddComponent<engine::Button>();
    // The label's box is 24 smaller than the button each way, so on a 112 square button the text
    // has to fit into 88 by 88.
    Text* t =
        Label(o, "Label", label, {0, 4}, {size.x - 24, size.y - 24}, fontSize, Color::White());
    t->outlineColor = Color{0, 0, 0, 0.35f};
    t->outlineWidth = 2;
    return button;
}

// A dark pill with a small caption over the seat's "tricks / bid".
Text* BidLabel(SceneObject* parent, int seat, Vec2 pos) {
    SceneObject* o = Child(engine::Cat("BidLabel", seat), parent, pos, {180, 92});
    AddImage(o, SpadesArt::Get().pill, true)->color = kBadge;
    Label(o, "Caption", "WON / BID", {0, 22}, {150, 28}, 22, Color{1, 1, 1, 0.75f});
    // Only the count is returned, as the caption stays as it is. The text is a placeholder until
    // the seat that gets this label as its bidText writes to it.
    return Label(o, "Count", "0 / 0", {0, -14}, {160, 46}, 38, kGold);
}

// A full-screen dim layer that takes the taps meant for what lies under it, hidden.
SceneObject* Backdrop(SceneObject* parent, const std::string& name) {
    SceneObject* o = Stretched(name, parent);
    // Fully black here; how dim it looks is up to the caller. The settings panel fades the image's
    // own alpha, while the panel overlay is held at 0 through a CanvasGroup.
    AddImage(o, Commons::UiArt::Get().whitePixel, false, true)->color = Color{0, 0, 0, 1};
    o->SetActive(false);
    return o;
}

// Needs ui->panelOffscreenYPos to be set already, because the panel is created at that height.
// Fills the UIManager's bid references and the hint and bid buttons of v.
void BuildBidPanel(SpadesTable& v, SceneObject* layer, UIManager* ui) {
    const SpadesArt& art = SpadesArt::Get();
    const Commons::UiArt& uiArt = Commons::UiArt::Get();
    Text* title = nullptr;
    // The panel's place lies low, so the panel rests over the human's hand, below the side
    // seats and their bids.
    // It rests between the side seats' bids and the advert strip along the bottom edge.
    SceneObject* place = Child("BidPanelPlace", layer, {0, -530}, {0, 0});
    // The panel's y counts from its place, 530 below the table's centre. At -2000 it is centred
    // 2530 below the middle, out of sight; at 0 its box covers -910 to -150, just above the bottom
    // edge at -960.
    SceneObject* card = Commons::PopupCard(place, "BidPanel", {0, ui->panelOffscreenYPos},
                                           {960, 760}, "YOUR BID", &title);
    ui->bidPanelHolderTrans = &card->transform();
    // The partner's widget and bid, at the top of the panel.
    SceneObject* partner = Child("PartnerSeat", card, {-300, 132}, {240, 270});
    // Seat 2 is fixed here because it is the partner of the human at seat 0.
    Commons::PlayerProfile* partnerProfile =
        Commons::BuildSeatWidget(partner, 2, Commons::ProfileType::Bot);
    partnerProfile->mIsSettingOwnProfile = false;
    partnerProfile->transform().localScale = {0.75f, 0.75f, 1};
    ui->playerPartnerBidPanelProfile = partnerProfile;
    Label(card, "PartnerCaption", "YOUR PARTNER", {120, 185}, {440, 50}, 34,
          Color{0.5f, 0.36f, 0.2f, 1});
    ui->playerPartnerBidText =
        Label(card, "PartnerBid", "Call : 0", {120, 118}, {440, 80}, 60, kInk);
    Label(card, "Question", "How many tricks will you take?", {0, 8}, {860, 56}, 42, kInk);
    // Bids 1 to 7, then nil on the big button.
    for (int bid = 1; bid <= kMaxHumanBid; ++bid) {
        // Centres the row on bid 4: bid 1 lies at -366, bid 4 at 0 and bid 7 at 366. Buttons 112
        // wide at a spacing of 122 leave gaps of 10.
        const float x = (static_cast<float>(bid) - 4.0f) * 122.0f;
        // The object's name carries the bid, in the form BidFromButtonName reads: "Bid3" gives 3.
        // Renaming these buttons would change what they bid.
        engine::Button* b = PlainButton(card, engine::Cat("Bid", bid), art.redBox,
                                        std::to_string(bid), {x, -92}, {112, 112}, 54);
        ui->bidImages.emplace_back(b->gameObject().GetComponent<Image>());
    }
    engine::Button* nil =
        PlainButton(card, "BidNil", art.bigRedBox, "NIL", {0, -202}, {360, 92}, 44);
    // Added after the seven numbers, so nil has index 7 and bid n has index n - 1. Its name holds
    // no number after "Bid", which BidFromButtonName turns into a nil bid.
    ui->bidImages.emplace_back(nil->gameObject().GetComponent<Image>());
    v.hintButton =
        PlainButton(card, "HintButton", uiArt.blueButton, "HINT", {-210, -303}, {340, 100}, 46);
    v.bidButton = PlainButton(card, "ConfirmBidButton", uiArt.greenButton, "BID", {210, -303},
                              {340, 100}, 46);
    // The click handlers outlive this function, so they hold a handle and test it before each call
    // in case the manager is gone.
    engine::Handle<UIManager> uh(ui);
    // Runs once the list is complete, so the index each handler captures is the button's final
    // position in bidImages.
    for (int i = 0; i < static_cast<int>(ui->bidImages.size()); ++i) {
        ui->bidImages[static_cast<std::size_t>(i)]
            ->gameObject()
            .GetComponent<engine::Button>()
            ->onClick.AddListener([uh, i] {
                if (uh) uh->OnBidCountClick(i);
            });
    }
    v.hintButton->onClick.AddListener([uh] {
        if (uh) uh->OnHintClick();
    });
    v.bidButton->onClick.AddListener([uh] {
        if (uh) uh->OnBidClick();
    });
    ui->redBoxSprite = art.redBox;
    ui->greenBoxSprite = art.greenBox;
    ui->bigRedBoxSprite = art.bigRedBox;
    ui->bigGreenBoxSprite = art.bigGreenBox;
    // Hidden only after everything is in place; the panel stays inactive until it is shown.
    card->SetActive(false);
}

// Like the bid panel, this one is created at ui->panelOffscreenYPos, which has to be set first.
// Fills the board's label and avatar references and the three button pointers of v.
void BuildScoreboard(SpadesTable& v, SceneObject* layer, UIManager* ui, ScoreboardManager* board) {
    const Commons::UiArt& uiArt = Commons::UiArt::Get();
    Text* title = nullptr;
    // The team columns below the title band, the buttons below the columns and clear of the rim.
    SceneObject* panel = Commons::PopupCard(layer, "Scoreboard", {0, ui->panelOffscreenYPos},
                                            {980, 1300}, "SCOREBOARD", &title);
    board->scoreboardHolderTrans = &panel->transform();
    const float teamX[2] = {-240, 240};
    const char* caption[2] = {"YOUR TEAM", "OPPONENTS"};
    // Seats 0 and 2 on the left, 1 and 3 on the right.
    const int seatsOf[2][2] = {{0, 2}, {1, 3}};
    // Sized beforehand because the loop below meets the seats in the order 0, 2, 1, 3 and writes
    // each at its own index. Appending would put seat 2 into slot 1.
    board->playerImages.resize(kSeatCount);
    board->playerIBidCountText.resize(kSeatCount);
    for (int team = 0; team < kTeamCount; ++team) {
        const float x = teamX[team];
        // Columns 440 wide centred at -240 and 240 leave a gap of 40 between them and 30 to either
        // side of the 980 wide panel.
        SceneObject* column = Child(engine::Cat("Team", team), panel, {x, 0}, {440, 860});
        AddImage(column, SpadesArt::Get().pill, true)->color =
            team == 0 ? Color{0.2f, 0.45f, 0.25f, 0.16f} : Color{0.55f, 0.2f, 0.15f, 0.14f};
        Label(column, "Caption", caption[team], {0, 370}, {400, 50}, 36,
              Color{0.5f, 0.36f, 0.2f, 1});
        Text* name = Label(column, "Names", "", {0, 315}, {410, 50}, 34, kInk);
        (team == 0 ? board->playerTeamNameText : board->opponentTeamNameText) = name;
        for (int k = 0; k < 2; ++k) {
            const int seat = seatsOf[team][k];
            const float ax = k == 0 ? -100.0f : 100.0f;
            SceneObject* disc = Child(engine::Cat("Avatar", seat), column, {ax, 185}, {150, 150});
            AddImage(disc, uiArt.softCircle)->color = Color{0.18f, 0.12f, 0.07f, 0.35f};
            SceneObject* face = Child("Face", disc, {0, 0}, {136, 136});
            // Starts without a picture; SetScoreboardNames puts in the avatar of the seat's table
            // widget.
            board->playerImages[static_cast<std::size_t>(seat)] = AddImage(face, nullptr);
            Label(column, engine::Cat("BidCaption", seat), "BID", {ax, 75}, {120, 34}, 26,
                  Color{0.5f, 0.36f, 0.2f, 1});
            board->playerIBidCountText[static_cast<std::size_t>(seat)] =
                Label(column, engine::Cat("Bid", seat), "0", {ax, 30}, {120, 56}, 48, kInk);
        }
        // This text only holds the place: ShowScoreboard rewrites the whole line, so a change of
        // wording has to be made there too.
        Text* round = Label(column, "Round", "Bid : 0 & Hand : 0", {0, -60}, {410, 50}, 34, kInk);
        (team == 0 ? board->playerTeamHandAndBidCountText
                   : board->opponentTeamHandAndBidCountText) = round;
        Label(column, "TotalCaption", "TOTAL", {0, -150}, {300, 44}, 34,
              Color{0.5f, 0.36f, 0.2f, 1});
        SceneObject* totalHolder = Child("TotalHolder", column, {0, -245}, {330, 140});
        AddImage(totalHolder, SpadesArt::Get().pill, true)->color =
            Color{0.18f, 0.12f, 0.07f, 0.92f};
        // Appending is enough here, since the teams come in order: entry 0 is team 0's total and
        // entry 1 team 1's, as ShowScoreboard reads them.
        board->teamIScoreText.emplace_back(
            Label(totalHolder, "Total", "0", {0, 0}, {300, 110}, 88, kGold));
        // Takes its number from the rule itself, so a changed target shows here without another
        // edit.
        Label(column, "Target", engine::Cat("PLAYING TO ", kTargetScore), {0, -360}, {400, 40}, 28,
              Color{0.5f, 0.36f, 0.2f, 0.85f});
    }
    SceneObject* buttons = Child("Buttons", panel, {0, -535}, {940, 130});
    // The scoreboard plays the click of its buttons itself.
    v.nextRoundButton = PlainButton(buttons, "NextRoundButton", uiArt.greenButton, "NEXT ROUND",
                                    {0, 0}, {440, 124}, 46);
    v.playAgainButton = PlainButton(buttons, "PlayAgainButton", uiArt.greenButton, "PLAY AGAIN",
                                    {-220, 0}, {400, 124}, 46);
    v.homeButton =
        PlainButton(buttons, "HomeButton", uiArt.blueButton, "HOME", {220, 0}, {400, 124}, 46);
    // Next round covers the middle, from -220 to 220, where the other two would overlap it. These
    // two therefore start hidden, and ShowScoreboard hides Next round when it shows them.
    v.playAgainButton->gameObject().SetActive(false);
    v.homeButton->gameObject().SetActive(false);
    board->nextRoundButtonGo = &v.nextRoundButton->gameObject();
    board->playAgainGo = &v.playAgainButton->gameObject();
    board->homeButtonGo = &v.homeButton->gameObject();
    // As on the bid panel, the handlers keep a handle and check it before they call.
    engine::Handle<ScoreboardManager> bh(board);
    v.nextRoundButton->onClick.AddListener([bh] {
        if (bh) bh->NextRound();
    });
    v.playAgainButton->onClick.AddListener([bh] {
        if (bh) bh->PlayAgainClick();
    });
    v.homeButton->onClick.AddListener([bh] {
        if (bh) bh->OnHomeClick();
    });
    panel->SetActive(false);
}

// Needs v.settingsButton to exist, since the opening handler is attached to it at the end. The
// layer is added to the table after the other panels, so the settings cover them when open.
void BuildSettingsPanel(SpadesTable& v, SceneObject* table, SettingsManager* settings) {
    const Commons::UiArt& uiArt = Commons::UiArt::Get();
    const Commons::SettingsArt& switches = Commons::SettingsArt::Get();
    const SpadesArt& art = SpadesArt::Get();
    SceneObject* layer = Stretched("SettingsLayer", table);
    SceneObject* dark = Backdrop(layer, "SettingsBackdrop");
    Image* darkImage = dark->GetComponent<Image>();
    // Starts clear, so the first fade in OpenSettingPanel rises from 0 instead of from solid
    // black.
    darkImage->color.a = 0;
    settings->panelDarkBackgroundImage = darkImage;
    // Replaces the component's default before the panel is created there. The panel is 720 high,
    // so at 1500 its lower edge is at 1140, above the table's top edge at 960; at the default 1080
    // it would reach down to 720 and show.
    settings->screenOffPosition = {0, 1500};
    Text* title = nullptr;
    SceneObject* panel = Commons::PopupCard(layer, "SettingsPanel", settings->screenOffPosition,
                                            {820, 720}, "SETTINGS", &title);
    settings->settingPanelHolder = &panel->transform();
    settings->settingIOnBackgroundSprite = art.switchOnTrack;
    settings->settingIOffBackgroundSprite = art.switchOffTrack;
    settings->settingIKnobOnBackgroundSprite = switches.knobOn;
    settings->settingIKnobOffBackgroundSprite = switches.knobOff;
    const char* names[3] = {"Sound", "Music", "Vibration"};
    const engine::SpritePtr onIcons[3] = {uiArt.soundOn, uiArt.musicOn, uiArt.vibrationOn};
    const engine::SpritePtr offIcons[3] = {uiArt.soundOff, uiArt.musicOff, uiArt.vibrationOff};
    engine::Handle<SettingsManager> sh(settings);
    // The rows must keep the order of SettingsManager::kSettingKeys, because i is both the row and
    // the switch index sent on a click. They lie at y 150, 0 and -150.
    for (int i = 0; i < 3; ++i) {
        const float y = 150.0f - 150.0f * static_cast<float>(i);
        SceneObject* row = Child(engine::Cat(names[i], "Row"), panel, {0, y}, {720, 120});
        SceneObject* on = Child("OnIcon", row, {-290, 0}, {90, 90});
        AddImage(on, onIcons[i])->color = kInk;
        // Shares its place with the on icon. ToggleSettingIAnimation leaves just one of the two
        // active.
        SceneObject* off = Child("OffIcon", row, {-290, 0}, {90, 90});
        AddImage(off, offIcons[i])->color = Color{0.5f, 0.45f, 0.4f, 1};
        Label(row, "Name", names[i], {-70, 0}, {300, 60}, 44, kInk);
        SceneObject* track = Child(engine::Cat(names[i], "Switch"), row, {230, 0}, {200, 90});
        Image* trackImage = AddImage(track, art.switchOnTrack, true, true);
        track->AddComponent<engine::Button>()->onClick.AddListener([sh, i] {
            if (sh) sh->OnSettingButtonClick(i);
        });
        // Drawn in the on position until Start applies the stored state. At 50 either way the 80
        // wide knob stays 10 inside the end of its 200 wide track.
        SceneObject* knob = Child("Knob", track, settings->knobOnPos, {80, 80});
        Image* knobImage = AddImage(knob, switches.knobOn);
        // The five lists grow together, one entry per row, so index i means the same switch in
        // each of them.
        settings->settingIKnobTrans.emplace_back(&knob->transform());
        settings->settingIBackgroundImage.emplace_back(trackImage);
        settings->settingIKnobImage.emplace_back(knobImage);
        settings->settingIOnGo.emplace_back(on);
        settings->settingIOffGo.emplace_back(off);
    }
    engine::Button* close = Commons::AddPillButton(panel, "CloseSettingsButton", uiArt.redButton,
                                                   "CLOSE", {0, -270}, {320, 110});
    close->onClick.AddListener([sh] {
        if (sh) sh->CloseSettingPanel();
    });
    panel->SetActive(false);
    // The button belongs to the table and not to this panel, which is why it has to be made before
    // this function is called.
    v.settingsButton->onClick.AddListener([sh] {
        if (sh) sh->OpenSettingPanel();
    });
}

}  // namespace

// Makes objects in drawing order and components in order of need: the kit and the managers first,
// then the panels that fill them, then the seats that refer to both. The caller gets plain
// pointers to objects in the tree under root.
SpadesTable BuildSpadesTable(SceneObject* root) {
    SpadesTable v;
    v.root = root;
    // Only a top-level root gets a canvas here. A root placed under another object, or one that
    // already has a canvas, as the scene builder's does, is left as it is.
    if (!root->parent() && !root->GetComponent<engine::Canvas>())
        root->AddComponent<engine::Canvas>()->referenceResolution = engine::kPortraitCanvas;
    const Commons::UiArt& uiArt = Commons::UiArt::Get();
    const Commons::CardArt& cards = Commons::CardArt::Get();

    SceneObject* table = Stretched("Table", root);
    AddImage(Stretched("Felt", table), uiArt.tableFelt);
    AddImage(Stretched("Vignette", table), uiArt.tableVignette);

    SceneObject* managers = Child("Managers", table, {0, 0}, {0, 0});
    auto* game = managers->AddComponent<GameManager>();
    v.game = game;

    // Seats: the widget, the trick label and the emoji place.
    SceneObject* seats = Stretched("Seats", table);
    auto* emojis = managers->AddComponent<Commons::Utilities::GameEmojisData>();
    auto* profileSetter = managers->AddComponent<Commons::CardGameProfileSetter>();
    // Kept for the seat loop at the end, which hands these transforms to the UIManager once it
    // exists.
    std::array<SceneObject*, 4> seatRoots{};
    for (int s = 0; s < kSeatCount; ++s) {
        const auto at = static_cast<std::size_t>(s);
        SceneObject* seat = Child(engine::Cat("Seat", s), seats, kSeatPos[at], {240, 270});
        seatRoots[at] = seat;
        // The seat object is passed twice, as the widget's parent and as the place for the seat's
        // emojis.
        Commons::PlayerProfile* p =
            Commons::BuildTableSeat(seat, s, kSeatScale, *profileSetter, *emojis, seat);
        v.profiles[at] = p;
        v.bidLabels[at] = BidLabel(seats, s, kBidLabelPos[at]);
    }

    // The card layer with the kit; the deck lies in the middle. The bots' fans lie under the
    // seat widgets, the human's hand and the trick over everything else on the table.
    SceneObject* botFans = Stretched("BotFans", table);
    // The seats were made before the fans and would lie under them; this moves them just above.
    seats->SetSiblingIndex(botFans->GetSiblingIndex() + 1);
    SceneObject* cardLayer = Stretched("Cards", table);
    SceneObject* deckAnchor = Child("DeckAnchor", cardLayer, kDeckPos, {0, 0});
    SceneObject* kitHost = Child("CardKit", table, {0, 0}, {0, 0});
    v.kit = Commons::AddCardKit(*kitHost, cardLayer->transform(), deckAnchor->transform(), cards);
    v.kit.animation->leftRightPosXGap = 170;
    // The same point as the deck anchor, so new cards start where the deck lies. Moving the deck
    // means changing kDeckPos alone.
    v.kit.builder->cardInitPos = kDeckPos;
    game->cardsHelper = v.kit.helper;
    game->cardsAnimation = v.kit.animation;
    game->cardBuilder = v.kit.builder;

    SceneObject* board = Stretched("Board", table);
    std::array<SceneObject*, 4> played{};
    for (int s = 0; s < kSeatCount; ++s) {
        // Empty places of a card's size that show nothing themselves; the UIManager gets them
        // below as the spots for played cards.
        played[static_cast<std::size_t>(s)] = Child(engine::Cat("Played", s), board, kPlayedPos[s],
                                                    {cards.cardWidth, cards.cardHeight});
    }
    // Made after the board, so the human's hand lies over the cards of the trick.
    SceneObject* hand = Stretched("Hand", table);
    SceneObject* handCentre = Child("HandCentre", hand, kHandCentre, {0, 0});
    Commons::BuildClientTurnPointer(table, {0, -470});

    // The settings panel's button, under the panels.
    v.settingsButton = Commons::AddPillButton(table, "SpadesSettingsButton", uiArt.blueButton, "",
                                              {440, 690}, {110, 110});
    AddImage(Child("Icon", &v.settingsButton->gameObject(), {0, 4}, {66, 66}), uiArt.settingsIcon);

    // Panels over a dark overlay.
    SceneObject* panels = Stretched("Panels", table);
    // First child of the panel layer, so it darkens the table but lies behind the bid panel and
    // the scoreboard.
    SceneObject* overlay = Backdrop(panels, "PanelDarkOverlay");
    auto* overlayGroup = overlay->AddComponent<CanvasGroup>();
    overlayGroup->alpha = 0;
    auto* ui = managers->AddComponent<UIManager>();
    auto* scoreboard = managers->AddComponent<ScoreboardManager>();
    v.ui = ui;
    v.scoreboard = scoreboard;
    ui->mPanelDarkOverlayCg = overlayGroup;
    // Has to come before the two panel builders, which read it. At -2000 even the 1300 high
    // scoreboard ends at -1350, well below the table's bottom edge at -960.
    ui->panelOffscreenYPos = -2000;
    ui->panelNormalYPos = 0;
    ui->cardsAnimation = v.kit.animation;
    ui->cardBuilder = v.kit.builder;
    ui->playedCardScale = {1.0f, 1.0f, 1};
    BuildBidPanel(v, panels, ui);
    BuildScoreboard(v, panels, ui, scoreboard);
    auto* settings = managers->AddComponent<SettingsManager>();
    v.settings = settings;
    // Called once v.settingsButton is there, and after the panel layer so that the settings are
    // drawn on top.
    BuildSettingsPanel(v, table, settings);

    // The seats' components.
    for (int s = 0; s < kSeatCount; ++s) {
        const auto at = static_cast<std::size_t>(s);
        // The human's and the bots' components share this base, so the references they have in
        // common are set once after the branch.
        PlayerAndAi* seat = nullptr;
        if (s == 0) {
            // The human's component sits on the hand layer itself and uses one centre both as the
            // pivot and as the place where dealt cards go.
            auto* human = hand->AddComponent<Player>();
            human->cardBuilder = v.kit.builder;
            human->cardsPivotTrans = &handCentre->transform();
            human->distributeCardPositionsTrans = &handCentre->transform();
            human->cardScale = {kHandCardScale, kHandCardScale};
            human->cardSpacing = 250;
            human->curveAngleOffset = 9;
            v.human = human;
            seat = human;
        } else {
            SceneObject* fan = Child(engine::Cat("Fan", s), botFans, kFanPivot[at], {0, 0});
            // Turns the whole fan object, so the bot can lay out its cards the same way whichever
            // side it sits on.
            fan->transform().localEulerAngles = {0, 0, kFanTurn[at]};
            auto* bot = fan->AddComponent<Ai>();
            bot->cardsPivotTrans = &fan->transform();
            bot->distributeCardPositionsTrans = &fan->transform();
            // The same point at which the fan was created, so setting the cards brings the pivot
            // back to its place and not to the table's centre.
            bot->pivotPosOnCardSet = kFanPivot[at];
            bot->zRot = 90;
            bot->cardScale = {kBotCardScale, kBotCardScale};
            bot->cardSpacing = 62;
            seat = bot;
        }
        seat->playerIndex = s;
        seat->gameManager = game;
        seat->cardsHelper = v.kit.helper;
        seat->cardsAnimation = v.kit.animation;
        seat->mPlayerProfile = v.profiles[at];
        seat->bidText = v.bidLabels[at];
        v.seats[at] = seat;
        // The seats are visited from 0 to 3, so entry s of this list and of the three below
        // belongs to seat s. SetScoreboardNames relies on it when it joins names 0 and 2 for one
        // team and 1 and 3 for the other.
        game->playerScripts.push_back(seat);
        ui->playerIPlayedCardPositionTransforms.emplace_back(&played[at]->transform());
        ui->playerITransforms.emplace_back(&seatRoots[at]->transform());
        scoreboard->playerProfiles.emplace_back(v.profiles[at]);
    }
    // Must follow the loop, because v.human is set in its first pass.
    ui->clientScript = v.human;
    ui->playerPartnerProfile = v.profiles[2];
    game->uiManager = ui;
    game->scoreboardManager = scoreboard;
    // The game and the scoreboard point at each other: the game needs it to show a round's result,
    // and NextRound uses the way back to reset the round.
    scoreboard->gameManager = game;
    scoreboard->uiManager = ui;
    return v;
}

}  // namespace Spades
