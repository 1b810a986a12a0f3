/*
 * Builds the blackjack table as a tree of scene objects, adds the components that run the game and
 * links them together. The visible parts come first because the managers are given pointers to
 * them; the managers are then cross-linked, and the button listeners are attached last. Objects
 * made later under the same parent lie over earlier ones, so the order of creation is also the
 * drawing order, apart from the hands, which are raised explicitly. The returned TableView
 * collects the parts that the caller may need. No round is played here: clicks are passed on to
 * the managers.
 */
#include "games/betting/blackjack/table_view.h"

#include <string>

#include "card_kit/card_art.h"
#include "card_kit/card_template.h"
#include "engine/ui/canvas.h"
#include "games/betting/blackjack/blackjack_art.h"
#include "games/betting/blackjack/blackjack_ui.h"
#include "games/betting/blackjack/cards_holder_manager.h"
#include "games/betting/blackjack/chip_bet_manager.h"
#include "games/betting/blackjack/client_chip_manager.h"
#include "games/betting/blackjack/game_manager.h"
#include "games/betting/blackjack/player.h"
#include "games/betting/blackjack/player_ui_manager.h"
#include "games/betting/blackjack/split_manager.h"
#include "shell/art/table_art.h"
#include "shell/art/ui_art.h"
#include "shell/table/table_kit.h"

namespace Blackjack {
namespace {

using namespace Commons::TableKit;

const LabelMaker Label{16};

// Places on the 1080 x 1920 portrait table; the top 150 units are the navigation bar's.
const Vec2 kDeckPos{360, 650};
// Positions are measured from the table's centre with y upwards, so the edges are at 960 and -960
// and the navigation bar's 150 units begin at y 810.
const Vec2 kDealerHandPos{0, 400};
const Vec2 kPlayerHandPos{0, -285};
// Index 0 is the left hand, which SplitManager plays first. The badges below use the same x
// values, so each bet stands 260 units under its own hand.
const Vec2 kSplitHandPos[2] = {{-255, -285}, {255, -285}};
const Vec2 kBetSpot{0, -40};
// The split badges rest at this same height, so when a split starts from here they part sideways
// only, from x 0 to -255 and 255.
const Vec2 kPlaySpot{0, -545};
const Vec2 kSplitBadgePos[2] = {{-255, -545}, {255, -545}};
const Vec2 kPlayerChipTarget{0, -900};
// The same point as the DEALER tag's centre; move the two together.
const Vec2 kDealerChipTarget{0, 700};
constexpr float kCardScale = 1.3f;
// Split hands are smaller and more tightly fanned than the main one, because two of them share the
// width with their centres 510 units apart.
constexpr float kSplitCardScale = 1.1f;
constexpr float kCardGap = 80;
constexpr float kSplitCardGap = 50;
// Runs parallel to kChipColor: entry i gives the amount, the tint and the click index of chip
// button i. Another chip needs both arrays, the loops of five and the button row changed together.
const Chips kChips[5] = {50, 100, 250, 500, 1000};
const Color kChipColor[5] = {Color::Bytes(70, 120, 220), Color::Bytes(220, 60, 60),
                             Color::Bytes(50, 160, 90), Color::Bytes(40, 40, 46),
                             Color::Bytes(150, 80, 200)};

// A hand: its panel (a fade group) with the points label above the cards.
CardsHolderManager* BuildHand(SceneObject* parent, const std::string& name, Vec2 pos, float scale,
                              float gap, float labelY) {
    const Commons::CardArt& cards = Commons::CardArt::Get();
    SceneObject* holder =
        Child(name, parent, pos, {cards.cardWidth * scale, cards.cardHeight * scale});
    auto* hand = holder->AddComponent<CardsHolderManager>();
    hand->mCardsHolderCg = HiddenGroup(holder);
    // The cards get a parent of their own, made before the points pill, so the pill is drawn over
    // any card that reaches it.
    SceneObject* cardsParent = Child("Cards", holder, {0, 0}, {10, 10});
    hand->mCardsParentTrans = &cardsParent->transform();
    SceneObject* pill = Child("Points", holder, {0, labelY}, {150, 62});
    AddImage(pill, BlackjackArt::Get().betPill, true);
    Text* points = Label(pill, "Text", "", {0, 0}, {122, 50}, 38, Color::White());
    hand->mCardsText = points;
    hand->mCardScale = {scale, scale, 1};
    hand->mXGapPerCard = gap;
    return hand;
}

// A bet label: a dark pill with a chip and the amount.
SceneObject* BetBadge(SceneObject* parent, const std::string& name, Vec2 pos, Text** textOut) {
    SceneObject* o = Child(name, parent, pos, {270, 78});
    AddImage(o, BlackjackArt::Get().betPill, true);
    // The chip covers x -132 to -68 and the amount's box -60 to 120, which leaves 8 units between
    // them inside a pill that reaches from -135 to 135.
    SceneObject* chip = Child("Chip", o, {-100, 0}, {64, 64});
    AddImage(chip, BlackjackArt::Get().chip)->color = kChipColor[1];
    Text* t = Label(o, "Amount", "0", {30, 0}, {180, 58}, 42, kGold);
    Outline(t, 2);
    *textOut = t;
    return o;
}

}  // namespace

// Adds a complete new set of objects and components on each call without looking for an existing
// one, so call it once per root.
TableView BuildTableView(SceneObject* root) {
    TableView v;
    v.root = root;
    const Commons::UiArt& ui = Commons::UiArt::Get();
    const Commons::CardArt& cards = Commons::CardArt::Get();
    const BlackjackArt& art = BlackjackArt::Get();

    // The rules printed on the cloth are plain text, not derived from GameData or
    // SettlementAmount. They match today: a bet of 100 on a two-card 21 returns 250, the bet plus
    // 150, which is 3 to 2. A change to either rule needs the text changed too.
    SceneObject* table = BuildTableBackdrop(root, engine::kPortraitCanvas);
    // The table's printed rules, as on a casino cloth.
    Label(table, "Rules", "BLACKJACK PAYS 3 TO 2 - DEALER STANDS ON 17", {0, 212}, {960, 50}, 36,
          Color{1, 0.9f, 0.6f, 0.35f});
    SceneObject* dealerTag = Child("DealerTag", table, {0, 700}, {260, 60});
    Text* dealerText = Label(dealerTag, "Text", "DEALER", {0, 0}, {260, 56}, 40, kGold);
    Outline(dealerText, 2);

    // The balance, top left under the navigation bar.
    SceneObject* balance = Child("Balance", table, {-330, 730}, {340, 84});
    AddImage(balance, art.betPill, true);
    AddImage(Child("Coin", balance, {-128, 0}, {64, 64}), Commons::TableArt::Get().coin);
    Text* balanceText = Label(balance, "Amount", "0", {30, 0}, {240, 62}, 44, Color::White());
    v.balanceText = balanceText;

    // Hands.
    SceneObject* hands = Stretched("Hands", table);
    // Half the scaled card height reaches the card's top edge, and 44 more sets the pill's centre.
    // The pill is 62 high, so 13 units stay free between it and the card. A card height of 200
    // would give 200 * 1.3 / 2 + 44 = 174.
    const float labelY = cards.cardHeight * kCardScale / 2 + 44;
    v.dealerHand = BuildHand(hands, "DealerHand", kDealerHandPos, kCardScale, kCardGap, labelY);
    v.playerHand = BuildHand(hands, "PlayerHand", kPlayerHandPos, kCardScale, kCardGap, labelY);
    // Worked out again with the split scale, so that the smaller cards keep the same 13-unit gap.
    const float splitLabelY = cards.cardHeight * kSplitCardScale / 2 + 44;
    for (int i = 0; i < 2; ++i) {
        v.splitHands[static_cast<std::size_t>(i)] =
            BuildHand(hands, "SplitHand" + std::to_string(i), kSplitHandPos[i], kSplitCardScale,
                      kSplitCardGap, splitLabelY);
    }

    // The card layer with the deck spot; the kit's components beside it.
    SceneObject* cardLayer = Stretched("Cards", table);
    // Two zero-size markers at one point. The anchor goes to the card kit and to GameManager, the
    // deck marker to GameManager alone, so they stay separate objects.
    SceneObject* deck = Child("DeckSpot", cardLayer, kDeckPos, {0, 0});
    SceneObject* deckAnchor = Child("DeckAnchor", cardLayer, kDeckPos, {0, 0});
    SceneObject* kitHost = Child("CardKit", table, {0, 0}, {0, 0});
    const Commons::CardKit kit =
        Commons::AddCardKit(*kitHost, cardLayer->transform(), deckAnchor->transform(), cards);
    v.cardsHelper = kit.helper;
    v.cardBuilder = kit.builder;
    v.cardsAnimation = kit.animation;
    kit.animation->shuffleCardsScale = {0.8f, 0.8f, 1};
    // The hands were built before the kit existed, so they receive its animation component here;
    // all four share the one.
    for (CardsHolderManager* h : {v.dealerHand, v.playerHand, v.splitHands[0], v.splitHands[1]}) {
        h->_cardsAnimation = kit.animation;
    }
    // Cards in the hands lie over the deck layer: the hands come after it.
    hands->SetAsLastSibling();

    // Bet labels: the main one and the two split badges, in one space with their targets.
    SceneObject* bets = Stretched("BetLabels", table);
    Text* betText = nullptr;
    // Made by the same function as the split badges and therefore the same size: at the start of a
    // split each badge covers this label exactly.
    SceneObject* betLabel = BetBadge(bets, "BetLabel", kBetSpot, &betText);
    v.betText = betText;
    std::array<SceneObject*, 2> badges{};
    std::array<Text*, 2> badgeTexts{};
    for (int i = 0; i < 2; ++i) {
        badges[static_cast<std::size_t>(i)] =
            BetBadge(bets, "SplitBet" + std::to_string(i), kSplitBadgePos[i],
                     &badgeTexts[static_cast<std::size_t>(i)]);
    }

    // The bet prompt, the chips, Clear and Deal.
    SceneObject* controls = Stretched("Controls", table);
    // Shares its place with the bet label. Each has its own fade group, so one can show while the
    // other is hidden.
    SceneObject* prompt = Child("PlaceYourBet", controls, kBetSpot, {700, 90});
    Text* promptText = Label(prompt, "Text", "PLACE YOUR BET", {0, 0}, {700, 80}, 58, kGold);
    Outline(promptText, 3);
    SceneObject* chips = Child("ChipButtons", controls, {0, -760}, {1000, 200});
    // This row covers y -630 to -490, where the bet label rests during play (kPlaySpot), so the
    // two are not meant to show together.
    SceneObject* confirm = Child("DealAndClear", controls, {0, -560}, {800, 140});
    v.clearButton =
        AddPillButton(confirm, "ClearButton", ui.redButton, "CLEAR", {-200, 0}, {340, 124});
    v.dealButton =
        AddPillButton(confirm, "DealButton", ui.greenButton, "DEAL", {200, 0}, {340, 124});
    for (int i = 0; i < 5; ++i) {
        // Centres run from -400 to 400 in steps of 200. At 180 wide the buttons leave gaps of 20
        // and the row spans -490 to 490, inside its 1000 units.
        SceneObject* c = Child("ChipButton" + std::to_string(i), chips,
                               {-400.0f + 200.0f * static_cast<float>(i), 0}, {180, 180});
        // One chip sprite serves all five values; only the tint differs.
        AddImage(c, art.chip, false, true)->color = kChipColor[i];
        auto* b = c->AddComponent<engine::Button>();
        Text* t = Label(c, "Amount", "", {0, 0}, {110, 60}, 42, Color::White());
        Outline(t, 3, Color{0, 0, 0, 0.7f});
        v.chipButtons[static_cast<std::size_t>(i)] = b;
    }

    // The turn bar.
    SceneObject* bar = Child("TurnButtons", controls, {0, -760}, {1080, 160});
    // These three arrays follow the order of PlayerTurn, HIT 0 to SPLIT 3. The button's index is
    // what a click reports, so reordering one array alone would put a wrong name or colour on an
    // action.
    const char* turnNames[4] = {"HIT", "STAND", "DOUBLE", "SPLIT"};
    const char* turnObjects[4] = {"HitButton", "StandButton", "DoubleButton", "SplitButton"};
    const engine::SpritePtr turnSprites[4] = {ui.greenButton, ui.redButton, ui.blueButton,
                                              ui.blueButton};
    for (int i = 0; i < 4; ++i) {
        // All four start on top of one another at the bar's centre; PlayerUIManager is given the
        // slots to spread them over.
        v.turnButtons[static_cast<std::size_t>(i)] =
            AddPillButton(bar, turnObjects[i], turnSprites[i], turnNames[i], {0, 0}, {250, 124});
    }

    // The result banner.
    SceneObject* banner = Child("ResultBanner", table, {0, 56}, {820, 210});
    Commons::Widgets::AddImage(banner, art.banner, true);
    // Fetched so that GameManager can hold the banner's image together with the result colours.
    engine::Image* bannerImage = banner->GetComponent<engine::Image>();
    v.bannerText = Label(banner, "Result", "", {0, 26}, {740, 110}, 84, Color::White());
    Outline(v.bannerText, 4);
    v.bannerAmountText = Label(banner, "Amount", "", {0, -62}, {600, 64}, 50, kGold);
    Outline(v.bannerAmountText, 3);
    v.bannerCg = HiddenGroup(banner);

    // The refill panel, over one registry with its dark overlay.
    SceneObject* panels = Stretched("Panels", table);
    SceneObject* refill = Commons::BuildTablePanel(panels, "Out of Chips", {880, 560}, {0, 0});
    // Relies on BuildTablePanel having put a CanvasGroup on the panel object itself.
    v.refillPanelCg = refill->GetComponent<CanvasGroup>();
    // The 5,000 is written out by hand and does not follow the refill amount, so keep the two
    // equal.
    Text* q = Label(refill, "Question", "Watch a short advert for 5,000 free chips?", {0, 40},
                    {780, 120}, 44, kInk);
    q->wrap = true;
    v.watchAdButton = AddPillButton(refill, "WatchAdButton", ui.greenButton, "WATCH AD",
                                    {-200, -160}, {340, 124});
    v.leaveButton =
        AddPillButton(refill, "LobbyButton", ui.redButton, "LOBBY", {200, -160}, {340, 124});
    Commons::Panels::PanelAnimations* panelAnimations =
        Commons::BuildPanelAnimations(panels, {refill});

    // Components.
    SceneObject* managers = Child("Managers", root, {0, 0}, {0, 0});
    auto* chipsManager = managers->AddComponent<ClientChipManager>();
    chipsManager->mClientChipAmountText = balanceText;
    // Fills the label at once, so it shows the real balance instead of the placeholder "0" before
    // anything changes it.
    balanceText->text = FormatChips(chipsManager->GetChipAmount());
    v.clientChipManager = chipsManager;

    auto* bet = managers->AddComponent<ChipBetManager>();
    v.chipBetManager = bet;
    for (int i = 0; i < 5; ++i) {
        bet->mChipBetIChipAmount.push_back(kChips[i]);
        // Finds the chip's label by its object name and uses the result directly, so the name must
        // remain "Amount" where the chip buttons are built.
        bet->mChipBetIAmountText.emplace_back(v.chipButtons[static_cast<std::size_t>(i)]
                                                  ->gameObject()
                                                  .Find("Amount")
                                                  ->GetComponent<Text>());
    }
    bet->mTotalChipBetAmountTrans = &betLabel->transform();
    // These two are positions in the bet labels' own space, not objects, despite the Trans in
    // their names.
    bet->mTotalChipBetAmountBetPosTrans = kBetSpot;
    bet->mTotalChipBetAmountGameplayPosTrans = kPlaySpot;
    // This has to run before SplitManager is linked, because that step copies the group stored
    // here.
    bet->mTotalChipBetAmountHolderCg = HiddenGroup(betLabel);
    bet->mChipBetButtonsHolderCg = HiddenGroup(chips);
    bet->mChipBetConfirmHolderCg = HiddenGroup(confirm);
    bet->mPlaceYourBetTextHolderCg = HiddenGroup(prompt);
    bet->mTotalChipsBetAmountText = betText;
    bet->mClientChipManager = chipsManager;

    auto* uim = managers->AddComponent<PlayerUIManager>();
    v.playerUIManager = uim;
    // Four buttons 250 wide stand 270 apart, leaving gaps of 20 and spanning -530 to 530 on the
    // 1080-wide bar. Three stand 340 apart with gaps of 90.
    uim->mFourButtonPositionTransforms = {Vec2{-405, 0}, Vec2{-135, 0}, Vec2{135, 0}, Vec2{405, 0}};
    uim->mThreeButtonPositionTransforms = {Vec2{-340, 0}, Vec2{0, 0}, Vec2{340, 0}};
    uim->mHitButtonTrans = &v.turnButtons[0]->transform();
    uim->mStandButtonTrans = &v.turnButtons[1]->transform();
    uim->mDoubleButtonTrans = &v.turnButtons[2]->transform();
    uim->mSplitButtonTrans = &v.turnButtons[3]->transform();
    uim->mButtonsHolderCg = HiddenGroup(bar);

    // The three components point at one another, so all of them are created before any link is
    // set.
    auto* game = managers->AddComponent<GameManager>();
    v.gameManager = game;
    auto* split = managers->AddComponent<SplitManager>();
    v.splitManager = split;
    auto* player = managers->AddComponent<Player>();
    v.player = player;

    game->mChipBetManager = bet;
    game->mClientCardsHolderManager = v.playerHand;
    game->mDealerCardsHolderManager = v.dealerHand;
    game->_splitManager = split;
    game->_player = player;
    game->mClientChipManager = chipsManager;
    game->mCardsInitPosTopAnchorTrans = &deckAnchor->transform();
    game->mCardsInitPosTrans = &deck->transform();
    game->mMatchEndPlayerChipPosTrans = kPlayerChipTarget;
    game->mMatchEndDealerChipPosTrans = kDealerChipTarget;
    game->mMatchEndDeclarationHolderCg = v.bannerCg;
    game->mMatchEndDeclarationText = v.bannerText;
    game->mMatchEndDeclarationImage = bannerImage;
    game->mMatchEndWinningAmountText = v.bannerAmountText;
    // One colour for each MatchEndText value in the enum's order: gold for BLACKJACK, red for
    // BUST, green for PLAYER_WON, dark red for DEALER_WON, blue-grey for DRAW.
    game->mMatchEndIColor = {Color::Bytes(212, 160, 23), Color::Bytes(150, 40, 40),
                             Color::Bytes(36, 140, 70), Color::Bytes(120, 40, 40),
                             Color::Bytes(70, 90, 120)};

    // SplitManager::Start falls back on the Instance pointers only for links that are still empty,
    // so the ones set here take precedence.
    split->_gameManager = game;
    split->_player = player;
    for (std::size_t i = 0; i < 2; ++i) {
        // Hand, badge and text must share the index. A mix-up would show one hand's bet under the
        // other and settle it against the wrong label.
        split->mSplitPlayerICardsHolderManager[i] = v.splitHands[i];
        // The group goes on the badge itself because SplitManager moves the badge through the
        // group's transform.
        split->mSplitPlayerIBetAmountHolderCg[i] = HiddenGroup(badges[i]);
        split->mSplitPlayerIBetAmountText[i] = badgeTexts[i];
    }
    split->mInitialPlayerICardsHolderManager = v.playerHand;
    split->mInitialPlayerIBetAmountHolderTrans = &betLabel->transform();
    // The same group that ChipBetManager holds, not a second one, so both managers show and hide
    // the label through one object.
    split->mInitialPlayerIBetAmountHolderCg = bet->mTotalChipBetAmountHolderCg;

    player->_splitManager = split;
    player->mChipBetManager = bet;
    player->_gameManager = game;
    player->mClientChipManager = chipsManager;
    player->mPlayerUIManager = uim;
    player->mWatchAdForCoinsPanelCg = v.refillPanelCg;
    player->mPanelAnimations = panelAnimations;
    for (std::size_t i = 0; i < v.chipButtons.size(); ++i)
        player->mChipButtons[i] = v.chipButtons[i];
    player->mDealButton = v.dealButton;
    for (std::size_t i = 0; i < v.turnButtons.size(); ++i)
        player->mTurnButtons[i] = v.turnButtons[i];
    player->mWatchAdButton = v.watchAdButton;

    // Buttons call the same public handlers autoplay calls.
    engine::Handle<ChipBetManager> hb(bet);
    for (int i = 0; i < 5; ++i) {
        // The index is captured by value, so each button keeps its own number after the loop ends.
        // The Handle turns a click into nothing once the manager is gone.
        v.chipButtons[static_cast<std::size_t>(i)]->onClick.AddListener([hb, i] {
            if (hb) hb->OnChipBetButtonClick(i);
        });
    }
    v.clearButton->onClick.AddListener([hb] {
        if (hb) hb->OnClearButtonClick();
    });
    v.dealButton->onClick.AddListener([hb] {
        if (hb) hb->OnDealButtonClick();
    });
    engine::Handle<PlayerUIManager> hu(uim);
    for (int i = 0; i < 4; ++i) {
        // Here i is the PlayerTurn value, for example 2 for DOUBLE.
        v.turnButtons[static_cast<std::size_t>(i)]->onClick.AddListener([hu, i] {
            if (hu) hu->OnTurnButtonClick(i);
        });
    }
    engine::Handle<Player> hp(player);
    // Both buttons of the refill panel answer through one handler: true accepts the advert, false
    // declines it and goes with the LOBBY button.
    v.watchAdButton->onClick.AddListener([hp] {
        if (hp) hp->OnWatchAdForCoinsButtonClick(true);
    });
    v.leaveButton->onClick.AddListener([hp] {
        if (hp) hp->OnWatchAdForCoinsButtonClick(false);
    });
    return v;
}

}  // namespace Blackjack
