/*
 * Builds the whole Solitaire table in one pass and leaves the managers ready to run. The four
 * manager components are made first, and the visual pieces are then created layer by layer, each
 * storing its handles and positions in the manager that will drive it. Siblings made later are
 * drawn over earlier ones, so the order of the layers matters: places, cards, stock tap target,
 * hints, controls, popups. The links between the managers come last, and the returned struct gives
 * callers the same objects and buttons.
 */
#include "games/patience/solitaire/solitaire_table.h"

#include <string>

#include "card_kit/card_art.h"
#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/ui/canvas.h"
#include "games/patience/solitaire/board_manager.h"
#include "games/patience/solitaire/game_manager.h"
#include "games/patience/solitaire/hint_manager.h"
#include "games/patience/solitaire/input_handler.h"
#include "games/patience/solitaire/solitaire_art.h"
#include "shell/art/sounds.h"
#include "shell/art/ui_art.h"
#include "shell/table/table_card_layer.h"
#include "shell/table/table_kit.h"

namespace Solitaire {
namespace {

using namespace Commons::TableKit;

const LabelMaker Label{16, 3};
constexpr float kCardScale = 0.96f;
constexpr float kColumnStep = 152;
constexpr float kRowY = 520;
constexpr float kPileY = 290;
constexpr float kHudY = 735;
constexpr float kBarY = -800;

// Centres seven columns on the table: column 0 lies at -456, column 3 at 0 and column 6 at 456.
// The top row uses the same columns, which keeps it in line with the piles.
float Column(int i) {
    return (static_cast<float>(i) - 3.0f) * kColumnStep;
}

// A dark plate with a caption over its figure: the score, the clock, the best score.
Text* HudPlate(SceneObject* parent, const std::string& name, const std::string& caption, float x) {
    const Plate plate = TextPlate(parent, name, "0", {x, kHudY}, {300, 112}, 46, kGold,
                                  PlateStyle({24, 12}, Label));
    // The figure moves down by 16 to leave the upper part of the plate to the caption at 28.
    plate.text->transform().anchoredPosition = {0, -16};
    plate.text->transform().sizeDelta = {270, 56};
    Label(plate.root, "Caption", caption, {0, 28}, {270, 34}, 26, Color{1, 1, 1, 0.8f});
    return plate.text;
}

SceneObject* EmptyPlace(SceneObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
    SceneObject* o = Child(name, parent, pos, size);
    AddImage(o, SolitaireArt::Get().place);
    return o;
}

// Fills the game manager's end-of-game fields and the two end buttons of v, so v.game must be set
// before the call. The dimming layer and the button row are hidden groups of their own, which lets
// the manager bring in the buttons separately from the panel.
void BuildEndPanel(SolitaireTable& v, SceneObject* table) {
    const Commons::UiArt& ui = Commons::UiArt::Get();
    GameManager* game = v.game;
    SceneObject* layer = Stretched("GameOver", table);
    AddImage(layer, ui.whitePixel, false, true)->color = Color{0, 0, 0, 0.6f};
    game->mGameOverHolderCg = HiddenGroup(layer);
    // Made before the card, so the glow shines from behind it.
    SceneObject* glow = Child("Glow", layer, {0, 120}, {1100, 1100});
    AddImage(glow, ui.glow)->color = Color{1, 0.85f, 0.35f, 0.8f};
    game->mGameOverGlowHolderTrans = &glow->transform();
    Text* title = nullptr;
    SceneObject* card =
        Commons::PopupCard(layer, "GameOverPanel", {0, 60}, {900, 780}, "SOLITAIRE", &title);
    game->mGameOverResultText =
        Label(card, "Result", "", {0, 170}, {820, 90}, 64, Color{0.75f, 0.2f, 0.12f, 1});
    game->mGameOverResultText->outlineWidth = 0;
    // The win and lose lines occupy the same spot, so the manager has to show one and hide the
    // other.
    SceneObject* win = Child("Win", card, {0, 60}, {820, 80});
    Label(win, "Text", "Every card is home!", {0, 0}, {820, 70}, 44, kInk)->outlineWidth = 0;
    SceneObject* lose = Child("Lose", card, {0, 60}, {820, 80});
    Label(lose, "Text", "No move is left.", {0, 0}, {820, 70}, 44, kInk)->outlineWidth = 0;
    game->mGameOverWinHolderGo = win;
    game->mGameOverLoseHolderGo = lose;
    game->mGameOverScoreText = Label(card, "Score", "", {0, -40}, {820, 70}, 44, kInk);
    game->mGameOverScoreText->outlineWidth = 0;
    SceneObject* buttons = Child("Buttons", card, {0, -220}, {820, 140});
    game->mGameOverButtonsHolderCg = HiddenGroup(buttons);
    engine::Handle<GameManager> g(game);
    v.playAgainButton = AddPillButton(buttons, "PlayAgainButton", ui.greenButton, "NEW GAME",
                                      {-200, 0}, {360, 130});
    v.lobbyButton =
        AddPillButton(buttons, "LobbyButton", ui.blueButton, "LOBBY", {200, 0}, {360, 130});
    // The bottom bar's NEW button calls the same handler, so a restart takes one path whether or
    // not the game has ended.
    OnPress(*v.playAgainButton, g, &GameManager::OnRestartButtonClick);
    OnPress(*v.lobbyButton, g, &GameManager::OnLobbyButtonClick);
}

// A bottom-bar button with a small badge in its corner (the undo's move count, the hint count).
Text* Badge(SceneObject* button, const std::string& name) {
    const Plate plate =
        TextPlate(button, name, "0", {100, 52}, {84, 56}, 32, kCream, PlateStyle({10, 6}, Label));
    return plate.text;
}

}  // namespace

SolitaireTable BuildSolitaireTable(SceneObject* root) {
    SolitaireTable v;
    v.root = root;
    const Commons::UiArt& ui = Commons::UiArt::Get();
    const Commons::CardArt& cards = Commons::CardArt::Get();
    const SolitaireArt& art = SolitaireArt::Get();
    SceneObject* table = BuildTableBackdrop(root, engine::kPortraitCanvas);

    SceneObject* managers = Child("Managers", table, {0, 0}, {0, 0});
    // The managers exist before any visual piece because the steps below write straight into their
    // fields.
    v.game = managers->AddComponent<GameManager>();
    v.board = managers->AddComponent<BoardManager>();
    v.hints = managers->AddComponent<HintManager>();
    v.input = managers->AddComponent<InputHandler>();

    // The score, the clock and the best score.
    SceneObject* hud = Stretched("Hud", table);
    v.game->mScoreCountText = HudPlate(hud, "Score", "SCORE", -360);
    v.game->mTimerText = HudPlate(hud, "Clock", "TIME", 0);
    v.game->mTimerText->color = kCream;
    v.game->mBestScoreCountText = HudPlate(hud, "Best", "BEST", 360);

    // The empty places under the cards.
    const Vec2 cardSize{cards.cardWidth * kCardScale, cards.cardHeight * kCardScale};
    SceneObject* places = Stretched("Places", table);
    // A reference, so the positions set below land in the board's own layout.
    BoardLayout& l = v.board->layout;
    l.stock = {Column(0), kRowY};
    // The waste fans to the right from column 1, at x = -304, -262 and -220. Column 2 holds no
    // place of its own, which leaves room for the fan before the first foundation at 0.
    for (int i = 0; i < 3; ++i) l.waste[i] = {Column(1) + 42.0f * static_cast<float>(i), kRowY};
    SceneObject* stockPlace = EmptyPlace(places, "StockPlace", l.stock, cardSize);
    SceneObject* ring = Child("Ring", stockPlace, {0, 0}, {90, 90});
    AddImage(ring, ui.ring)->color = Color{1, 1, 1, 0.35f};
    for (int f = 0; f < kFoundationCount; ++f) {
        // Foundations start at column 3, so foundation 0 stands above pile 3 and the last of the
        // four above pile 6.
        l.slots[f] = {Column(3 + f), kRowY};
        SceneObject* slot = EmptyPlace(places, engine::Cat("Foundation", f), l.slots[f], cardSize);
        // The faint letter belongs to the place, below the card layer, so the first card laid here
        // covers it.
        Label(slot, "Ace", "A", {0, 0}, {100, 100}, 72, Color{1, 1, 1, 0.3f})->outlineWidth = 0;
        v.board->mSlotObjects[f] = slot;
    }
    for (int p = 0; p < kPileCount; ++p) {
        l.piles[p] = {Column(p), kPileY};
        v.board->mPileBases[p] = EmptyPlace(places, engine::Cat("Pile", p), l.piles[p], cardSize);
    }
    // Face-down cards take about half the step of face-up ones, whose rank and suit have to stay
    // readable in a long pile.
    l.faceDownGap = 30;
    l.faceUpGap = 58;
    // The top edge of the bottom buttons is at -800 + 60 = -740, so this limit keeps 100 units
    // clear above them.
    l.lowestY = -640;
    // The pile area begins 4 units under the lower edge of the top row's cards.
    l.pileAreaTop = kRowY - cardSize.y / 2 - 4;
    l.slotReach = 120;

    // The cards, with the kit; the deck lies on the stock.
    SceneObject* cardLayer = Stretched("Cards", table);
    v.kit = AddDeckCardKit(table, cardLayer, l.stock, cards);
    // This is the same factor that sized the empty places, so a card covers its outline. Changing
    // one without the other would let them drift apart.
    v.kit.builder->cardScale = {kCardScale, kCardScale, 1};
    v.board->kit = v.kit;
    // The board and the input handler share one layer, so that dragged and resting cards are
    // placed in the same coordinates.
    v.board->mCardsLayer = &cardLayer->transform();
    v.input->mCardsLayer = &cardLayer->transform();

    // The stock's tap target lies over the stock's cards.
    SceneObject* stockLayer = Stretched("StockTap", table);
    SceneObject* stockButton = Child("StockButton", stockLayer, l.stock, cardSize);
    // Fully transparent: the image gives the button an area to press while the stock's cards stay
    // visible beneath it.
    AddImage(stockButton, ui.whitePixel, false, true)->color = Color{1, 1, 1, 0};
    v.stockButton = stockButton->AddComponent<engine::Button>();
    // A press effect would have to show on an image that is meant to stay unseen.
    v.stockButton->transition = engine::ButtonTransition::None;
    v.board->mDeckButton = stockButton;
    engine::Handle<BoardManager> bh(v.board);
    OnPress(*v.stockButton, bh, &BoardManager::ShowNewCard);

    // Hints: ghosts and the stock's border, never in the way of a tap.
    SceneObject* hintLayer = Stretched("Hints", table);
    // Alpha is set to 1 because the hints must be seen even though the layer takes no taps.
    ClearGroup(hintLayer)->alpha = 1;
    v.hints->mHintCardsHolder = &hintLayer->transform();
    // Being 20 larger than the card both ways, the border shows 10 units on each side.
    SceneObject* border =
        Child("StockHintBorder", hintLayer, l.stock, {cardSize.x + 20, cardSize.y + 20});
    AddImage(border, art.border);
    v.hints->mDrawPileBorderHolderTrans = &border->transform();
    // The stock hint points at the waste's first position.
    v.hints->mDrawPileBorderTarget = l.waste[0];

    // The bottom bar.
    SceneObject* bar = Stretched("Controls", table);
    engine::Handle<GameManager> gh(v.game);
    engine::Handle<HintManager> hh(v.hints);
    v.newGameButton =
        AddPillButton(bar, "NewGameButton", ui.blueButton, "NEW", {-390, kBarY}, {240, 120});
    OnPress(*v.newGameButton, gh, &GameManager::OnRestartButtonClick);
    v.undoButton =
        AddPillButton(bar, "UndoButton", ui.greenButton, "UNDO", {-130, kBarY}, {240, 120});
    OnPress(*v.undoButton, bh, &BoardManager::RevertMove);
    // A child of the undo button, so it covers the button and moves with it. It starts fully
    // shown, since a fresh deal has no move to take back.
    SceneObject* undoDark = Stretched("Unavailable", &v.undoButton->gameObject());
    AddImage(undoDark, ui.greyButton, true)->color = Color{0.3f, 0.3f, 0.3f, 0.75f};
    auto* undoDarkCg = ClearGroup(undoDark);
    undoDarkCg->alpha = 1;
    v.board->mRevertButtonDarkOverlayCg = undoDarkCg;
    v.board->mUndoButton = v.undoButton;
    v.board->mMoveCountText = Badge(&v.undoButton->gameObject(), "Moves");
    v.hintButton = AddPillButton(bar, "HintButton", ui.redButton, "HINT", {130, kBarY}, {240, 120});
    OnPress(*v.hintButton, hh, &HintManager::OnHintButtonClick);
    v.hints->mHintCountText = Badge(&v.hintButton->gameObject(), "HintCount");
    // The icon sits on the same corner as the hint count badge, {100, 52}, so it starts inactive
    // and should not be shown together with the count.
    SceneObject* adIcon = Child("AdIcon", &v.hintButton->gameObject(), {100, 52}, {64, 64});
    AddImage(adIcon, ui.plusIcon);
    adIcon->SetActive(false);
    v.hints->mHintAdIconGo = adIcon;

    SceneObject* autoHolder = Child("AutoComplete", bar, {390, kBarY}, {240, 120});
    // Made before the button and larger than it, 340 square against 240 by 120, so the light
    // spills out from behind. Glow and button are separate hidden groups, which lets the board
    // fade them independently.
    SceneObject* autoGlow = Child("Glow", autoHolder, {0, 0}, {340, 340});
    AddImage(autoGlow, ui.glow)->color = Color{1, 0.85f, 0.35f, 0.9f};
    v.board->mAutoSortGlowCg = HiddenGroup(autoGlow, false);
    v.autoCompleteButton =
        AddPillButton(autoHolder, "AutoCompleteButton", ui.greenButton, "AUTO", {0, 0}, {240, 120});
    OnPress(*v.autoCompleteButton, bh, &BoardManager::AutoSortCards);
    v.board->mAutoSortButtonCg = HiddenGroup(&v.autoCompleteButton->gameObject());

    // The no-more-moves popup.
    Commons::Panels::BasicPanel* noMoves =
        Commons::BuildBasicPanel(table, "NoMoreMovesPanel", "UNDO", "GIVE UP");
    // The builder's panel is generic, so its texts are replaced here. A panel without a title or
    // description is left as it is.
    if (engine::Text* t = noMoves->mTitleText.get()) t->text = "NO MORE MOVES";
    if (engine::Text* t = noMoves->mDescriptionText.get())
        t->text = "No move left leads anywhere. Undo your last move, or give up and deal again.";
    v.board->mNoMoreMovesPanel = noMoves;

    // Built after the other layers so that its dimming covers the whole table, the no-more-moves
    // popup included.
    BuildEndPanel(v, table);

    // Sounds.
    const Commons::Sounds& sounds = Commons::Sounds::Get();
    v.game->mCardDestinationReachAudioClip.mClip = sounds.cardPlayed.get();
    v.board->mSlotAudioClip.mClip = sounds.coin.get();
    v.board->mSlotAudioClip.mVolume = 0.5f;
    v.input->mErrorAudioClip.mClip = ErrorSound();

    // The wiring.
    v.game->mBoardManager = v.board;
    v.game->mHintManager = v.hints;
    v.game->mInputHandler = v.input;
    // The managers refer to one another in both directions, so these links have to wait until all
    // four exist. Nothing above calls into a manager; it only fills fields and attaches handlers.
    v.board->mGameManager = v.game;
    v.board->mHintManager = v.hints;
    v.board->mInputHandler = v.input;
    v.hints->mBoardManager = v.board;
    v.hints->mGameManager = v.game;
    v.input->mBoardManager = v.board;
    v.input->mGameManager = v.game;
    v.input->mHintManager = v.hints;
    return v;
}

}  // namespace Solitaire
