/*
 * Turns pointer events on card views into moves of the human's hand, and colours the strips that
 * mark its groups. A press stores the card in _inputCard, drags move its view and reorder the hand
 * list, and the release decides what happens and clears the press again. CardInputHandler reaches
 * the handler through the static Instance, so events do nothing while none is registered. A draw
 * hands control to Player::SetCards, whose repositioning later clears mIsCardMoving; until then
 * drags are ignored. The highlight manager works apart from this, driven by Player, with its own
 * map from card view to strip images.
 */
#include "games/rummy/gin_rummy/input_handler.h"

#include <cmath>

#include "engine/tweens.h"
#include "engine/ui/screen_space.h"
#include "games/rummy/gin_rummy/board_cards_manager.h"
#include "games/rummy/gin_rummy/game_manager.h"
#include "games/rummy/gin_rummy/player.h"
#include "games/rummy/gin_rummy/player_ui_manager.h"
#include "games/rummy/gin_rummy/table_sounds.h"

namespace GinRummy {

void InputHandler::Awake() {
    Instance = this;
}

void InputHandler::OnDestroy() {
    // A handler that woke later has already replaced Instance; clearing it unconditionally would
    // cut that one off.
    if (Instance.get() == this) Instance = nullptr;
}

void InputHandler::OnPointerDown(const CardPair& cardTransToCard) {
    if (!mGameManager || !mPlayer || !cardTransToCard.card) return;
    if (mGameManager->GetGameStatus() == GameStatus::ROUND_OVER) return;
    // While the hand is being dealt nothing responds.
    if (mPlayer->IsInitialDistribution) return;
    const CardHolder holder = cardTransToCard.card->CardHolder;
    // While a draw is awaited the piles accept presses and so do hand cards, so the hand can still
    // be rearranged before drawing; otherwise only hand cards respond.
    if (mPlayer->mIsTakingCard) {
        if (holder == CardHolder::HIDDEN_DECK && mPlayer->mIsFirstTurn) {
            PlayClip(mGameManager->mWrongPickAudioClip);
            if (mPlayerUIManager) mPlayerUIManager->ShowToast("You Can Pick Up Or Pass");
            return;
        }
    } else if (holder != CardHolder::PLAYER) {
        return;
    }
    if (holder == CardHolder::AI) return;
    _inputCard = cardTransToCard;
    _dragCount = 0;
    if (holder == CardHolder::PLAYER) {
        mIsDrag = true;
        mCardIndex = mPlayer->GetIndexOfCard(mPlayer->PlayerCardTransToCardList, _inputCard.card);
        // A card marked as the player's but absent from the list has no index, and OnDrag would
        // reorder the hand around a wrong one, so the press is dropped.
        if (mCardIndex < 0) {
            _inputCard = {};
            mIsDrag = false;
            mCardIndex = 0;
        }
    } else {
        mIsDrag = false;
    }
}

void InputHandler::OnDrag(engine::Vec2 pos) {
    if (!mGameManager || !mPlayer) return;
    if (mGameManager->GetGameStatus() == GameStatus::ROUND_OVER) return;
    ++_dragCount;
    engine::RectTransform* view = _inputCard.view.get();
    if (!_inputCard.card || !view || !mIsDrag || mIsCardMoving) return;
    // A tween still running on the view would pull it away from the pointer.
    engine::tw::Kill(view);
    view->anchoredPosition = pos;
    CardPairs& hand = mPlayer->PlayerCardTransToCardList;
    const int before = mCardIndex;
    auto xOf = [&](int i) {
        const engine::RectTransform* t = hand[static_cast<std::size_t>(i)].view.get();
        return t ? t->anchoredPosition.x : 0.0f;
    };
    // With neighbours at x -60 and 60, dragging the middle card to -70 swaps it left and index 1
    // becomes 0. The next check then compares it with the card just passed, which lies to its
    // right, so it does not swap back.
    if (mCardIndex > 0 && mCardIndex < static_cast<int>(hand.size()) &&
        view->anchoredPosition.x < xOf(mCardIndex - 1)) {
        std::swap(hand[static_cast<std::size_t>(mCardIndex)],
                  hand[static_cast<std::size_t>(mCardIndex - 1)]);
        --mCardIndex;
    }
    if (mCardIndex + 1 < static_cast<int>(hand.size()) &&
        view->anchoredPosition.x > xOf(mCardIndex + 1)) {
        std::swap(hand[static_cast<std::size_t>(mCardIndex)],
                  hand[static_cast<std::size_t>(mCardIndex + 1)]);
        ++mCardIndex;
    }
    // Over the open pile the card takes the pile's scale, a sign that it lies close enough to be
    // thrown.
    const engine::Vec3 scale = IsCardInOpenDeck() && mGameManager->mBoardCardsManager
                                   ? mGameManager->mBoardCardsManager->mDeckCardScale
                                   : mPlayer->mCardScale;
    engine::tw::Scale(*view, scale, mPlayer->mCardMoveDur);
    // The dragged view is exempt, so the fan closes around it. RepositionCards raises the views in
    // hand order, which is why the dragged one is raised again afterwards.
    if (mCardIndex != before) mPlayer->RepositionCards(view);
    view->gameObject().SetAsLastSibling();
}

// True only while the hand holds one card more than was dealt, so a card cannot be thrown before a
// draw. The distance is straight-line and the limit itself is excluded: with 160, an offset of
// (90, 120) gives 150 and counts, while (96, 128) gives exactly 160 and does not.
bool InputHandler::IsCardInOpenDeck() const {
    const engine::RectTransform* view = _inputCard.view.get();
    const engine::RectTransform* pile = mDiscardedCardsTrans.get();
    if (!view || !pile || !_inputCard.card || !mPlayer) return false;
    if (_inputCard.card->CardHolder != CardHolder::PLAYER) return false;
    const int extra = mGameManager && mGameManager->mBoardCardsManager
                          ? mGameManager->mBoardCardsManager->mCardCountPerPlayer + 1
                          : 11;
    if (static_cast<int>(mPlayer->PlayerCardTransToCardList.size()) != extra) return false;
    const engine::Vec2 d = view->anchoredPosition - pile->anchoredPosition;
    return std::sqrt(d.x * d.x + d.y * d.y) < mOpenDeckDropDistance;
}

void InputHandler::OnPointerUp() {
    auto reset = [this] {
        mCardIndex = 0;
        _dragCount = 0;
        _inputCard = {};
        mIsDrag = false;
    };
    if (!mGameManager || !mPlayer || mGameManager->GetGameStatus() == GameStatus::ROUND_OVER) {
        reset();
        return;
    }
    // Copied before reset empties _inputCard; the branches below still need the card.
    const CardPair pressed = _inputCard;
    if (pressed.card) {
        const CardHolder holder = pressed.card->CardHolder;
        BoardCardsManager* board = mGameManager->mBoardCardsManager;
        const bool isPile =
            holder == CardHolder::HIDDEN_DECK || holder == CardHolder::DISCARDED_DECK;
        if (isPile && _isInputActive && mPlayer->mIsTakingCard && board) {
            const CardPair drawn = holder == CardHolder::HIDDEN_DECK
                                       ? board->GetHiddenDeckCard(true)
                                       : board->GetDiscardedDeckCard(true);
            if (drawn.card) {
                // Both gates close before SetCards, so another release cannot draw a second card.
                // mIsCardMoving stays set until the repositioning started by SetCards has run its
                // time.
                _isInputActive = false;
                mIsCardMoving = true;
                mPlayer->mIsTakingCard = false;
                reset();
                if (mPlayer->mPlayerProfile) mPlayer->mPlayerProfile->ToggleIndication(true);
                mPlayer->SetCards({drawn});
                return;
            }
        } else if (holder == CardHolder::PLAYER) {
            const bool drop =
                mGameManager->GetGameStatus() == GameStatus::PLAYING && IsCardInOpenDeck();
            reset();
            if (drop) {
                mPlayer->DiscardCard(pressed);
            } else {
                mPlayer->DoBestSort(false);
            }
            return;
        }
    }
    reset();
}

void CardInputHandler::OnPointerDown(engine::PointerEventData&) {
    if (InputHandler* h = InputHandler::Instance.get()) h->OnPointerDown(pair);
}

void CardInputHandler::OnPointerUp(engine::PointerEventData&) {
    if (InputHandler* h = InputHandler::Instance.get()) h->OnPointerUp();
}

void CardInputHandler::OnDrag(engine::PointerEventData& e) {
    InputHandler* h = InputHandler::Instance.get();
    if (!h) return;
    const engine::RectTransform* layer = h->mCardsLayer.get();
    h->OnDrag(layer ? engine::ScreenToCanvasLocal(*layer, e.position) : e.position);
}

// Finds the strip by its position in the view's tree: the last child of the card front, with the
// lighter core as its first child. Views without a strip image are left out, and a missing core is
// stored as an empty handle.
void CardComboHighlightManager::MapCardGroupColorDictionary(
    const std::vector<engine::Handle<engine::RectTransform>>& allCardTransforms) {
    for (const auto& h : allCardTransforms) {
        engine::RectTransform* view = h.get();
        if (!view) continue;
        const Commons::CardBuilder* builder = Commons::CardBuilder::instance.get();
        engine::SceneObject* front =
            view->gameObject().GetChild(builder ? builder->cardFrontIndex : 2);
        if (!front || front->childCount() == 0) continue;
        engine::SceneObject* strip = front->GetChild(front->childCount() - 1);
        engine::SceneObject* inner =
            strip && strip->childCount() > 0 ? strip->GetChild(0) : nullptr;
        auto* a = strip ? strip->GetComponent<engine::Image>() : nullptr;
        auto* b = inner ? inner->GetComponent<engine::Image>() : nullptr;
        if (!a) continue;
        _cardTransToGroupColorImage[view] = {engine::Handle<engine::Image>(a),
                                             engine::Handle<engine::Image>(b)};
    }
    // Views of earlier rounds are gone.
    for (auto it = _cardTransToGroupColorImage.begin(); it != _cardTransToGroupColorImage.end();) {
        if (!it->second[0]) {
            it = _cardTransToGroupColorImage.erase(it);
        } else {
            ++it;
        }
    }
}

engine::Image* CardComboHighlightManager::StripOf(const engine::RectTransform* cardTrans) const {
    const auto it = _cardTransToGroupColorImage.find(cardTrans);
    return it == _cardTransToGroupColorImage.end() ? nullptr : it->second[0].get();
}

void CardComboHighlightManager::ShowCardColor(engine::RectTransform* cardTrans, int groupIndex) {
    const auto it = _cardTransToGroupColorImage.find(cardTrans);
    if (it == _cardTransToGroupColorImage.end() || mGroupIColor.empty()) return;
    // Colours repeat when groups outnumber them: with 4 colours, group 5 gets colour 1. The index
    // must not be negative.
    engine::Color color = mGroupIColor[static_cast<std::size_t>(groupIndex) % mGroupIColor.size()];
    engine::Image* first = it->second[0].get();
    // A strip already fully shown in this colour is left alone, so regrouping after a drag does
    // not make it blink.
    if (first && first->gameObject().activeSelf() && first->color.r == color.r &&
        first->color.g == color.g && first->color.b == color.b && first->color.a >= 1)
        return;
    for (std::size_t k = 0; k < it->second.size(); ++k) {
        engine::Image* img = it->second[k].get();
        if (!img) continue;
        engine::tw::Kill(img);
        // The core is a lighter shade of the strip.
        engine::Color c =
            k == 0 ? color
                   : engine::Color{(color.r + 1) / 2, (color.g + 1) / 2, (color.b + 1) / 2, 1};
        c.a = 0;
        img->color = c;
        img->gameObject().SetActive(true);
        engine::tw::Fade(*img, 1, 0.3f);
    }
}

void CardComboHighlightManager::HideCardColor(engine::RectTransform* cardTrans) {
    const auto it = _cardTransToGroupColorImage.find(cardTrans);
    if (it == _cardTransToGroupColorImage.end()) return;
    engine::Image* first = it->second[0].get();
    if (!first || !first->gameObject().activeSelf()) return;
    for (const auto& h : it->second) {
        engine::Image* img = h.get();
        if (!img) continue;
        engine::Handle<engine::SceneObject> go(&img->gameObject());
        engine::tw::Kill(img);
        // The object is switched off only once the fade ends. A handle is captured because the
        // card may be destroyed during those 0.3 seconds.
        engine::tw::Fade(*img, 0, 0.3f)->OnComplete([go] {
            if (engine::SceneObject* g = go.get()) g->SetActive(false);
        });
    }
}

}  // namespace GinRummy
