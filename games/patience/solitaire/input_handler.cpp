/*
 * Turns pointer events on card views into moves on the board. CardManager passes press, drag and
 * release to the shared instance; an accepted press fills _dragging and _mainCard, and the later
 * steps do nothing without them. A release tries a move, and whether or not it succeeds,
 * ResetCardData empties the hand and closes input for a pause.
 */
#include "games/patience/solitaire/input_handler.h"

#include <cmath>
#include <limits>
#include <optional>

#include "engine/tweens.h"
#include "engine/ui/screen_space.h"
#include "games/patience/solitaire/board_manager.h"
#include "games/patience/solitaire/game_manager.h"
#include "games/patience/solitaire/hint_manager.h"
#include "shell/services/audio_manager.h"

namespace Solitaire {

void InputHandler::Awake() {
    instance = this;
    _isTakingInput = false;
}

void InputHandler::OnDestroy() {
    // Cleared only while it still points here: another handler may already have taken the shared
    // handle in its own Awake.
    if (instance.get() == this) instance = nullptr;
}

void InputHandler::ToggleInputTake(bool isTakingInput) {
    const GameManager* game = mGameManager.get();
    // The timer from ResetCardData can fire after the game has ended or while cards sort
    // themselves; its request to open then stores false.
    const bool closed = game && (game->mIsAutoSorting || game->isGameOver());
    _isTakingInput = isTakingInput && !closed;
}

bool InputHandler::IsTakingInput() const {
    const GameManager* game = mGameManager.get();
    return _isTakingInput && !(game && (game->mIsAutoSorting || game->isGameOver())) &&
           _mainCard >= 0 && !_dragging.empty();
}

void InputHandler::OnCardDragStart(int card) {
    const GameManager* game = mGameManager.get();
    BoardManager* board = mBoardManager.get();
    if (!_isTakingInput || !board || (game && (game->mIsAutoSorting || game->isGameOver()))) return;
    const Place place = Locate(board->board(), card);
    if (place.holder == CardHolder::STACK) {
        const auto& pile = board->board().piles[static_cast<std::size_t>(place.index)];
        if (!pile[static_cast<std::size_t>(place.depth)].faceUp) return;
        _dragging.clear();
        for (std::size_t k = static_cast<std::size_t>(place.depth); k < pile.size(); ++k)
            _dragging.push_back(pile[k].card);
    } else if (place.holder == CardHolder::DRAW_PILE) {
        _dragging = {card};
    } else {
        // With no card in hand _mainCard stays at -1, so the release after a refused press is
        // ignored without a shake or a sound.
        return;  // the stock, a waste card under the top, a foundation
    }
    _mainCard = card;
    if (HintManager* hints = mHintManager.get()) hints->DestroyHint();
    for (int c : _dragging) {
        // A card still in flight would be pulled between its tween and the pointer.
        if (engine::RectTransform* v = board->View(c)) engine::tw::Kill(v);
    }
}

void InputHandler::OnCardDrag(engine::Vec2 screen) {
    BoardManager* board = mBoardManager.get();
    const engine::RectTransform* layer = mCardsLayer.get();
    if (!IsTakingInput() || !board || !layer) return;
    const engine::Vec2 at = engine::ScreenToCanvasLocal(*layer, screen);
    float y = at.y;
    for (int c : _dragging) {
        engine::RectTransform* v = board->View(c);
        if (!v) continue;
        // Raised in order, each held card is drawn over the one before it. They hang at y, y -
        // gap, y - 2 gap and so on.
        v->gameObject().SetAsLastSibling();
        v->anchoredPosition = {at.x, y};
        y -= board->layout.faceUpGap;
    }
}

void InputHandler::OnCardDragEnd() {
    BoardManager* board = mBoardManager.get();
    if (!IsTakingInput() || !board) return;
    const engine::RectTransform* mainView = board->View(_mainCard);
    // The drop is judged by where the main card's view lies, not by the pointer.
    const engine::Vec2 at = mainView ? mainView->anchoredPosition : engine::Vec2{0, 0};
    const Place from = Locate(board->board(), _mainCard);
    // A card from the waste gets -1, which equals no pile index, so the same-pile test below
    // cannot turn it down.
    const int fromPile = from.holder == CardHolder::STACK ? from.index : -1;
    const int depth = from.holder == CardHolder::STACK ? from.depth : 0;
    const BoardLayout& l = board->layout;
    bool moved = false;
    if (_dragging.size() == 1) {
        // The nearest foundation within reach, the lower one on a tie.
        int best = -1;
        float bestDistance = std::numeric_limits<float>::max();
        for (int f = 0; f < kFoundationCount; ++f) {
            const engine::Vec2 s = l.slots[static_cast<std::size_t>(f)];
            const float d = std::hypot(s.x - at.x, s.y - at.y);
            if (d < bestDistance) {
                best = f;
                bestDistance = d;
            }
        }
        // Just the nearest foundation is asked. If it refuses, the others are not tried and the
        // drop goes on to the pile test.
        if (best >= 0 && bestDistance <= l.slotReach &&
            FoundationAccepts(board->board(), best, _mainCard)) {
            moved = board->MoveCards({Move::Kind::ToFoundation, fromPile, depth, best});
        }
    }
    // Below this height the sideways distance alone picks the pile, however large it is, and a tie
    // keeps the lower index.
    if (!moved && at.y < l.pileAreaTop) {
        int best = 0;
        for (int p = 1; p < kPileCount; ++p) {
            if (std::abs(l.piles[static_cast<std::size_t>(p)].x - at.x) <
                std::abs(l.piles[static_cast<std::size_t>(best)].x - at.x))
                best = p;
        }
        // A drop back on the card's own pile is no move; it ends as a refusal like other failed
        // drops.
        if (PileAccepts(board->board(), best, _mainCard) && best != fromPile)
            moved = board->MoveCards({Move::Kind::ToPile, fromPile, depth, best});
    }
    if (!moved) {
        // The board has not changed, so laying it out again takes the held views back to their
        // places.
        board->Layout(mPauseAfterGesture);
        Refuse();
    }
    ResetCardData();
}

void InputHandler::OnCardClick() {
    BoardManager* board = mBoardManager.get();
    if (!IsTakingInput() || !board) return;
    const std::optional<Move> tap = TapMove(board->board(), _mainCard);
    // A move the board turns down is treated like having no move at all.
    if (!tap || !board->MoveCards(*tap)) {
        board->ShakeCard(_mainCard);
        Refuse();
    }
    ResetCardData();
}

void InputHandler::Refuse() {
    ++_refusals;
    if (Commons::AudioManager* audio = Commons::AudioManager::Instance.get())
        audio->PlayAudioClip(mErrorAudioClip);
}

void InputHandler::ResetCardData() {
    _dragging.clear();
    _mainCard = -1;
    // Reopening goes through ToggleInputTake, so the state of the game is checked when the pause
    // ends, not now.
    _isTakingInput = false;
    // Cards still fly: the next gesture waits for them.
    Invoke([this] { ToggleInputTake(true); }, mPauseAfterGesture);
}

void CardManager::OnPointerDown(engine::PointerEventData&) {
    _isDragged = false;
    if (InputHandler* h = InputHandler::instance.get()) h->OnCardDragStart(card);
}

void CardManager::OnDrag(engine::PointerEventData& e) {
    _isDragged = true;
    if (InputHandler* h = InputHandler::instance.get()) h->OnCardDrag(e.position);
}

void CardManager::OnPointerUp(engine::PointerEventData&) {
    InputHandler* h = InputHandler::instance.get();
    if (!h) return;
    // One drag event during the press is enough to make the release a drop instead of a tap.
    if (_isDragged) {
        h->OnCardDragEnd();
    } else {
        h->OnCardClick();
    }
}

}  // namespace Solitaire
