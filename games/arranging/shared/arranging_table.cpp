/*
 * Builds the card table as a tree of scene objects and returns a view struct of plain pointers to
 * its parts. BuildArrangingTable works from back to front: backdrop, seats, hands, card layer and
 * card kit, then the overlay with captions, labels, controls and the message panel. The places a
 * hand needs later, for its full row, its played groups and the shrinking row, are worked out once
 * here and stored on each PlayerCards. Positions are measured from the table's centre.
 * AddWinParticles stands apart and puts a win effect on a parent the caller chooses.
 */
#include "games/arranging/shared/arranging_table.h"

#include <string>

#include "card_kit/card_art.h"
#include "card_kit/card_template.h"
#include "engine/ui/canvas.h"
#include "shell/art/ui_art.h"
#include "shell/overlay/emoji_manager.h"
#include "shell/table/profile_widgets.h"
#include "shell/table/table_kit.h"
#include "shell/table/table_widgets.h"

namespace Arranging {
namespace {

using namespace Commons::TableKit;

// Height of the human's row in table space. A raised card stands at -385 + 42 = -343, and the
// group labels are placed from that raised height so that they stay above it.
constexpr float kRowY = -385;
constexpr float kRaise = 42;
constexpr float kSeatScale = 0.78f;

// A control with a label and the dark cover shown while it is switched off.
engine::Button* Control(SceneObject* parent, const std::string& name, engine::SpritePtr sprite,
                        const std::string& text, Vec2 pos, Vec2 size, SceneObject** cover,
                        Text** label = nullptr) {
    const Commons::UiArt& ui = Commons::UiArt::Get();
    engine::Button* b = Commons::AddPillButton(parent, name, std::move(sprite), text, pos, size);
    if (label) *label = b->gameObject().GetComponentInChildren<Text>(true);
    // Both out parameters may be null. The play button passes no cover, so nothing is built to
    // darken it.
    if (cover) {
        SceneObject* c = Stretched("DarkOverlay", &b->gameObject());
        AddImage(c, ui.toast, true)->color = engine::Color{0, 0, 0, 0.55f};
        *cover = c;
    }
    return b;
}

}  // namespace

// The top seat stays clear of the advert strip along the top edge.
Vec2 SeatPosition(int seat) {
    // The index is the seat number: 0 bottom left, 1 right, 2 top, 3 left. The mask wraps a number
    // outside 0 to 3 back into the table, so 4 gives seat 0's place instead of reading past the
    // array.
    static const Vec2 kSeat[4] = {{-830, -330}, {830, 90}, {-340, 335}, {-830, 90}};
    return kSeat[seat & 3];
}

// Gives the first card's place, chosen so that the whole group is centred on the seat's spot. For
// seat 0, three cards start at 0 - 65 * 2 / 2 = -65 and lie at -65, 0 and 65, while four start at
// -97.5.
Vec2 PlayedGroupPosition(int seat, int cardCount) {
    static const Vec2 kCentre[4] = {{0, -110}, {430, 70}, {0, 215}, {-430, 70}};
    const Vec2 c = kCentre[seat & 3];
    return {c.x - kPlayedCardStep * static_cast<float>(cardCount - 1) / 2, c.y};
}

// Each burst sits on its own child and is listed in win->bursts, so the returned component can
// reach the parts as one effect. The shared settings are applied first; a case then changes what
// differs through the pointer that burst returns.
WinParticles* AddWinParticles(SceneObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                              WinEffect effect) {
    const Commons::UiArt& ui = Commons::UiArt::Get();
    SceneObject* o = Child(name, parent, pos, size);
    auto* win = o->AddComponent<WinParticles>();
    const std::vector<engine::Color> gold{
        engine::Color::Bytes(255, 215, 90), engine::Color::Bytes(255, 240, 170),
        engine::Color::Bytes(255, 255, 255), engine::Color::Bytes(255, 180, 60)};
    // One burst of the effect on a child of its own, filling the effect's rectangle.
    auto burst = [&](const std::string& part, engine::SpritePtr sprite, int count, Vec2 speed,
                     Vec2 lifetime, Vec2 pieceSize) {
        SceneObject* b = Stretched(part, o);
        auto* p = b->AddComponent<engine::ParticleBurst>();
        p->sprite = std::move(sprite);
        p->count = count;
        p->speed = speed;
        p->lifetime = lifetime;
        p->pieceSize = pieceSize;
        // The confetti keeps the burst's own many colours.
        if (part != "Confetti") p->palette = gold;
        // Out to every side, slowing fast, falling a little.
        p->spread = 180;
        p->drag = 2.6f;
        p->gravity = 260;
        p->fadeOut = 0.4f;
        win->bursts.emplace_back(p);
        return p;
    };
    // There is no default, so an effect added to the enum without a case here would give a
    // component with no bursts.
    switch (effect) {
        case WinEffect::Hand:
            burst("Sparks", ui.softCircle, 44, {280, 700}, {0.6f, 1.1f}, {18, 18});
            burst("Stars", ui.star, 12, {180, 460}, {0.9f, 1.4f}, {40, 40})->spin = {-200, 200};
            break;
        case WinEffect::LastHand:
            burst("Sparks", ui.softCircle, 64, {340, 880}, {0.7f, 1.3f}, {20, 20});
            burst("Stars", ui.star, 18, {220, 600}, {1.0f, 1.6f}, {46, 46})->spin = {-240, 240};
            break;
        case WinEffect::Score:
            burst("Sparks", ui.softCircle, 22, {140, 380}, {0.5f, 0.9f}, {13, 13});
            break;
        case WinEffect::Match: {
            // The confetti replaces the shared settings after burst has applied them: a spread of
            // 40 instead of 180, half the drag and five times the gravity (1300 against 260), so
            // it is thrown more narrowly and falls harder.
            engine::ParticleBurst* c =
                burst("Confetti", ui.confetti, 90, {700, 1300}, {1.4f, 2.2f}, {22, 12});
            c->spread = 40;
            c->drag = 1.3f;
            c->gravity = 1300;
            burst("Stars", ui.star, 14, {300, 700}, {1.0f, 1.6f}, {40, 40})->spin = {-240, 240};
            break;
        }
    }
    return win;
}

ArrangingTableView BuildArrangingTable(SceneObject* root, Game game) {
    ArrangingTableView v;
    v.game = game;
    v.root = root;
    const Commons::UiArt& ui = Commons::UiArt::Get();
    const Commons::CardArt& cards = Commons::CardArt::Get();
    const int n = HandSize(game);

    SceneObject* table = BuildTableBackdrop(root, engine::kLandscapeCanvas);
    v.table = table;
    // A faint ring marks where the groups are laid down.
    AddImage(Child("BoardRing", table, {0, 70}, {760, 500}), ui.ring)->color =
        engine::Color{1, 1, 1, 0.06f};
    v.components = Child("Components", table, {0, 0}, {0, 0});

    SceneObject* seats = Stretched("Seats", table);
    SceneObject* hands = Stretched("Hands", table);
    SceneObject* cardLayer = Stretched("Cards", table);
    // Has to be set before AddCardKit below, which is given the dereferenced pointer.
    v.cardsLayer = &cardLayer->transform();
    SceneObject* deckAnchor = Child("DeckAnchor", cardLayer, {0, 60}, {0, 0});
    SceneObject* kitHost = Child("CardKit", table, {0, 0}, {0, 0});
    const Commons::CardKit kit =
        Commons::AddCardKit(*kitHost, *v.cardsLayer, deckAnchor->transform(), cards);
    v.cardsHelper = kit.helper;
    v.cardBuilder = kit.builder;
    v.cardsAnimation = kit.animation;
    v.cardsAnimation->shuffleCardsScale = {0.7f, 0.7f, 1};
    v.cardsAnimation->cardYGap = 1;

    // Made after the card layer, so it comes later among the table's children and its contents lie
    // above the cards.
    v.overlay = Stretched("Overlay", table);
    v.deck = v.components->AddComponent<Deck>();
    v.pool = v.components->AddComponent<PlayerPool>();
    v.captions = v.components->AddComponent<ShowWinningComboNameInUi>();
    auto* emojis = v.components->AddComponent<Commons::Utilities::GameEmojisData>();

    // The human's row: groups apart, the last four of Hazari together.
    float rowWidth = 0;
    const float inGroup = game == Game::Hazari ? 80 : 96;
    const float betweenSets = game == Game::Hazari ? 150 : 175;
    // Adds the n - 1 steps between neighbours. A wide step follows each third card, except just
    // before the very last card, which keeps a closing group of four together. With 13 cards in
    // Hazari that is 9 * 80 + 3 * 150 = 1170, so the first card sits at -585; with 9 cards in the
    // other game it is 6 * 96 + 2 * 175 = 926, so -463.
    for (int i = 0; i + 1 < n; ++i) {
        rowWidth += ((i + 1) % 3 == 0 && i != n - 2) ? betweenSets : inGroup;
    }
    const float firstX = -rowWidth / 2;

    for (int s = 0; s < 4; ++s) {
        ArrangingSeatView& seat = v.seats[static_cast<std::size_t>(s)];
        const Vec2 at = SeatPosition(s);
        seat.root = Child("Seat" + std::to_string(s), seats, at, {240, 270});
        seat.profile = Commons::BuildSeatWidget(
            seat.root, s, s == 0 ? Commons::ProfileType::Client : Commons::ProfileType::Bot);
        seat.profile->transform().localScale = {kSeatScale, kSeatScale, 1};
        Commons::BuildCardGameTurnIndication(&seat.profile->gameObject(), seat.profile,
                                             Commons::kSeatAvatarDiameter);
        seat.infoAnchor = Child("Info", seat.root, {0, -130}, {230, 44});
        SceneObject* emoji = Child("EmojiAnchor", seat.root, {0, 40}, {10, 10});
        seat.emojiAnchor = &emoji->transform();
        // Filled in seat order, so the list index is the seat number; the player pool and the two
        // caption lists below rely on the same order.
        emojis->mPlayerIEmojiHolderTrans.emplace_back(seat.emojiAnchor);

        // The hand object sits at the table's centre, so its space is the table's.
        SceneObject* handObject = Child("PlayerCards" + std::to_string(s), hands, {0, 0}, {0, 0});
        auto* hand = handObject->AddComponent<PlayerCards>();
        hand->game = game;
        hand->isHuman = s == 0;
        hand->initialCardPos = at;
        const Vec2 three = PlayedGroupPosition(s, 3), four = PlayedGroupPosition(s, 4);
        // Index 0 is the start of a three-card group and index 1 that of a four-card group.
        // LayDownGroup picks by these indexes, so their order must hold.
        hand->cardPlayingPos = {three, four};
        hand->firstCardPosition = {firstX, kRowY};
        hand->_cardsIntialPositionY = kRowY;
        hand->_cardsYPositionInGroup = kRowY + kRaise;
        hand->differenceBetweenTwoCards = inGroup;
        hand->differenceBetweenTwoCardSets = betweenSets;
        // After hand r the remaining cards stay centred.
        for (int r = 0; r < GroupCount(game) - 1; ++r) {
            // Entry r is the first card's x once hand r has left, with the same narrow and wide
            // steps as the full row. With 13 cards in Hazari, r = 0 leaves 10: 7 * 80 + 2 * 150 =
            // 860, so -430; r = 2 leaves 4 that stay together: 3 * 80 = 240, so -120. The last
            // hand gets no entry, as nothing remains after it.
            const int left = n - 3 * (r + 1);
            float width = 0;
            for (int j = 0; j + 1 < left; ++j) {
                width += ((j + 1) % 3 != 0 || left == j + 2) ? inGroup : betweenSets;
            }
            hand->cardXPositionInPlayMode.push_back(-width / 2);
        }
        seat.takePos = at;
        seat.hand = hand;
        v.pool->allPlayers.emplace_back(hand);

        // The caption over the top seat's played group; the others' go under theirs (the
        // human's between the group and the hand), clear of the top seat's score line.
        const Vec2 groupAt = PlayedGroupPosition(s, 3);
        // groupAt is the first of three cards, so one step to the right is the middle card and the
        // caption is centred on the group.
        const Vec2 captionAt{groupAt.x + kPlayedCardStep,
                             groupAt.y + (s == 0 ? -150.0f : s == 2 ? 120.0f : -130.0f)};
        SceneObject* caption =
            Child("Caption" + std::to_string(s), v.overlay, captionAt, {360, 60});
        AddImage(caption, ui.toast, true);
        seat.captionGroup = caption->AddComponent<CanvasGroup>();
        // Starts transparent, letting touches through, so a caption over the table does not take a
        // tap meant for what lies under it.
        seat.captionGroup->alpha = 0;
        seat.captionGroup->blocksRaycasts = false;
        seat.captionText = TableLabel(caption, "Text", "", {0, 0}, {330, 46}, 34, kGold);
        caption->SetActive(false);
        v.captions->comboNameCanvasGroups.emplace_back(seat.captionGroup);
        v.captions->comboNameTexts.emplace_back(seat.captionText);
    }

    // The labels over the human's groups.
    PlayerCards* human = v.seats[0].hand;
    SceneObject* combo = Child("Combo", v.overlay, {0, 0}, {0, 0});
    for (int k = 0; k < GroupCount(game); ++k) {
        const int start = 3 * k, size = GroupSize(game, k);
        // Walks the row with the same step rule as the width sum above to find the x of the
        // group's first and last card; if the two rules differed, the labels would drift off the
        // cards. In the 13-card row the second group holds cards 3 to 5, from -275 to -115, so its
        // label is centred at -195.
        float x0 = firstX, x1 = firstX;
        float x = firstX;
        for (int i = 0; i < n; ++i) {
            if (i == start) x0 = x;
            if (i == start + size - 1) x1 = x;
            x += ((i + 1) % 3 == 0 && i != n - 2) ? betweenSets : inGroup;
        }
        // The distance between the outer cards plus one card width spans the group from edge to
        // edge; taking off 10 leaves a gap between neighbouring labels.
        SceneObject* tag = Child("ComboName" + std::to_string(k), combo,
                                 {(x0 + x1) / 2, kRowY + cards.cardHeight / 2 + kRaise + 34},
                                 {x1 - x0 + cards.cardWidth - 10, 44});
        AddImage(tag, ui.toast, true)->color = engine::Color{0, 0, 0, 0.55f};
        Text* t = TableLabel(tag, "Text", "", {0, 0}, {x1 - x0 + cards.cardWidth - 30, 36}, 28,
                             engine::Color::White());
        human->comboNames.emplace_back(t);
    }
    combo->SetActive(false);
    human->combo = combo;

    // The arranging controls, right of the row.
    SceneObject* controls = Child("Controls", v.overlay, {820, -300}, {240, 400});
    auto* inputs = v.components->AddComponent<UserInputs>();
    inputs->game = game;
    inputs->player = human;
    human->userInputs = inputs;
    SceneObject* buttons = Child("Buttons", controls, {0, -80}, {240, 300});
    // One variable serves three buttons in turn. Each Control call overwrites it, so it has to be
    // stored in its field before the next call.
    SceneObject* cover = nullptr;
    Text* sortLabel = nullptr;
    inputs->sortButton = Control(buttons, "SortButton", ui.blueButton, "VALUE SORT", {0, 80},
                                 {270, 76}, &cover, &sortLabel);
    inputs->sortButtonDarkOverlayGo = cover;
    inputs->sortButtonText = sortLabel;
    inputs->groupButton =
        Control(buttons, "GroupButton", ui.blueButton, "GROUP", {0, -10}, {270, 76}, &cover);
    inputs->groupButtonDarkOverlayGo = cover;
    inputs->undoButton =
        Control(buttons, "UndoButton", ui.blueButton, "UNDO", {0, -100}, {270, 76}, &cover);
    inputs->undoButtonDarkOverlayGo = cover;
    // The arranging buttons and the play button hang from separate holders, both hidden at first,
    // so one can be shown without the other.
    buttons->SetActive(false);
    inputs->buttonsHolder = buttons;
    SceneObject* playHolder = Child("PlayButtonHolder", controls, {0, 150}, {240, 100});
    inputs->playButton =
        Control(playHolder, "PlayButton", ui.greenButton, "PLAY", {0, 0}, {230, 96}, nullptr);
    SceneObject* shine = Child("Shine", &inputs->playButton->gameObject(), {-90, 0}, {20, 54});
    AddImage(shine, ui.whitePixel)->color = engine::Color{1, 1, 1, 0.25f};
    shine->transform().localEulerAngles = {0, 0, -20};
    inputs->playButtonShineTrans = &shine->transform();
    // The shine is a child of the button, so both ends are in the button's own space: 90 to either
    // side of its centre, within the half width of 115.
    inputs->initPlayButtonShinePos = {-90, 0};
    inputs->targetPlayButtonPos = {90, 0};
    playHolder->SetActive(false);
    inputs->playButtonHolder = playHolder;
    // Autoplay can call the sort, group and play handlers directly, so work that belongs to a
    // press goes in the handlers and not in these lambdas.
    inputs->sortButton->onClick.AddListener([inputs] { inputs->OnSortButtonClicked(); });
    inputs->groupButton->onClick.AddListener([inputs] { inputs->OnGroupButtonClicked(); });
    inputs->undoButton->onClick.AddListener([inputs] { inputs->OnUndoButtonClick(); });
    inputs->playButton->onClick.AddListener([inputs] { inputs->OnReadyButtonClicked(); });
    v.userInputs = inputs;
    // DealCards reaches this through CardStartAnim::instance and not through the view.
    v.cardStartAnim = v.components->AddComponent<CardStartAnim>();

    // Messages in the middle of the table.
    SceneObject* message = Child("Message", v.overlay, {0, 60}, {760, 120});
    AddImage(message, ui.toast, true);
    v.messageText = TableLabel(message, "Text", "", {0, 0}, {700, 80}, 54, engine::Color::White());
    message->SetActive(false);
    v.messagePanel = message;
    return v;
}

}  // namespace Arranging
