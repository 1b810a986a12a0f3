/*
 * Joins the table's view to the game's flow and draws the round record on it. LinkTable has to
 * come first: it copies the view's references into the game manager's table links, gives the
 * view's controllers their managers, binds the buttons and fills the map of card visuals that the
 * laying functions look up. The laying and showing functions then read the current record each
 * time, so they can be called again after a change. While a saved match is being resumed they
 * place things at once instead of animating.
 */
#include "games/trick/twenty_nine/table_links.h"

#include <cmath>

#include "engine/log.h"
#include "engine/tweens.h"
#include "engine/ui/button.h"
#include "games/trick/twenty_nine/bid_system_manager.h"
#include "games/trick/twenty_nine/bid_ui_controller.h"
#include "games/trick/twenty_nine/deck_manager.h"
#include "games/trick/twenty_nine/emoji_animation_manager.h"
#include "games/trick/twenty_nine/game_animations.h"
#include "games/trick/twenty_nine/game_end_manager.h"
#include "games/trick/twenty_nine/game_manager.h"
#include "games/trick/twenty_nine/last_hand_manager.h"
#include "games/trick/twenty_nine/marriage_icon_manager.h"
#include "games/trick/twenty_nine/player.h"
#include "games/trick/twenty_nine/resume_gameplay_manager.h"
#include "games/trick/twenty_nine/round_manager.h"
#include "games/trick/twenty_nine/rules/deck.h"
#include "games/trick/twenty_nine/rules/twenty_nine_utility.h"
#include "games/trick/twenty_nine/score_cards_controller.h"
#include "games/trick/twenty_nine/table_view.h"
#include "games/trick/twenty_nine/team_points_ui_manager.h"
#include "games/trick/twenty_nine/trump_manager.h"
#include "games/trick/twenty_nine/twenty_nine_audio_clips.h"
#include "games/trick/twenty_nine/ui_manager.h"
#include "shell/services/audio_manager.h"

namespace TwentyNine {
namespace {

constexpr float kHandMoveSeconds = 0.2f;
constexpr float kCallFadeSeconds = 0.35f;
constexpr float kSkipScaleSeconds = 0.35f;
constexpr float kSignSeconds = 0.35f;
// Also the delay before LayDeck restacks the pile, so cards flying back have landed by then.
constexpr float kGatherSeconds = 0.4f;

// A missing button is passed over. Listeners add up, so linking the same view twice would make one
// click act twice.
void OnClick(engine::Button* button, std::function<void()> fn) {
    if (button) button->onClick.AddListener(std::move(fn));
}

bool Resuming(const GameManager& gm) {
    return gm.resumeGameplayManager && gm.resumeGameplayManager->isGameResuming;
}

}  // namespace

// The table keeps a hidden group inactive as well as transparent.
void ShowGroup(engine::CanvasGroup* g, bool isOn) {
    if (!g) return;
    g->alpha = isOn ? 1.0f : 0.0f;
    g->gameObject().SetActive(isOn);
}

void FadeGroup(engine::CanvasGroup* g, bool isOn, float seconds) {
    if (!g) return;
    // Stops the running fade first, so an unfinished fade-out cannot go on to hide a group that is
    // being shown again.
    engine::tw::Kill(g);
    engine::SceneObject& o = g->gameObject();
    if (seconds <= 0) {
        ShowGroup(g, isOn);
        return;
    }
    if (isOn) {
        // An inactive group starts from transparent, while an active one goes on from its present
        // alpha: a fade-out caught at 0.4 rises from 0.4 without a flash.
        if (!o.activeSelf()) {
            g->alpha = 0;
            o.SetActive(true);
        }
        if (g->alpha < 1) engine::tw::Fade(*g, 1, seconds);
        return;
    }
    if (!o.activeSelf()) return;
    engine::Handle<engine::CanvasGroup> group = g;
    // The group must stay active until the fade ends, or the fade would not be seen.
    engine::tw::Fade(*g, 0, seconds)->OnComplete([group] {
        if (group) group->gameObject().SetActive(false);
    });
}

// The counterpart of FadeGroup for signs, which grow from and shrink to nothing instead of fading.
void ShowSign(engine::RectTransform* t, bool isOn, bool atOnce) {
    if (!t) return;
    engine::SceneObject& o = t->gameObject();
    engine::tw::Kill(t);
    if (isOn) {
        // A sign at full size is left alone, so repeated calls from ShowRoundSigns do not make it
        // pop again. One caught while smaller starts over from zero.
        const bool shown = o.activeSelf() && t->localScale.x >= 1.0f;
        o.SetActive(true);
        if (atOnce) {
            t->localScale = {1, 1, 1};
        } else if (!shown) {
            t->localScale = {0, 0, 0};
            engine::tw::Scale(*t, 1.0f, kSignSeconds);
        }
        return;
    }
    if (!o.activeSelf()) return;
    if (atOnce) {
        t->localScale = {0, 0, 0};
        o.SetActive(false);
        return;
    }
    // The sign may be destroyed while it shrinks, so the completion holds a handle and tests it.
    engine::Handle<engine::SceneObject> h = &o;
    engine::tw::Scale(*t, 0.0f, kSignSeconds)->OnComplete([h] {
        if (h) h->SetActive(false);
    });
}

// Paints the icon in the trump's suit, then shows it. If the trump is not one of the four suits
// the pictures stay as they were, but the sign still appears.
void ShowMarriageIcon(GameManager& gm, int seat, bool atOnce) {
    if (seat < 0 || seat >= kSeatCount) return;
    SeatLinks& l = gm.table.seats[static_cast<size_t>(seat)];
    const TNCardType trump = gm.gameData.trumpCardType;
    Commons::CardBuilder* builder = gm.table.cardBuilder.get();
    if (MarriageIconManager* icon = l.marriageIconManager.get(); icon && IsSuit(trump)) {
        // The suit's number is the index into the builder's symbol lists: heart, 1, takes the
        // second entry of each.
        const auto t = static_cast<size_t>(trump);
        auto pick = [t](const std::vector<engine::SpritePtr>& v) {
            // A list too short for the suit yields an empty sprite rather than a read past its
            // end.
            return t < v.size() ? v[t] : engine::SpritePtr();
        };
        const bool red = trump == TNCardType::HEART || trump == TNCardType::DIAMOND;
        icon->SetMarriageCards(red ? engine::Color(1, 0, 0, 1) : engine::Color(0, 0, 0, 1),
                               builder ? pick(builder->cardSymbols) : nullptr,
                               builder ? pick(builder->kingSymbols) : nullptr,
                               builder ? pick(builder->queenSymbols) : nullptr);
    }
    ShowSign(l.marriageIcon.get(), true, atOnce);
}

// A single hand is set against 28, all the points in the deck, before the bid is looked at.
// Otherwise a missing bid winner or a bid below 16, the lowest allowed, gives no targets, and the
// score text is left alone.
std::optional<ScoreTextTargets> TargetsOf(const GameData& d) {
    if (d.IsSingleHand()) return ScoreTextTargets{0, 28};
    if (d.bidWinnerIndex < 0 || d.winningBid < 16) return std::nullopt;
    return ScoreTextTargets{d.bidWinnerIndex, d.winningBid};
}

// Call this once per view, after the game manager's own managers are set: their handles are copied
// here, and the lists in the links are appended to, not replaced.
void LinkTable(GameManager& gm, const TableView& v) {
    TableLinks& t = gm.table;
    t.uiManager = v.uiManager;
    t.bidUI = v.bidUIController;
    t.gameAnimations = v.gameAnimations;
    t.emojis = v.emojiAnimationManager;
    t.clips = v.audioClipsHolder;
    t.teamPoints = v.teamPointsUIManager;
    t.scoreCards = v.scoreCardsController;
    t.gameEnd = v.gameEndManager;
    t.cardBuilder = v.cardBuilder;
    t.cardsAnimation = v.cardsAnimation;
    t.panels = v.panelAnimations;
    t.deckAnchor = v.deckAnchor;
    t.trumpSelectionPanel = v.trumpSelectionPanelCg;
    t.doublePanel = v.doubleSelectionPanelCg;
    t.redoublePanel = v.redoubleSelectionPanelCg;
    t.singleHandPanel = v.singleHandSelectionPanelCg;
    t.singleHandDeclarationPanel = v.singleHandDeclarationPanelCg;
    t.resumePanel = v.resumeGameplayPanelCg;
    t.bidPanel = v.bidHolderCanvasGroup;
    t.lastHandPanel = v.lastHandHolderPanelCanvasGroup;
    t.lastHandButton = v.lastHandButtonTrans;
    t.lastHandGoldenMask = v.lastHandGoldenMaskTrans;
    t.deckParent = v.deckParentTransform;
    t.skipHolder = v.skipButtonHolderTrans;
    t.turnPointer = v.clientTurnPointer;
    t.skipResultText = v.skipYouWinOrLoseText;
    t.skipReasonText = v.skipReasonText;
    t.trumpCard = v.trumpCardButtonTrans;
    t.trumpCardBack = v.trumpCardBackTrans;
    t.trumpEyeIcon = v.trumpFlipEyeIconCg;
    t.dismissPanel = v.gameDismissHolderTrans;
    t.dismissText = v.gameDismissedReasonText;
    t.lastHandShine = v.lastHandShineTrans;
    for (engine::SceneObject* o : v.trumpPanelTrumpCardOverlays)
        t.trumpPanelOverlays.emplace_back(o);
    for (engine::SceneObject* o : v.trumpPanelTickGo) t.trumpPanelTicks.emplace_back(o);
    t.trumpDoneDarkOverlay = v.okButtonDarkOverlayImage;
    // Lets a view without some of these buttons link all the same, leaving an empty entry.
    auto objectOf = [](engine::Button* b) -> engine::SceneObject* {
        return b ? &b->gameObject() : nullptr;
    };
    if (BidUIController* b = v.bidUIController) {
        // The last button in the list is the pass and the others are bids: of 14 buttons, 0 to 12
        // are bids and 13 is the pass. Missing bid buttons still get an entry, so positions keep
        // matching.
        for (std::size_t i = 0; i < b->bidButtons.size(); ++i) {
            engine::SceneObject* o = b->bidButtons[i] ? &b->bidButtons[i]->gameObject() : nullptr;
            if (i + 1 < b->bidButtons.size()) {
                t.bidButtons.emplace_back(o);
            } else {
                t.passButton = o;
            }
        }
    }
    for (engine::SceneObject* c : v.trumpPanelTrumpCards) t.trumpPanelCards.emplace_back(c);
    t.trumpDoneButton = objectOf(v.trumpDoneButton);
    t.doubleButton = objectOf(v.doubleButton);
    t.doublePassButton = objectOf(v.doublePassButton);
    t.redoubleButton = objectOf(v.redoubleButton);
    t.redoublePassButton = objectOf(v.redoublePassButton);
    t.singleHandButton = objectOf(v.singleHandButton);
    t.singleHandPassButton = objectOf(v.singleHandPassButton);
    t.trumpCardButton = objectOf(v.trumpCardButton);
    t.resumeButton = objectOf(v.resumeButton);
    t.playAgainButton = objectOf(v.playAgainButton);
    for (engine::RectTransform* s : v.lastPanelCardTransforms) t.lastPanelSlots.push_back(s);
    for (engine::Text* s : v.lastHandCardsOrderNumberText) t.lastPanelNumbers.push_back(s);
    // Seat i of the view fills seat i of the links, the index by which LayHand, ShowCall and the
    // sign functions find a player's place.
    for (size_t i = 0; i < v.seats.size(); ++i) {
        const SeatView& s = v.seats[i];
        SeatLinks& l = t.seats[i];
        l.profile = s.playerProfile;
        l.cardsHolder = s.cardsHolderTrans;
        l.chatHolder = s.chatHolderCanvasGroup;
        l.chatText = s.chatText;
        l.bidTag = s.bidTextHolderCanvasGroup;
        l.bidText = s.bidText;
        l.dealerSign = s.dealerSignHolderTrans;
        l.x2Sign = s.x2SignHolderTrans;
        l.x4Sign = s.x4SignHolderTrans;
        l.marriageIcon = s.marriageIconTrans;
        l.marriageIconManager = s.marriageIconManager;
        l.xGapPerCard = s.xGapPerCard;
        l.cardYPos = s.cardYPos;
        l.cardSize = s.cardSize;
        l.fanRadius = s.fanRadius;
        l.fanAngleOffset = s.fanAngleOffset;
        l.fanZRot = s.fanZRot;
    }

    // The table's references into the flow.
    if (UIManager* ui = v.uiManager) {
        ui->tnGameManager = &gm;
        ui->roundManager = gm.roundManager;
    }
    if (GameAnimations* a = v.gameAnimations) {
        a->gameManager = &gm;
        a->trumpManager = gm.trumpManager;
        a->lastHandManager = gm.lastHandManager;
    }
    if (TeamPointsUIManager* p = v.teamPointsUIManager) p->tnGameManager = &gm;
    // The bid controller gets the human's player as well as the game manager, so gm.clientScript
    // must be set by now.
    if (BidUIController* b = v.bidUIController) {
        b->gameManager = &gm;
        b->player = gm.clientScript;
    }
    if (GameEndManager* e = v.gameEndManager) e->mResumeGameplayManager = gm.resumeGameplayManager;

    // The human's buttons. Handles, since a button may outlive nothing here but the order of
    // teardown is not ours to rely on.
    engine::Handle<Player> human = gm.clientScript;
    engine::Handle<ResumeGameplayManager> resume = gm.resumeGameplayManager;
    OnClick(v.doubleButton, [human] {
        if (human) human->OnDoubleOrPass("double");
    });
    OnClick(v.doublePassButton, [human] {
        if (human) human->OnDoubleOrPass("pass");
    });
    OnClick(v.redoubleButton, [human] {
        if (human) human->OnRedoubleOrPassClick("redouble");
    });
    OnClick(v.redoublePassButton, [human] {
        if (human) human->OnRedoubleOrPassClick("pass");
    });
    OnClick(v.singleHandButton, [human] {
        if (human) human->OnSingleHandOrPassClick("singlehand");
    });
    OnClick(v.singleHandPassButton, [human] {
        if (human) human->OnSingleHandOrPassClick("pass");
    });
    OnClick(v.trumpCardButton, [human] {
        if (human) human->OnTrumpClick();
    });
    engine::Handle<TrumpManager> trump = gm.trumpManager;
    // Stops at the shorter of the buttons and the card names, so each index handed to the trump
    // manager has a name. The position in the view's list is thus the choice made.
    for (size_t i = 0; i < v.trumpPanelTrumpCardButtons.size() && i < kTrumpPanelCardNames.size();
         ++i) {
        const int index = static_cast<int>(i);
        OnClick(v.trumpPanelTrumpCardButtons[i], [trump, index] {
            if (trump) trump->OnTrumpCardClick(index);
        });
    }
    OnClick(v.trumpDoneButton, [trump] {
        if (trump) trump->OnDoneClick();
    });
    OnClick(v.resumeButton, [resume] {
        if (resume) resume->OnResumeClick();
    });
    OnClick(v.newGameButton, [resume] {
        if (resume) resume->OnNewGameClick();
    });
    engine::Handle<LastHandManager> lastHand = gm.lastHandManager;
    OnClick(v.lastHandButton, [lastHand] {
        if (!lastHand) return;
        lastHand->ToggleLastHandPanel(true);
        lastHand->LoopLastHandWinnerCardShine();
    });
    engine::Handle<Commons::Utilities::GameEmojisData> emojis = v.gameEmojisData;
    OnClick(v.emojiButton, [emojis] {
        if (emojis) emojis->OnEmojiButtonClick();
    });
    OnClick(v.lastHandCloseButton, [lastHand] {
        if (lastHand) lastHand->ToggleLastHandPanel(false);
    });
    // The end panel's buttons and the skip control are bound by the table itself.

    // One visual per card; a tap on one of the human's plays it.
    Commons::CardBuilder* builder = v.cardBuilder;
    // Without a builder there are no visuals to map, so the card functions later find nothing and
    // skip their cards; everything bound above still works.
    if (!builder) return;
    for (const TwentyNineCard& c : BuildDeck()) {
        engine::RectTransform* visual = builder->GetCardVisual(c.CardType, c.CardValue);
        // A card without a visual gets no map entry, and CardVisualOf then answers null for it.
        if (!visual) continue;
        t.cardVisuals[CardKey(c)] = visual;
        auto* button = visual->gameObject().GetComponent<engine::Button>();
        // Reuses a button the visual already carries, so a card never ends up with two.
        if (!button) button = visual->gameObject().AddComponent<engine::Button>();
        // A card shows what it may do by its dark overlay, not by a button's tint.
        button->transition = engine::ButtonTransition::None;
        // The listener keeps the card, not its place in the hand, because places shift as cards
        // are played. The lookup at the moment of the tap also makes taps on bots' cards, played
        // cards and the deck do nothing.
        OnClick(button, [human, c] {
            if (!human) return;
            const int i = TwentyNineUtility::GetCardIndexInList(human->distributedCardsList, c);
            if (i != kNotFound) human->OnPlayingCardSelect(i);
        });
    }
}

// Returns a function to be asked repeatedly: it gives null while the object or a parent is being
// tweened, or once the object is gone, and the object when it has come to rest.
std::function<engine::SceneObject*()> SettledTarget(engine::Handle<engine::SceneObject> object) {
    return [object]() -> engine::SceneObject* {
        engine::SceneObject* o = object.get();
        // Parents count as well, because an object that does not move itself is still carried
        // along by a moving panel.
        for (engine::SceneObject* up = o; up; up = up->parent()) {
            if (engine::tw::IsTweening(&up->transform())) return nullptr;
        }
        return o;
    };
}

// Spreads n cards along an arc whose middle lies at the origin, running along y with each card
// turned to match. One and two cards have fixed places; a single card would also make the division
// by n - 1 below a division by zero.
std::vector<FanSlot> FanSlots(int n, float radius, float angleOffset, float zRot) {
    std::vector<FanSlot> slots;
    if (n <= 0) return slots;
    if (n == 1) return {FanSlot{{0, 0}, zRot}};
    if (n == 2) return {FanSlot{{0, -10}, zRot - 10}, FanSlot{{0, 10}, zRot + 10}};
    constexpr float kDeg = 3.14159265f / 180;
    // The half-spread in degrees grows by 2 with each card and equals angleOffset at eight cards.
    // An offset of 20 gives 20 for eight cards and 12 for four.
    const float o = angleOffset + 2.0f * static_cast<float>(n) - 16;
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        // Runs from 90 + o for the first card to 90 - o for the last. With radius 100 and o = 20,
        // the ends lie near (-6, -34) and (-6, 34), turned to zRot - 20 and zRot + 20.
        const float a = 90 + o - 2 * o * t;
        const float tilt = o * (1 - 2 * t);
        slots.push_back(FanSlot{{radius * std::sin(a * kDeg) - radius, radius * std::cos(a * kDeg)},
                                zRot - tilt});
    }
    return slots;
}

// Null both for a card never mapped and for one whose visual has since been destroyed, so callers
// have to test the result.
engine::RectTransform* CardVisualOf(GameManager& gm, const TwentyNineCard& card) {
    auto it = gm.table.cardVisuals.find(CardKey(card));
    return it == gm.table.cardVisuals.end() ? nullptr : it->second.get();
}

// Gathers the whole deck into a pile beside the anchor. Cards lying elsewhere on the table fly
// there, the rest are placed directly, and the shuffle stack is repositioned when the last of them
// has arrived.
void LayDeck(GameManager& gm) {
    TableLinks& t = gm.table;
    ShowRoundSigns(gm);
    // The viewer's cards come back to the deck with the rest.
    t.lastPanelCards.clear();
    engine::RectTransform* anchor = t.deckAnchor.get();
    Commons::CardsAnimation* anim = t.cardsAnimation.get();
    // The signs above are refreshed even when there is no anchor or no visual to lay.
    if (!anchor || t.cardVisuals.empty()) return;
    // The stack moves beside the new dealer first: the cards gather there.
    UIManager* ui = t.uiManager.get();
    if (ui) ui->MoveInitShuffleTrans();
    // The pile lies beside the anchor, in the card layer, where the stack's moves expect it.
    engine::SceneObject* layer = anchor->gameObject().parent();
    // An anchor without a parent holds the cards itself.
    if (!layer) layer = &anchor->gameObject();
    const CardList& deck = gm.deckManager->playingCards;
    bool gathering = false;
    // Goes from the last card to the first, and each one becomes the last sibling, so the deck's
    // first card ends on top. In a deck of 32, card 31 takes pile position 0 and card 0 takes
    // position 31.
    for (size_t i = deck.size(); i-- > 0;) {
        engine::RectTransform* v = CardVisualOf(gm, deck[i]);
        if (!v) continue;
        engine::SceneObject& o = v->gameObject();
        // A move left over from the last round would otherwise pull the card off the pile.
        engine::tw::Kill(v);
        const engine::Vec2 offset =
            anim ? anim->GetCardPos(static_cast<int>(deck.size() - 1 - i)) : engine::Vec2{};
        const engine::Vec2 pile{anchor->anchoredPosition.x + offset.x,
                                anchor->anchoredPosition.y + offset.y};
        // Cards still on the table (a redeal, a skipped or lost round) fly back face down.
        if (!Resuming(gm) && o.activeInHierarchy() && o.parent() != layer) {
            // Keeps the card where it is on screen while the parent changes, so the flight starts
            // from its place on the table. The cards placed directly below pass false, since their
            // position is set outright.
            o.SetParent(layer, true);
            o.SetAsLastSibling();
            engine::tw::AnchorPos(*v, pile, kGatherSeconds);
            engine::tw::LocalRotate(*v, {0, 0, 0}, kGatherSeconds);
            engine::tw::Scale(*v, 1.0f, kGatherSeconds);
            if (anim) anim->HideCard(o, 0.15f);
            gathering = true;
            continue;
        }
        o.SetActive(true);
        o.SetParent(layer, false);
        o.SetAsLastSibling();
        v->anchoredPosition = pile;
        v->localEulerAngles = {0, 0, 0};
        v->localScale = {1, 1, 1};
        if (anim) anim->HideCard(o, 0);
    }
    if (!ui) return;
    // With nothing in flight the stack can be arranged now; otherwise that has to wait for the
    // cards to land.
    if (!gathering) {
        ui->RepositionShuffleCardsPosition();
        return;
    }
    engine::Handle<UIManager> stack = ui;
    const int dealer = gm.gameData.dealerIndex;
    // Linked to the UI manager as well as holding a handle to it, so the delayed call has no
    // effect once the manager is gone.
    engine::tw::DelayedCall(kGatherSeconds, [stack, dealer] {
        if (!stack) return;
        engine::Log::Info(
            engine::Cat("Call to reposition shuffle cards pos, dealer index = ", dealer));
        stack->RepositionShuffleCardsPosition();
    })->SetLink(*ui);
}

// Puts one seat's cards into its holder in hand order, as a fan if the seat has a radius and as a
// straight row otherwise. It can be called after each change to the hand: cards slide from where
// they are to their new places.
void LayHand(GameManager& gm, int seat) {
    if (seat < 0 || seat >= kSeatCount) return;
    PlayerAndAI* s = gm.Seat(seat);
    SeatLinks& l = gm.table.seats[static_cast<size_t>(seat)];
    engine::RectTransform* holder = l.cardsHolder.get();
    if (!s || !holder) return;
    Commons::CardsAnimation* anim = gm.table.cardsAnimation.get();
    const CardList& hand = s->distributedCardsList;
    // Centres the row: eight cards 60 apart start at -210 and end at 210. The size is made a float
    // before 1 is subtracted, so an empty hand does not wrap round to a huge unsigned number.
    const float x0 = -l.xGapPerCard * (static_cast<float>(hand.size()) - 1) / 2;
    const float dur = Resuming(gm) ? 0 : kHandMoveSeconds;
    // An empty fan marks the straight row, because each test of i against its size below then
    // fails.
    const std::vector<FanSlot> fan =
        l.fanRadius > 0
            ? FanSlots(static_cast<int>(hand.size()), l.fanRadius, l.fanAngleOffset, l.fanZRot)
            : std::vector<FanSlot>{};
    for (size_t i = 0; i < hand.size(); ++i) {
        engine::RectTransform* v = CardVisualOf(gm, hand[i]);
        if (!v) continue;
        engine::SceneObject& o = v->gameObject();
        // A move still running from the deck would carry the card off its place in the hand.
        engine::tw::Kill(v);
        o.SetActive(true);
        // Keeps the place on screen when changing parent, so a card dealt from the deck slides in
        // from there.
        if (o.parent() != &holder->gameObject()) o.SetParent(&holder->gameObject(), true);
        // Done for each card in hand order, so every card overlaps the one before it.
        o.SetAsLastSibling();
        v->localScale = l.cardSize;
        const engine::Vec2 target =
            i < fan.size() ? fan[i].pos
                           : engine::Vec2{x0 + static_cast<float>(i) * l.xGapPerCard, l.cardYPos};
        const engine::Vec3 turn{0, 0, i < fan.size() ? fan[i].zRotation : 0};
        // During a resume, or without the animation helper, the card is put in place directly.
        if (anim && dur > 0) {
            anim->MoveCardTo(*v, target, {0, 0}, dur);
            engine::tw::LocalRotate(*v, turn, dur);
        } else {
            v->anchoredPosition = target;
            v->localEulerAngles = turn;
        }
        if (!anim) continue;
        // Only the human sees the faces; a bot's card is shown when it is played. The human's
        // seventh-card trump lies face down and dark until the trump is shown.
        if (seat != 0) {
            anim->HideCard(o, 0);
        } else if (!gm.clientScript || !gm.clientScript->IsFaceDownSeventhCard(hand[i])) {
            anim->FlipCard(o, 0);
        } else if (!gm.clientScript->isFlippingSeventhCard()) {
            anim->HideCard(o, 0);
            // The overlay is found by its child position, which the builder knows; 4 serves when
            // there is no builder.
            const int overlayIndex =
                gm.table.cardBuilder ? gm.table.cardBuilder->darkOverlayIndex : 4;
            if (engine::SceneObject* dark = o.GetChild(overlayIndex)) {
                // Stops an overlay animation still running, which would otherwise change the scale
                // set next.
                engine::tw::Kill(&dark->transform());
                dark->transform().localScale = {1, 1, 1};
                dark->SetActive(true);
            }
        }
    }
}

// Sets a seat's chat bubble to the text and, for a positive showDur, closes it again after that
// many seconds. With a showDur of zero or less it stays until another call changes it.
void ShowCall(GameManager& gm, int seat, const std::string& text, float showDur) {
    if (seat < 0 || seat >= kSeatCount) return;
    SeatLinks& l = gm.table.seats[static_cast<size_t>(seat)];
    if (engine::Text* t = l.chatText.get()) t->text = text;
    engine::CanvasGroup* bubble = l.chatHolder.get();
    if (!bubble) return;
    // A hidden bubble fades in (a fade-out still running gives way); one in sight only takes
    // the new text; an empty one goes at once.
    FadeGroup(bubble, !text.empty(), text.empty() ? 0 : kCallFadeSeconds);
    if (showDur <= 0 || text.empty()) return;
    engine::Handle<engine::CanvasGroup> group = l.chatHolder;
    engine::Handle<engine::Text> shown = l.chatText;
    // The timer closes the bubble only if it still shows this call's text. If "17" is shown for 2
    // seconds and "18" replaces it after one, the first timer finds "18" and leaves it alone.
    engine::tw::DelayedCall(showDur, [group, shown, text] {
        if (!group || (shown && shown->text != text)) return;
        engine::tw::Fade(*group, 0, kCallFadeSeconds)->OnComplete([group] {
            if (group) group->gameObject().SetActive(false);
        });
    })->SetLink(gm);
}

void FadeOutCall(GameManager& gm, int seat) {
    if (seat < 0 || seat >= kSeatCount) return;
    SeatLinks& l = gm.table.seats[static_cast<size_t>(seat)];
    // Clearing the text also disarms a timer waiting in ShowCall, which sees that its text is gone
    // and does nothing.
    if (engine::Text* t = l.chatText.get()) t->text.clear();
    FadeGroup(l.chatHolder.get(), false, kCallFadeSeconds);
}

void ShowTurn(GameManager& gm, int seat, bool isOn) {
    if (seat < 0 || seat >= kSeatCount) return;
    if (Commons::PlayerProfile* p = gm.table.seats[static_cast<size_t>(seat)].profile.get())
        p->ToggleIndication(isOn);
}

void ShowSkip(GameManager& gm, const std::string& result, const std::string& reason) {
    TableLinks& t = gm.table;
    if (engine::Text* r = t.skipResultText.get()) r->text = result;
    if (engine::Text* r = t.skipReasonText.get()) r->text = reason;
    engine::RectTransform* holder = t.skipHolder.get();
    if (!holder) return;
    // Stops an earlier animation before starting from zero, so showing the control twice restarts
    // the growth instead of running two at once.
    engine::tw::Kill(holder);
    holder->gameObject().SetActive(true);
    holder->localScale = {0, 0, 0};
    engine::tw::Scale(*holder, 1.0f, kSkipScaleSeconds);
}

void HideSkip(GameManager& gm) {
    engine::RectTransform* holder = gm.table.skipHolder.get();
    if (!holder) return;
    // The growth from ShowSkip may still be running and would otherwise go on scaling the hidden
    // holder.
    engine::tw::Kill(holder);
    holder->localScale = {0, 0, 0};
    holder->gameObject().SetActive(false);
}

void ShowTurnPointer(GameManager& gm, bool isOn) {
    Commons::CardGameClientTurnIndicationManager* p = gm.table.turnPointer.get();
    // The indicator's transform is read next, so a pointer without one is treated as absent.
    if (!p || !p->mTurnIndicatorTrans) return;
    // Nothing to put away when it is not up (a put-away pointer still fades).
    if (!isOn && !p->mTurnIndicatorTrans->gameObject().activeSelf()) return;
    p->ToggleIndication(isOn, false);
}

// Without the panel animations the panel still opens and closes, only at once.
void TogglePanel(GameManager& gm, engine::CanvasGroup* panel, bool isOn) {
    if (!panel) return;
    if (Commons::Panels::PanelAnimations* p = gm.table.panels.get()) {
        p->TogglePanel(panel, isOn, true);
    } else {
        ShowGroup(panel, isOn);
    }
}

// The caller names the clip as a member of the clips holder, which is looked up only here. Callers
// can thus ask for sounds without checking for the holder or the audio manager; if either is
// missing, nothing plays.
void PlayClip(GameManager& gm, const Commons::AudioClip AudioClipsHolder::*clip) {
    AudioClipsHolder* h = gm.table.clips.get();
    Commons::AudioManager* audio = Commons::AudioManager::Instance.get();
    if (h && audio) audio->PlayAudioClip(h->*clip);
}

void ShowEmoji(GameManager& gm, Commons::Utilities::Emoji emoji, int seat, int percent) {
    if (EmojiAnimationManager* e = gm.table.emojis.get()) e->ShowEmoji(emoji, seat, percent, false);
}

void ShowTeamEmojis(GameManager& gm, bool isWon, bool isTeamPlayer, int percent) {
    if (EmojiAnimationManager* e = gm.table.emojis.get())
        e->ShowTeamEmojis(isWon, isTeamPlayer, percent);
}

// Brings the dealer, double, re-double, marriage and bid signs of each seat into line with the
// record. A seat index of -1 matches no seat, so a sign that does not apply is hidden everywhere,
// and signs left from an earlier round go away too.
void ShowRoundSigns(GameManager& gm) {
    const GameData& d = gm.gameData;
    for (int s = 0; s < kSeatCount; ++s) {
        SeatLinks& l = gm.table.seats[static_cast<size_t>(s)];
        const bool atOnce = Resuming(gm);
        ShowSign(l.dealerSign.get(), s == d.dealerIndex, atOnce);
        // The doubler keeps his x2 when the bid winner re-doubles.
        ShowSign(l.x2Sign.get(), s == d.doubleRoundPlayerIndex, atOnce);
        ShowSign(l.x4Sign.get(), s == d.redoubleRoundPlayerIndex, atOnce);
        if (s == d.marriagePlayerIndex) {
            ShowMarriageIcon(gm, s, atOnce);
        } else {
            ShowSign(l.marriageIcon.get(), false, atOnce);
        }
        // The comparison relies on the order of the game states: the tag appears only in states
        // that come after Bidding.
        const bool tagged = s == d.bidWinnerIndex && d.currGameState > GameState::Bidding;
        FadeGroup(l.bidTag.get(), tagged, atOnce ? 0 : kCallFadeSeconds);
        // Written only for the tagged seat, so a tag that is fading out keeps its old number until
        // it is gone.
        if (engine::Text* t = l.bidText.get(); t && tagged) t->text = std::to_string(d.winningBid);
    }
}

// Fills the last-trick viewer with the real card visuals, not copies, so a card shown here is
// taken from wherever it was. The cards shown before go back first.
void ShowLastTrick(GameManager& gm) {
    TableLinks& t = gm.table;
    const GameData& d = gm.gameData;
    // The deck's parent is preferred, and the deck anchor stands in when there is none.
    engine::RectTransform* away = t.deckParent ? t.deckParent.get() : t.deckAnchor.get();
    for (const auto& old : t.lastPanelCards) {
        if (!old) continue;
        if (away) old->gameObject().SetParent(&away->gameObject(), false);
        old->gameObject().SetActive(false);
    }
    t.lastPanelCards.clear();
    Commons::CardsAnimation* anim = t.cardsAnimation.get();
    // Card i was played by the seat at entry i of the sequence, so the loop stops at the end of
    // the shorter list.
    for (size_t i = 0; i < d.lastHandCards.size() && i < d.lastHandSeq.size(); ++i) {
        // A negative seat turns into a huge unsigned number and fails the bounds test below, so
        // its card is skipped.
        const auto seat = static_cast<size_t>(d.lastHandSeq[i]);
        engine::RectTransform* slot =
            seat < t.lastPanelSlots.size() ? t.lastPanelSlots[seat].get() : nullptr;
        engine::RectTransform* v = CardVisualOf(gm, d.lastHandCards[i]);
        if (!slot || !v) continue;
        engine::SceneObject& o = v->gameObject();
        o.SetParent(&slot->gameObject(), false);
        o.SetActive(true);
        v->anchoredPosition = {0, 0};
        v->localScale = {1, 1, 1};
        v->localEulerAngles = {0, 0, 0};
        if (anim) anim->FlipCard(o, 0);
        t.lastPanelCards.push_back(v);
        if (seat < t.lastPanelNumbers.size()) {
            // Numbers follow the order of play: the card led gets 1, whichever seat it came from.
            if (engine::Text* n = t.lastPanelNumbers[seat].get()) n->text = std::to_string(i + 1);
        }
    }
    // This index picks a slot, just as a seat does above. Converting -1 does no harm, as the test
    // for zero or more is made on the signed value.
    const auto w = static_cast<size_t>(d.lastHandWinningCardIndex);
    engine::RectTransform* mask = t.lastHandGoldenMask.get();
    const bool framed = mask && d.lastHandWinningCardIndex >= 0 && w < t.lastPanelSlots.size() &&
                        t.lastPanelSlots[w] && !t.lastPanelCards.empty();
    if (mask) mask->gameObject().SetActive(framed);
    if (framed) {
        // Takes over the slot's own anchored position, so the mask lines up only if it shares the
        // slots' parent layout.
        mask->anchoredPosition = t.lastPanelSlots[w]->anchoredPosition;
        // Over the cards, so the frame rings the winner; the play-order numbers stay on top.
        mask->gameObject().SetAsLastSibling();
        for (const auto& number : t.lastPanelNumbers) {
            // The number's parent is raised, not the number alone, so whatever is grouped with it
            // comes to the front too.
            if (number && number->gameObject().parent())
                number->gameObject().parent()->SetAsLastSibling();
        }
    }
}

void ShowTrumpCardBack(GameManager& gm, bool atOnce) {
    if (GameAnimations* a = gm.table.gameAnimations.get())
        a->ShowTrumpCardFaceDown(atOnce ? 0 : 0.2f);
}

// Rebuilds the table from a restored record: signs first, then scores, last trick and trump, and
// finally the resume panel. Each part is drawn only if the record has reached the state where it
// applies.
void ShowRecordOnTable(GameManager& gm) {
    ShowRoundSigns(gm);
    const GameData& d = gm.gameData;
    if (TeamPointsUIManager* p = gm.table.teamPoints.get()) {
        if (auto targets = TargetsOf(d)) p->InitScoreText(targets->seat, targets->bid);
        // The re-double is tested first because a re-doubled round still names its doubler; the
        // other way round it would be labelled 2x. Even seats, 0 and 2, are the human's side, so a
        // re-double by seat 2 is marked for that side.
        if (d.redoubleRoundPlayerIndex != -1) {
            p->SetRoundTypeText(d.redoubleRoundPlayerIndex % 2 == 0, "4x");
        } else if (d.doubleRoundPlayerIndex != -1) {
            p->SetRoundTypeText(d.doubleRoundPlayerIndex % 2 == 0, "2x");
        }
    }
    if (ScoreCardsController* s = gm.table.scoreCards.get()) {
        s->SetResumeScore(d.clientTeamData.gameScoreCount, false);
        s->SetResumeScore(d.opponentTeamData.gameScoreCount, true);
    }
    // Relies on the order of the game states, with RoundEnd ruled out by name because it too can
    // come after TrumpSelection.
    const bool trumpChosen = d.trumpCardType != TNCardType::NONE &&
                             d.currGameState > GameState::TrumpSelection &&
                             d.currGameState != GameState::RoundEnd;
    // Before the first trick of the round is finished there are no last-hand cards, and the viewer
    // is left as it is.
    if (d.currGameState == GameState::CardPlay && !d.lastHandCards.empty()) ShowLastTrick(gm);
    if (trumpChosen) {
        // The back is laid first even for a trump already shown; ShowTrumpOnResume then follows
        // with the record.
        ShowTrumpCardBack(gm, true);
        GameAnimations* a = gm.table.gameAnimations.get();
        if (a && d.isTrumpShown) a->ShowTrumpOnResume(d);
        // The bid winner's peek icon, when the human chose a trump still hidden.
        gm.trumpManager->ShowTrumpFlipEyeIconIfNecessary(true);
    }
    // Comes last, so the player is asked to resume or start anew with the whole table already
    // laid.
    TogglePanel(gm, gm.table.resumePanel.get(), true);
}

}  // namespace TwentyNine
