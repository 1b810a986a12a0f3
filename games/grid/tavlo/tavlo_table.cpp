/*
 * Builds the whole Tavlo table as scene objects and wires its components to each other.
 * BuildTavloTable adds the managers first, so that the helpers for the board, the hint button and
 * the end panel can fill in the managers' fields while they make the views; seats and managers are
 * linked last. Siblings made later are drawn over earlier ones, so the order of the calls is also
 * the order of the layers. In the per-seat arrays index 0 is the human and 1 the bot.
 */
#include "games/grid/tavlo/tavlo_table.h"

#include <string>

#include "card_kit/card_art.h"
#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/physics2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "games/grid/tavlo/ai.h"
#include "games/grid/tavlo/game_end_manager.h"
#include "games/grid/tavlo/game_manager.h"
#include "games/grid/tavlo/grid_manager.h"
#include "games/grid/tavlo/hint_manager.h"
#include "games/grid/tavlo/player.h"
#include "games/grid/tavlo/tavlo_art.h"
#include "games/grid/tavlo/ui_manager.h"
#include "shell/art/result_art.h"
#include "shell/art/table_art.h"
#include "shell/art/ui_art.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/overlay/glow_rotation_manager.h"
#include "shell/services/audio_clips_holder.h"
#include "shell/table/card_game_profile_setter.h"
#include "shell/table/profile_widgets.h"
#include "shell/table/table_card_layer.h"
#include "shell/table/table_kit.h"
#include "shell/table/table_seating.h"
#include "shell/table/table_widgets.h"

namespace Tavlo {
namespace {

using namespace Commons::TableKit;

const LabelMaker Label;
const Color kBadge{0.07f, 0.09f, 0.13f, 0.85f};

// Places on the 1080 x 1920 portrait table, from its centre.
const Vec2 kSeatPos[kSeatCount] = {{-420, -715}, {-420, 700}};
const Vec2 kScorePos[kSeatCount] = {{-420, -525}, {-245, 700}};
// The human's slots are 190 apart at full size and the bot's 90 apart at 0.55, so spacing and
// kHandScale have to be changed together. Each row must ascend, because HandDimmer takes its first
// and last entries as the hand's ends.
const float kHandX[kSeatCount][kHandSize] = {{-180, 10, 200, 390}, {-90, 0, 90, 180}};
const float kHandY[kSeatCount] = {-715, 700};
const float kHandScale[kSeatCount] = {1.0f, 0.55f};
constexpr float kSeatScale = 0.7f;
const Vec2 kBoardPos{0, 70};
// The board is laid out at kBoardSize and then shrunk by this, so it covers about 894 x 1015 of
// the table.
constexpr float kBoardScale = 0.86f;
const Vec2 kBoardSize{1040, 1180};

// A dark pill with a caption over its value.
Text* Badge(SceneObject* parent, const std::string& name, const std::string& caption, Vec2 pos,
            Vec2 size) {
    // All measures follow from size: at 170 x 86 the value gets a box 43 high with a font of about
    // 36, the caption one about 29 high with a font of about 21. The text returned is the value,
    // which the caller keeps for score updates.
    SceneObject* o = Child(name, parent, pos, size);
    AddImage(o, TavloArt::Get().pill, true)->color = kBadge;
    Label(o, "Caption", caption, {0, size.y * 0.22f}, {size.x - 24, size.y * 0.34f}, size.y * 0.24f,
          Color{1, 1, 1, 0.75f});
    return Label(o, "Value", "0", {0, -size.y * 0.15f}, {size.x - 24, size.y * 0.5f},
                 size.y * 0.42f, kGold);
}

// The dimming over a hand while it is not the seat's turn, hidden until the seat asks for it.
CanvasGroup* HandDimmer(SceneObject* layer, int seat) {
    const float s = kHandScale[seat];
    const Commons::CardArt& cards = Commons::CardArt::Get();
    // The plate reaches from the outer edge of the first card to that of the last, plus 8 on each
    // side. For the human the centre is (-180 + 390) / 2 = 105 and the width is 570 + one card +
    // 16.
    const float left = kHandX[seat][0], right = kHandX[seat][kHandSize - 1];
    SceneObject* o = Child("HandDimmer", layer, {(left + right) / 2, kHandY[seat]},
                           {right - left + cards.cardWidth * s + 16, cards.cardHeight * s + 16});
    AddImage(o, TavloArt::Get().pill, true)->color = Color{0, 0, 0, 0.8f};
    auto* cg = o->AddComponent<CanvasGroup>();
    cg->alpha = 0;
    // The group lies over the hand even at alpha 0, so it must let presses through to the cards.
    cg->blocksRaycasts = false;
    cg->interactable = false;
    return cg;
}

void BuildBoard(TavloTable& v, SceneObject* table, GridManager* grid, UIManager* uim) {
    const Commons::CardArt& cards = Commons::CardArt::Get();
    SceneObject* area = Child("BoardArea", table, kBoardPos, kBoardSize);
    area->transform().localScale = {kBoardScale, kBoardScale, 1};
    SceneObject* plate = Stretched("BoardPlate", area);
    AddImage(plate, TavloArt::Get().pill, true)->color = Color{0, 0, 0, 0.18f};
    SceneObject* holder = Child("Slots", area, {0, 0}, kBoardSize);
    // The slot template: a card-sized outline with the trigger box a dragged card touches.
    SceneObject* templ = Child("SlotTemplate", area, {0, 0}, {cards.cardWidth, cards.cardHeight});
    Image* image = AddImage(templ, TavloArt::Get().slot, true);
    image->color = Color{1, 1, 1, 0.35f};
    image->raycastTarget = false;
    // The tag and the trigger box sit on the template so that a copy of it carries both. The
    // template itself stays inactive and outside Slots, so it is not mistaken for a place on the
    // board.
    templ->tag = kEmptySlotTag;
    templ->AddComponent<engine::BoxTrigger2D>();
    templ->SetActive(false);
    grid->cardSpacesHolderTrans = &holder->transform();
    grid->emptyCardSpaceTransPr = &templ->transform();

    // The layer the matched cards are lifted into, dimming the board under them, and the fill
    // bars over it.
    SceneObject* lift = Stretched("MatchLift", area);
    AddImage(Stretched("Dim", lift), Commons::UiArt::Get().whitePixel)->color =
        Color{0, 0, 0, 0.45f};
    uim->cardMatchAnimHolder = &Stretched("Cards", lift)->transform();
    // The group sits on the parent of Cards and Dim, so one fade covers the lifted cards and the
    // dimming together, while cards are moved into Cards alone.
    uim->cardMatchAnimHolderCanvasGroup = HiddenGroup(lift, false);
    SceneObject* bars = Stretched("MatchSliders", area);
    // The template for one bar, as large as a card, which MakeSliders later clones into
    // MatchSliders. Its fill and rim take no raycasts, so a bar lying over a card does not catch
    // presses.
    SceneObject* barTempl = Child("MatchSlider", area, {0, 0}, {cards.cardWidth, cards.cardHeight});
    auto* slider = barTempl->AddComponent<engine::Slider>();
    slider->interactable = false;
    SceneObject* fillArea = Stretched("FillArea", barTempl);
    SceneObject* fill = Stretched("Fill", fillArea);
    Image* fillImage = AddImage(fill, Commons::UiArt::Get().whitePixel);
    fillImage->color = Color{1.0f, 0.84f, 0.32f, 0.45f};
    fillImage->raycastTarget = false;
    slider->fillRect = &fill->transform();
    Image* rim = AddImage(Stretched("Rim", barTempl), TavloArt::Get().slot, true);
    rim->color = kGold;
    rim->raycastTarget = false;
    barTempl->SetActive(false);
    uim->matchSliderPr = slider;
    uim->matchSliderHolder = &bars->transform();
    (void)v;
}

void BuildEndPanel(TavloTable& v, SceneObject* table, GameEndManager* end) {
    const Commons::UiArt& ui = Commons::UiArt::Get();
    const Commons::ResultArt& result = Commons::ResultArt::Get();
    SceneObject* overlay = Stretched("EndOverlay", table);
    AddImage(overlay, ui.whitePixel, false, true)->color = Color{0, 0, 0, 0.7f};
    end->darkOverlayImage = HiddenGroup(overlay);

    SceneObject* panel = Child("Scoreboard", table, {0, -20}, {880, 880});
    AddImage(panel, result.boardPanel, true, true);
    // The glow turns behind the crown above the panel.
    SceneObject* glow = Child("Glow", panel, {0, 460}, {620, 620});
    auto* rays = glow->AddComponent<Commons::GlowRotationManager>();
    SceneObject* ray1 = Child("Glow1", glow, {0, 0}, {620, 620});
    SceneObject* ray2 = Child("Glow2", glow, {0, 0}, {530, 530});
    rays->mGlow1Trans = &ray1->transform();
    rays->mGlow2Trans = &ray2->transform();
    rays->mGlow1Image = AddImage(ray1, result.glowRays);
    rays->mGlow2Image = AddImage(ray2, result.glowRays);
    rays->mGlow2Image->color.a = 0.7f;
    glow->SetActive(false);
    end->mGlowRotationManager = rays;
    SceneObject* crown = Child("Crown", panel, {0, 480}, {240, 180});
    end->crownImage = AddImage(crown, result.goldCrown);
    end->crownTrans = &crown->transform();
    end->loseCrownSprite = result.grayCrown;
    end->goldenPlayerScoreHolderSprite = result.clientRow;
    Text* winner = Label(panel, "WinnerText", "", {0, 305}, {760, 110}, 84, kGold);
    Outline(winner, 4);
    end->mWinnerText = winner;
    for (int i = 0; i < 2; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // Row i lies at y 125 - 230i, so at 125 and -105, and its rank label i + 1 is fixed.
        // Image, profile and score go into entry i of the manager's arrays, so the three entries
        // with one index belong to the same row.
        SceneObject* row = Child(engine::Cat("Row", i), panel, {0, 125 - 230.0f * i}, {780, 200});
        end->playerIScoreHolderImage[at] = AddImage(row, result.normalRow, true);
        Label(row, "Rank", engine::Cat(i + 1, "."), {-330, 0}, {80, 80}, 56, kCream);
        SceneObject* seat = Child("Seat", row, {-170, 10}, {240, 270});
        Commons::PlayerProfile* p = Commons::BuildSeatWidget(
            seat, i, i == 0 ? Commons::ProfileType::Client : Commons::ProfileType::Bot);
        p->mIsSettingOwnProfile = false;
        p->transform().localScale = {0.62f, 0.62f, 1};
        end->ScoreboardPlayerProfiles[at] = p;
        Text* score = Label(row, "Score", "0", {200, 0}, {300, 100}, 72, kGold);
        Outline(score, 3);
        end->playerIScoreCountTexts[at] = score;
    }
    v.homeButton =
        AddPillButton(panel, "HomeButton", ui.blueButton, "HOME", {-200, -320}, {340, 120});
    v.playAgainButton = AddPillButton(panel, "PlayAgainButton", ui.greenButton, "PLAY AGAIN",
                                      {200, -320}, {340, 120});
    engine::Handle<GameEndManager> eh(end);
    OnPress(*v.homeButton, eh, &GameEndManager::OnHomeButtonClick);
    OnPress(*v.playAgainButton, eh, &GameEndManager::OnPlayAgainButtonClick);
    end->scoreboardHolderTrans = &panel->transform();
    panel->SetActive(false);
}

void BuildHintButton(TavloTable& v, SceneObject* controls, HintManager* hints) {
    const Commons::UiArt& ui = Commons::UiArt::Get();
    SceneObject* holder = Child("Hint", controls, {400, -525}, {200, 84});
    SceneObject* light = Child("HintGlow", holder, {0, 0}, {300, 300});
    Image* lightImage = AddImage(light, Commons::TableArt::Get().turnGlow);
    lightImage->color = Color{1, 0.86f, 0.4f, 0.9f};
    lightImage->raycastTarget = false;
    // At scale zero the glow cannot be seen until something scales it up. It is made before the
    // button and so lies behind it.
    light->transform().localScale = {0, 0, 0};
    v.hintButton = AddPillButton(holder, "HintButton", ui.greenButton, "HINT", {0, 0}, {200, 84});
    SceneObject* count = Child("Count", holder, {100, 36}, {56, 56});
    Image* disc = AddImage(count, ui.softCircle);
    disc->color = Color::Bytes(210, 40, 40);
    disc->raycastTarget = false;
    hints->remainingHintCountText = Label(count, "Text", "10", {0, 0}, {50, 44}, 32, kCream);
    // The AD disc shares the place (100, 36) with the count disc, so only one of them should be
    // active at a time; the count is the one shown at the start.
    SceneObject* ad = Child("AdIcon", holder, {100, 36}, {60, 60});
    Image* adDisc = AddImage(ad, ui.softCircle);
    adDisc->color = Color::Bytes(240, 170, 30);
    adDisc->raycastTarget = false;
    Label(ad, "Text", "AD", {0, 0}, {52, 40}, 26, kInk);
    ad->SetActive(false);
    // The manager gets the holder, so moving or scaling it takes the button, the glow and both
    // discs along.
    hints->hintButtonTrans = &holder->transform();
    hints->hintButtonLightTrans = &light->transform();
    hints->hintAdIconGo = ad;
    engine::Handle<HintManager> hh(hints);
    v.hintButton->onClick.AddListener([hh] {
        // A press that comes after the manager is gone finds an empty handle and does nothing.
        if (hh) hh->OnHintButtonClick(false);
    });
}

}  // namespace

TavloTable BuildTavloTable(SceneObject* root) {
    TavloTable v;
    v.root = root;
    const Commons::CardArt& cards = Commons::CardArt::Get();
    const auto [table, managers] = BuildTableFrame(root, engine::kPortraitCanvas);
    auto* game = managers->AddComponent<GameManager>();
    auto* grid = managers->AddComponent<GridManager>();
    auto* uim = managers->AddComponent<UIManager>();
    auto* end = managers->AddComponent<GameEndManager>();
    auto* hints = managers->AddComponent<HintManager>();
    v.game = game;
    v.grid = grid;
    v.ui = uim;
    v.end = end;
    v.hints = hints;

    // The seats: widget and score; the bot's along the top, the human's at the bottom.
    const Commons::TableSeating seating = Commons::AddTableSeating(table, managers);
    SceneObject* seatsLayer = seating.layer;
    std::array<Text*, kSeatCount> scores{};
    std::array<SceneObject*, kSeatCount> seatRoots{};
    for (int s = 0; s < kSeatCount; ++s) {
        const auto at = static_cast<std::size_t>(s);
        const Commons::TableSeating::Placed placed = seating.Place(s, kSeatPos[at], kSeatScale);
        // The roots are kept because Player and AI are added to them further down, once the layers
        // and panels exist.
        seatRoots[at] = placed.root;
        v.profiles[at] = placed.profile;
        scores[at] = Badge(seatsLayer, engine::Cat("Score", s), "SCORE", kScorePos[at], {170, 86});
    }
    Plate round = TextPlate(seatsLayer, "RoundCount", "ROUND: 1", {395, 700}, {230, 80}, 38, kGold);
    game->roundCountTrans = &round.root->transform();
    game->roundCountText = round.text;

    BuildBoard(v, table, grid, uim);

    // The hands, the bot's first; then the card kit's layer, where the deck waits unseen.
    std::array<SceneObject*, kSeatCount> handLayers{};
    // The layers are made in the order bot's hand, cards, human's hand, so a card on the kit's
    // layer passes over the bot's hand layer and under the human's.
    handLayers[1] = Stretched("BotHand", table);
    SceneObject* cardLayer = Stretched("Cards", table);
    handLayers[0] = Stretched("Hand", table);
    v.kit = AddDeckCardKit(table, cardLayer, {0, 0}, cards);
    game->cardsHelper = v.kit.helper;
    grid->cardsAnimation = v.kit.animation;

    // The match line between the board and the human's hand.
    Plate match = TextPlate(table, "MatchText", "", {0, -518}, {600, 84}, 46, kGold);
    // UIManager switches plate and text together, so the line stays hidden until a match is shown.
    uim->matchText = match.text;
    uim->matchTextHolder = match.root;
    match.root->SetActive(false);

    // The controls, under the hint's demo card as it flies past them.
    SceneObject* controls = Stretched("Controls", table);
    BuildHintButton(v, controls, hints);

    // The hint's demo over everything on the table but the panels; it never takes a press.
    SceneObject* hintLayer = Stretched("HintLayer", table);
    auto* hintCg = hintLayer->AddComponent<CanvasGroup>();
    hintCg->blocksRaycasts = false;
    hintCg->interactable = false;
    SceneObject* cursor = Child("HintPointer", hintLayer, {0, 0}, {110, 110});
    // The pivot puts the arrow's tip on the transform's position: the tip is drawn at (10, 86) in
    // a picture of 96 x 96, which is about 0.104 and 0.896 of it. A change to the drawing's tip
    // needs a change here.
    cursor->transform().pivot = {0.1f, 0.9f};
    Image* cursorImage = AddImage(cursor, TavloArt::Get().pointer);
    cursorImage->raycastTarget = false;
    cursor->SetActive(false);
    hints->hintCardsParent = &hintLayer->transform();
    hints->cursorTrans = &cursor->transform();
    // Taken from the same array as the hand slots, so a change to the human's hand scale reaches
    // the hint too.
    hints->playerCardScale = {kHandScale[0], kHandScale[0], 1};

    // Made after the hint layer, so the overlay and the scoreboard cover the demo, the controls
    // and both hands.
    BuildEndPanel(v, table, end);

    // The seats' components and their hand slots.
    auto* human = seatRoots[0]->AddComponent<Player>();
    auto* bot = seatRoots[1]->AddComponent<AI>();
    v.human = human;
    v.bot = bot;
    const std::array<PlayerAndAi*, kSeatCount> seats{human, bot};
    for (int s = 0; s < kSeatCount; ++s) {
        const auto at = static_cast<std::size_t>(s);
        PlayerAndAi* seat = seats[at];
        for (int i = 0; i < kHandSize; ++i) {
            SceneObject* slot = Child(engine::Cat("HandSlot", i), handLayers[at],
                                      {kHandX[at][static_cast<std::size_t>(i)], kHandY[at]},
                                      {cards.cardWidth, cards.cardHeight});
            slot->transform().localScale = {kHandScale[at], kHandScale[at], 1};
            // Slots are added in the order of kHandX, so entry i of cardSlotTransforms is the i-th
            // place from the left; for the human entry 0 lies at -180 and entry 3 at 390.
            seat->cardSlotTransforms.emplace_back(&slot->transform());
        }
        // Made after the slots of the same layer, so that it lies over them.
        seat->cardsDarkOverlayImage = HandDimmer(handLayers[at], s);
        seat->playerIndex = s;
        seat->gameManager = game;
        seat->gridManager = grid;
        seat->cardsAnimation = v.kit.animation;
        seat->mPlayerProfile = v.profiles[at];
        seat->scoreCountText = scores[at];
        // Seats are pushed in the order 0, 1, so a seat's place in playerScripts matches its
        // playerIndex.
        game->playerScripts.push_back(seat);
        end->playerProfiles[at] = v.profiles[at];
    }
    human->hintManager = hints;
    hints->gridManager = grid;
    hints->player = human;
    game->gridManager = grid;
    game->gameEndManager = end;
    grid->gameManager = game;
    grid->uiManager = uim;
    uim->gridManager = grid;
    // This needs the template and the holder from BuildBoard and the grid link set just above.
    // Without gridManager the bars would take the fallback scale of 1.05 instead of the grid's
    // slotScale.
    uim->MakeSliders();
    if (const Commons::AudioClipsHolder* clips = Commons::AudioClipsHolder::Instance.get())
        uim->mScorePosAudioClip = clips->mCoinGiveAudioClip;
    return v;
}

}  // namespace Tavlo
