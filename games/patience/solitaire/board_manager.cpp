/*
 * Keeps the board of the rules as the one source of truth and makes the card views follow it. A
 * card move, stock tap or undo first changes _board, then tells the test hook, updates the history
 * and calls Layout, which moves, orders and flips the views to match. Sounds, score, end checks
 * and the request to the autoplay seat come after that. Locked holds back player actions during
 * the deal, auto-complete and after the end. Auto-complete takes its own path: timed steps that
 * edit the board directly and leave no history.
 */
#include "games/patience/solitaire/board_manager.h"

#include <algorithm>

#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/tweens.h"
#include "games/patience/solitaire/game_manager.h"
#include "games/patience/solitaire/hint_manager.h"
#include "games/patience/solitaire/input_handler.h"
#include "shell/services/audio_manager.h"
#include "shell/services/autoplay.h"

namespace Solitaire {
namespace {

// A negative index would turn into a huge one, so callers check for -1 before they come here.
std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}

void PlayClip(const Commons::AudioClip& clip) {
    if (Commons::AudioManager* audio = Commons::AudioManager::Instance.get())
        audio->PlayAudioClip(clip);
}

}  // namespace

void BoardManager::Awake() {
    Instance = this;
}

void BoardManager::OnDestroy() {
    // Another table's manager may have taken Instance over already; clearing it then would lose
    // the live one.
    if (Instance.get() == this) Instance = nullptr;
}

void BoardManager::Start() {
    SetCards();
    // Pile i begins at T(i), T(i + 1) = T(i) + 0.06 (i + 1) + 0.01; its cards 0.06 s apart.
    float start = 0;
    // Pile 0 starts at 0 s, pile 1 at 0.07 s and pile 2 at 0.20 s, so the last card of pile 2
    // leaves at 0.32 s. The board is complete from SetCards on; only the views are still on their
    // way.
    for (int p = 0; p < kPileCount; ++p) {
        for (int j = 0; j <= p; ++j) DealNext(p, j, start + 0.06f * static_cast<float>(j));
        start += 0.06f * static_cast<float>(p + 1) + 0.01f;
    }
}

void BoardManager::SetCards() {
    // The counter is static and outlives the manager, so a rebuilt table gets a number of its own.
    _dealNumber = ++_dealCount;
    _board = Deal(ShuffledDeck(engine::Random::NewSeed()));
    engine::Log::Info(engine::Cat("Solitaire: dealt, stock ", _board.stock.size(), " cards"));
    Commons::CardBuilder* builder = kit.builder;
    // Without a builder the board is still dealt, but View returns null for every card, which the
    // callers allow for.
    if (!builder) return;
    // Every view starts on the stock, face down, the next card to deal on top.
    std::vector<int> deckOrder;
    // Piles first, in the order in which Start deals them, then the stock. The views are made from
    // the back of this list, because a later sibling is drawn on top.
    for (const auto& pile : _board.piles) {
        for (const PileCard& c : pile) deckOrder.push_back(c.card);
    }
    deckOrder.insert(deckOrder.end(), _board.stock.begin(), _board.stock.end());
    for (auto it = deckOrder.rbegin(); it != deckOrder.rend(); ++it) {
        const int card = *it;
        // The kit is asked for an ace as 14, while the rules and the object's name keep it as 1;
        // the other values pass unchanged.
        const int kitValue = ValueOf(card) == 1 ? 14 : ValueOf(card);
        engine::RectTransform* view = builder->GetCardVisual(SuitOf(card), kitValue);
        if (!view) continue;
        view->gameObject().name =
            engine::Cat("Card_", Commons::CardTypeName(SuitOf(card)), "_", ValueOf(card));
        if (engine::RectTransform* layer = mCardsLayer.get())
            view->gameObject().SetParent(&layer->gameObject(), false);
        view->anchoredPosition = layout.stock;
        view->localScale = builder->cardScale;
        auto* cm = view->gameObject().AddComponent<CardManager>();
        cm->card = card;
        _views[At(card)] = view;
        _faceUp[At(card)] = false;
    }
}

// Here card is a position within the pile, not a card number. The card itself is looked up on the
// board when the timer fires.
void BoardManager::DealNext(int pile, int card, float at) {
    Invoke(
        [this, pile, card] {
            const PileCard& c = _board.piles[At(pile)][At(card)];
            engine::RectTransform* view = View(c.card);
            if (view) {
                view->gameObject().SetAsLastSibling();
                engine::tw::Kill(view);
                engine::tw::AnchorPos(*view, CardPosition(c.card), mCardMoveDur);
                if (c.faceUp && kit.animation) {
                    kit.animation->FlipCard(view->gameObject(), 0.3f);
                    _faceUp[At(c.card)] = true;
                }
            }
            if (GameManager* game = mGameManager.get()) {
                game->PlayCardPlaceSound();
                // Pile p holds p + 1 cards, so position p of the last pile is the last card dealt.
                // This stands outside the view check, so the game starts even if a view is
                // missing.
                if (pile == kPileCount - 1 && card == pile) game->InitGame();
            }
        },
        at);
}

// Makes no record, calls no hook and runs no end check. The views jump to their places, though
// cards that change face still turn over 0.3 s.
void BoardManager::SetBoard(const Board& b) {
    _board = b;
    _history.clear();
    _tapsSinceCardMove = 0;
    Layout(0);
    ToggleAutoSortButton();
}

// Null for a number out of range, for a card whose view was never made and for a view that is
// gone, so every caller has to test the result.
engine::RectTransform* BoardManager::View(int card) const {
    if (card < 0 || card >= kCardCount) return nullptr;
    return _views[At(card)].get();
}

int BoardManager::CardOfView(const engine::SceneObject* o) const {
    for (int c = 0; c < kCardCount; ++c) {
        // Compares transforms by address, so only the card's root object matches, not a child of
        // it. A null object matches nothing and gives -1.
        if (o && _views[At(c)].get() == &o->transform()) return c;
    }
    return -1;
}

// Computed from the board alone, never from the view, so it gives the resting place even while the
// card is flying or being dragged.
engine::Vec2 BoardManager::CardPosition(int card) const {
    const Place place = Locate(_board, card);
    switch (place.holder) {
        case CardHolder::STACK: {
            const auto& pile = _board.piles[At(place.index)];
            const engine::Vec2 base = layout.piles[At(place.index)];
            // Face-up gaps shrink so that the pile's last card stays above the lowest place.
            int downs = 0, ups = 0;
            // The last card is left out, since no gap follows it.
            for (std::size_t k = 0; k + 1 < pile.size(); ++k) (pile[k].faceUp ? ups : downs)++;
            float up = layout.faceUpGap;
            const float room =
                base.y - layout.lowestY - static_cast<float>(downs) * layout.faceDownGap;
            // With the pile's base at 100, the lowest place at -700 and four face-down gaps of 30,
            // room is 800 - 120 = 680. Twelve face-up gaps of 60 need 720, so each shrinks to
            // about 56.7. The gap is never cut below 22, so that a strip of each card stays
            // visible.
            if (ups > 0 && static_cast<float>(ups) * up > room)
                up = std::max(22.0f, room / static_cast<float>(ups));
            float y = base.y;
            for (int k = 0; k < place.depth; ++k) y -= pile[At(k)].faceUp ? up : layout.faceDownGap;
            return {base.x, y};
        }
        case CardHolder::SLOT:
            return layout.slots[At(place.index)];
        case CardHolder::DECK:
        // Stock and waste share one vector: the first wasteCount entries are the waste, the rest
        // the stock, with the next card to turn at index wasteCount. Both holders are therefore
        // told apart by index here.
        case CardHolder::DRAW_PILE: {
            const int n = _board.wasteCount;
            const int i = place.index;
            if (i < n) {
                // The last three of the waste fanned, older cards under the first place.
                const int p = n < 4 ? i : std::max(0, i - (n - 3));
                return layout.waste[At(p)];
            }
            // Counts the cards under this one, and every three raise it by 2 units, so the stock
            // looks thick. In a full stock of 24 the top card has 23 below it and sits 14 units
            // up.
            const int below = static_cast<int>(_board.stock.size()) - 1 - i;
            return {layout.stock.x, layout.stock.y + 2.0f * static_cast<float>(below / 3)};
        }
        case CardHolder::NONE:
            break;
    }
    return layout.stock;
}

// Safe to repeat: views already in place with the right face are not animated again. It must run
// after _board has changed, since places, faces and shadows are all read from there.
void BoardManager::Layout(float duration, const std::vector<int>& moved) {
    // Drawing order: the stock (its next card on top), the waste, the foundations, the piles.
    std::vector<int> order;
    for (int i = static_cast<int>(_board.stock.size()) - 1; i >= _board.wasteCount; --i)
        order.push_back(_board.stock[At(i)]);
    for (int i = 0; i < _board.wasteCount; ++i) order.push_back(_board.stock[At(i)]);
    for (const auto& f : _board.foundations) order.insert(order.end(), f.begin(), f.end());
    for (const auto& pile : _board.piles) {
        for (const PileCard& c : pile) order.push_back(c.card);
    }
    // Each moved card goes to the end in turn, so a run given from its lowest card up keeps its
    // stacking while it flies above everything else.
    for (int c : moved) {
        const auto it = std::find(order.begin(), order.end(), c);
        if (it != order.end()) {
            order.erase(it);
            order.push_back(c);
        }
    }
    for (int card : order) {
        engine::RectTransform* view = View(card);
        if (!view) continue;
        view->gameObject().SetAsLastSibling();
        const engine::Vec2 to = CardPosition(card);
        const engine::Vec2 now = view->anchoredPosition;
        // Compares with where the view is now, not with where a running tween is taking it. A view
        // still in flight therefore gets a fresh tween from its present spot, and the old one is
        // stopped so that the two don't pull against each other.
        if (std::abs(now.x - to.x) > 0.01f || std::abs(now.y - to.y) > 0.01f) {
            engine::tw::Kill(view);
            engine::tw::AnchorPos(*view, to, duration);
        }
        const Place place = Locate(_board, card);
        // Foundation cards keep this default; the other places decide below.
        bool up = true;
        if (place.holder == CardHolder::STACK) {
            up = _board.piles[At(place.index)][At(place.depth)].faceUp;
        } else if (place.holder == CardHolder::DECK || place.holder == CardHolder::DRAW_PILE) {
            up = place.index < _board.wasteCount;
        }
        // A shadow under the pile cards and the waste's fan; none on the stock and foundations.
        const bool shadow =
            place.holder == CardHolder::STACK ||
            ((place.holder == CardHolder::DECK || place.holder == CardHolder::DRAW_PILE) &&
             place.index < _board.wasteCount && place.index >= _board.wasteCount - 3);
        if (kit.builder) {
            if (engine::SceneObject* s =
                    view->gameObject().GetChild(kit.builder->cardOverallShadowIndex))
                s->SetActive(shadow);
        }
        // _faceUp remembers the side last shown, so a card turns only when its side changes.
        // Without the kit's animation the entry stays as it was, in step with the view.
        if (up != _faceUp[At(card)] && kit.animation) {
            if (up) {
                kit.animation->FlipCard(view->gameObject(), 0.3f);
            } else {
                kit.animation->HideCard(view->gameObject(), 0.3f);
            }
            _faceUp[At(card)] = up;
        }
    }
}

void BoardManager::ShakeCard(int card) {
    engine::RectTransform* view = View(card);
    if (!view) return;
    // A card refused in mid-flight or after a drag is put on its resting place first, so that the
    // shake swings around that place and not around where it was dropped.
    engine::tw::Kill(view);
    view->anchoredPosition = CardPosition(card);
    engine::Handle<engine::RectTransform> h(view);
    const engine::Vec2 rest = view->anchoredPosition;
    engine::tw::ShakeAnchorPos(*view, mCardMoveDur, {15, 15}, 10, 90, true)->OnComplete([h, rest] {
        if (engine::RectTransform* v = h.get()) v->anchoredPosition = rest;
    });
}

bool BoardManager::Locked() const {
    const GameManager* game = mGameManager.get();
    // A missing game manager counts as locked, so no move can be made before the table is wired
    // up.
    return !game || !game->mIsGameInitiated || game->mIsAutoSorting || game->isGameOver() ||
           _autoSortStarted;
}

bool BoardManager::MoveCards(const Move& m) {
    // Stock taps are turned away because ShowNewCard handles them, with its own input switch and
    // tap count.
    if (Locked() || m.kind == Move::Kind::StockTap) return false;
    const Board before = _board;
    const auto d = Apply(_board, m);
    if (!d) return false;
    // The hook runs between the change and the record: it sees the new board, the old one in
    // before, and a history that lacks this move.
    if (onMove) onMove(*this, m, before);
    Record(*d);
    _tapsSinceCardMove = 0;
    Layout(mCardMoveDur, d->cards);
    GameManager* game = mGameManager.get();
    if (m.kind == Move::Kind::ToFoundation) {
        if (game) PlayClip(game->mCardDestinationReachAudioClip);
        PlayClip(mSlotAudioClip);
    } else if (game) {
        game->PlayCardPlaceSound();
    }
    // ShowScore is given the score from before the move, the new one being on the board already.
    if (game && before.score != _board.score) game->ShowScore(before.score);
    // The auto-complete button follows the turn of the card left on the pile.
    Invoke([this] { ToggleAutoSortButton(); }, 0.3f);
    // The checks come before the request to the seat, so that when the seat acts it finds any
    // popup or end panel already open.
    OnAnyCardMove();
    AskHuman();
    return true;
}

void BoardManager::OnAnyCardMove() {
    GameManager* game = mGameManager.get();
    if (!game) return;
    // Tested first, because a won board could otherwise be taken for one without moves and counted
    // as lost.
    if (AllFoundationsFull(_board)) {
        game->GameOver(true);
        return;
    }
    if (!IsThereAnyCardMove(_board)) {
        // The player chooses: undo takes the move back, declining starts a new deal.
        if (Commons::Panels::BasicPanel* panel = mNoMoreMovesPanel.get()) {
            engine::Handle<BoardManager> self(this);
            engine::Handle<GameManager> g(game);
            // A popup already open is left alone, so its callbacks are not set twice.
            if (!panel->IsPanelOpen()) {
                engine::Log::Info("Solitaire: no more moves");
                panel->ShowPanel(
                    "", "",
                    [self] {
                        if (self) self->RevertMove();
                    },
                    [g] {
                        if (g) g->OnRestartButtonClick();
                    });
            }
        } else {
            game->GameOver(false);
        }
        return;
    }
    if (HintManager* hints = mHintManager.get()) hints->DoIntroductionHintIfNeeded();
}

void BoardManager::ShowNewCard() {
    if (!_isStockTakingInput || Locked()) return;
    const Board before = _board;
    const Move tap{Move::Kind::StockTap};
    const auto d = Apply(_board, tap);
    if (!d) return;
    if (onMove) onMove(*this, tap, before);
    Record(*d);
    if (HintManager* hints = mHintManager.get()) hints->DestroyHint();
    // MoveCards sets this back to zero, so it counts the taps in a row since a card last moved;
    // the bot is given it when it chooses.
    ++_tapsSinceCardMove;
    std::vector<int> moved;
    // The card just turned is the last of the waste, and it has to fly above the others.
    if (_board.wasteCount > 0) moved.push_back(_board.stock[At(_board.wasteCount - 1)]);
    // A waste that drops to zero, say from 24, means the tap turned it over instead of drawing a
    // card.
    if (_board.wasteCount == 0 && before.wasteCount > 0) {
        // Turning the waste back: taps wait until the cards are down.
        _isStockTakingInput = false;
        Invoke([this] { _isStockTakingInput = true; }, 0.3f);
    }
    Layout(0.3f, moved);
    if (GameManager* game = mGameManager.get()) game->PlayCardPlaceSound();
    if (HintManager* hints = mHintManager.get()) hints->DoIntroductionHintIfNeeded();
    AskHuman();
}

void BoardManager::Record(const MoveData& d) {
    engine::Log::Info(engine::Cat("Solitaire: move ", d.ToJson()));
    _history.push_back(d);
    // Only the first record switches the undo button on; later ones find it on already.
    if (_history.size() == 1 && !_isRevertButtonOn) SetRevertButton(true);
    if (engine::Text* t = mMoveCountText.get()) t->text = std::to_string(_history.size());
}

void BoardManager::SetRevertButton(bool isOn) {
    _isRevertButtonOn = isOn;
    // The overlay darkens the button, so it is transparent while undo is available and opaque
    // while it isn't.
    if (engine::CanvasGroup* cg = mRevertButtonDarkOverlayCg.get())
        engine::tw::Fade(*cg, isOn ? 0.0f : 1.0f, 0.3f);
}

void BoardManager::RemoveLastMove() {
    if (_history.empty()) return;
    _history.pop_back();
    if (_history.empty() && _isRevertButtonOn) SetRevertButton(false);
    if (engine::Text* t = mMoveCountText.get()) t->text = std::to_string(_history.size());
}

void BoardManager::RevertMove() {
    if (HintManager* hints = mHintManager.get()) hints->DestroyHint();
    if (_history.empty() || Locked()) return;
    // A copy, since RemoveLastMove destroys the record at the end. Until then the history still
    // holds the move, also for the onUndo hook.
    const MoveData last = _history.back();
    const Board before = _board;
    Undo(_board, last);
    if (onUndo) onUndo(*this, last, before);
    ++_undoCount;
    Layout(0.3f, last.cards);
    GameManager* game = mGameManager.get();
    if (game) {
        game->ShowScore(_board.score);
        game->PlayCardPlaceSound();
    }
    ToggleAutoSortButton();
    RemoveLastMove();
    if (game) game->IncreaseTimer(5);
    AskHuman();
}

void BoardManager::ToggleAutoSortButton() {
    const GameManager* game = mGameManager.get();
    const bool available =
        CanAutoComplete(_board) && !_autoSortStarted && game && !game->isGameOver();
    // Called after moves, undos and set-ups alike, so an unchanged state must return here, or the
    // button's animation would start anew each time.
    if (available == _isAutoSortShown) return;
    _isAutoSortShown = available;
    for (engine::CanvasGroup* cg : {mAutoSortButtonCg.get(), mAutoSortGlowCg.get()}) {
        if (!cg) continue;
        // An earlier fade has to stop, or its end would switch the object on or off by the older
        // state.
        engine::tw::Kill(cg);
        // Only a hidden object starts from zero alpha; one still fading out turns back from its
        // present alpha without a jump.
        if (available && !cg->gameObject().activeSelf()) {
            cg->alpha = 0;
            cg->gameObject().SetActive(true);
        }
        engine::Handle<engine::CanvasGroup> h(cg);
        engine::tw::Fade(*cg, available ? 1.0f : 0.0f, 0.3f)->OnComplete([h, available] {
            if (engine::CanvasGroup* g = h.get()) g->gameObject().SetActive(available);
        });
    }
    if (engine::CanvasGroup* cg = mAutoSortButtonCg.get()) {
        engine::RectTransform& rt = cg->transform();
        engine::tw::Kill(&rt);
        // The pulse loops without end, so nothing but this stops it, and it would work against the
        // scaling below.
        if (_autoSortPulse) _autoSortPulse->Kill();
        rt.localScale = available ? engine::Vec3{0, 0, 1} : rt.localScale;
        engine::Handle<engine::RectTransform> h(&rt);
        engine::Handle<BoardManager> self(this);
        // The pulse drives the same scale as this growth, so it begins only once the growth is
        // complete.
        engine::tw::Scale(rt, available ? 1.0f : 0.0f, 0.3f)->OnComplete([h, self, available] {
            engine::RectTransform* r = h.get();
            if (!r || !self || !available) return;
            self->_autoSortPulse = engine::tw::Seq();
            self->_autoSortPulse->Append(engine::tw::Scale(*r, 1.1f, 0.3f))
                ->Append(engine::tw::Scale(*r, 1.0f, 0.3f))
                ->SetLoops(-1);
        });
    }
    if (engine::CanvasGroup* glow = mAutoSortGlowCg.get()) {
        if (_autoSortGlowTween) _autoSortGlowTween->Kill();
        if (available) {
            // One full turn takes 3 s. Incremental rotation with linear ease lets each loop go on
            // from the last without a visible seam.
            _autoSortGlowTween = engine::tw::LocalRotate(glow->transform(), {0, 0, -360}, 3.0f,
                                                         engine::tw::RotateMode::Incremental);
            _autoSortGlowTween->SetEase(engine::Ease::Linear)->SetLoops(-1);
        }
    }
    // The button is a new choice for the seat. When MoveCards brings it up 0.3 s after a move,
    // this replaces the request made by the move itself.
    if (available) AskHuman();
}

void BoardManager::AutoSortCards() {
    GameManager* game = mGameManager.get();
    if (!game || Locked() || !CanAutoComplete(_board)) return;
    // Set before the toggle below, which takes it as a reason to hide the button, and before any
    // timer, so that Locked refuses moves while the steps run.
    _autoSortStarted = true;
    game->mIsAutoSorting = true;
    if (InputHandler* input = mInputHandler.get()) input->ToggleInputTake(false);
    _isStockTakingInput = false;
    if (HintManager* hints = mHintManager.get()) hints->DestroyHint();
    _isAutoSortShown = true;  // so that the toggle below hides it
    ToggleAutoSortButton();
    // The whole order is fixed now, from the board as it stands; each step still looks up its
    // card's place when it fires. With 20 cards and 0.06 s a step, the last one leaves at 1.2 s
    // and the final check runs at 1.5 s.
    const std::vector<int> order = AutoCompleteOrder(_board);
    float at = 0;
    for (int card : order) {
        at += mDelayPerAutoSort;
        Invoke(
            [this, card] {
                // Which foundation takes the card depends on the steps before it, so it is asked
                // for only now. A card with no place is skipped, and the final check catches it.
                const int slot = FirstFoundationFor(_board, card);
                if (slot < 0) return;
                const Place place = Locate(_board, card);
                if (place.holder == CardHolder::STACK) {
                    auto& pile = _board.piles[At(place.index)];
                    pile.erase(pile.begin() + place.depth);
                } else if (place.holder == CardHolder::DECK ||
                           place.holder == CardHolder::DRAW_PILE) {
                    _board.stock.erase(_board.stock.begin() + place.index);
                    // A card taken from the waste moves the border between waste and stock: with
                    // four waste cards, removing index 2 leaves three. A card from beyond the
                    // border leaves the count alone.
                    if (place.index < _board.wasteCount) --_board.wasteCount;
                } else {
                    return;
                }
                const int shown = _board.score;
                _board.foundations[At(slot)].push_back(card);
                // The step bypasses Apply, so the points are added by hand. Nothing is recorded
                // either, and the step can't be undone.
                _board.score += kFoundationPoints;
                Layout(mCardMoveDur, {card});
                if (GameManager* g = mGameManager.get()) {
                    PlayClip(g->mCardDestinationReachAudioClip);
                    g->ShowScore(shown);
                }
                PlayClip(mSlotAudioClip);
            },
            at);
    }
    Invoke(
        [this] {
            GameManager* g = mGameManager.get();
            if (!g) return;
            if (AllFoundationsFull(_board)) {
                g->GameOver(true);
                return;
            }
            // Not every card found its foundation: play goes on from here.
            engine::Log::Error("Solitaire: auto-complete left cards off the foundations");
            // Both flags must be cleared before the toggle at the end, which shows the button only
            // while no auto-complete is under way. Marking it as hidden lets the toggle bring it
            // back if the board still allows it.
            g->mIsAutoSorting = false;
            _autoSortStarted = false;
            _isAutoSortShown = false;
            if (InputHandler* input = mInputHandler.get()) input->ToggleInputTake(true);
            _isStockTakingInput = true;
            ToggleAutoSortButton();
        },
        at + 0.3f);
}

void BoardManager::AskHuman() {
    // Without a seat no timer is started, so a table played by a person pays nothing for this.
    if (!Commons::AutoplaySeat::Instance) return;
    const int serial = ++_askSerial;
    Invoke(
        [this, serial] {
            // Only the newest request counts. One made at 0 s and another at 0.3 s lead to a
            // single turn at 0.75 s, when the default 0.4 s card flight is over.
            if (serial != _askSerial) return;
            Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get();
            if (!seat) return;
            if (seat->busy()) {
                // The seat is still carrying out a choice, so the question is put again after
                // another 0.45 s instead of being dropped, which would leave the game standing
                // still.
                AskHuman();
                return;
            }
            seat->OnHumanTurn();
        },
        0.45f);
}

}  // namespace Solitaire
