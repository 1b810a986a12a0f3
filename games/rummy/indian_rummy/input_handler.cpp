/*
 * Turns a press, its drag events and its release into one action on the human's cards.
 * OnPointerDown decides whether the card may be touched and copies the hand's groups; OnDrag
 * rearranges that copy and previews it; OnPointerUp then draws, selects, discards or stores the
 * new arrangement. The player's own groups stay as they were until the release, so each drag step
 * is worked out afresh from them. _inputCard links the three steps: while it is empty, drags and
 * releases change nothing in the hand. The card views' handlers at the end forward their events to
 * the single InputHandler.
 */
#include "games/rummy/indian_rummy/input_handler.h"

#include <cmath>

#include "engine/tweens.h"
#include "games/rummy/indian_rummy/board_cards_manager.h"
#include "games/rummy/indian_rummy/card_combos_manager.h"
#include "games/rummy/indian_rummy/game_manager.h"
#include "games/rummy/indian_rummy/player.h"
#include "games/rummy/indian_rummy/player_ui_manager.h"
#include "games/rummy/indian_rummy/rules/hand_groups.h"
#include "shell/table/turn_indication.h"

namespace IndianRummy {

namespace tw = engine::tw;
using engine::RectTransform;

bool InputHandler::IsPlayersCard(const CardPair& p) const {
    // Both the card's holder mark and its presence in the hand list are required, so a card marked
    // for the player but not yet in the list doesn't count.
    return p.card && p.card->CardHolder == CardHolder::PLAYER && mPlayer &&
           PlayerAndAi::GetIndexOfCard(mPlayer->playerCardTransToCardList, p.card) >= 0;
}

void InputHandler::OnPointerDown(const CardPair& cardTransToCard) {
    if (!mGameManager || !mPlayer || !cardTransToCard) return;
    if (mGameManager->_gameStatus == GameStatus::GAME_OVER) return;
    if (mBoardCardsManager && cardTransToCard.card == mBoardCardsManager->_declaredJokerCard)
        return;
    // Pile cards answer a press while the player is due to take a card; at other times just the
    // player's own cards do.
    if (!mPlayer->mIsTakingCard && cardTransToCard.card->CardHolder != CardHolder::PLAYER) return;
    _inputCard = cardTransToCard;
    _dragCount = 0;
    if (IsPlayersCard(cardTransToCard)) {
        mIsDrag = true;
        // Working copies: OnDrag changes the groups here, and the hand takes them over on release.
        _groupICardTransToCard = mPlayer->groupICardTransToCard;
        _playerCardTransToCardList = mPlayer->playerCardTransToCardList;
        const auto [g, i] = HandGroups::Find(_groupICardTransToCard, cardTransToCard.card.get());
        // A card in the hand list but in no group has no place to drag from, so the press is
        // dropped.
        if (g < 0) {
            _inputCard = {};
            mIsDrag = false;
            mGroupIndex = mCardIndex = 0;
            return;
        }
        mGroupIndex = g;
        mCardIndex = i;
    } else {
        // A pile card isn't dragged; its release makes the draw, even if the pointer moved in
        // between.
        mIsDrag = false;
    }
}

void InputHandler::OnDrag(engine::Vec3 worldPoint) {
    if (!mGameManager || mGameManager->_gameStatus == GameStatus::GAME_OVER) return;
    // Counted before the checks below, so a release can tell a tap, with 0 drag events, from a
    // drag.
    ++_dragCount;
    if (!_inputCard || !mIsDrag || mIsCardMoving || !mPlayer) return;
    RectTransform* dragged = _inputCard.View();
    RectTransform* holder = mPlayer->mCardHolderTrans.get();
    if (!dragged || !holder) return;
    if (_dragCount == 1) {
        if (mPlayerUIManager) {
            mPlayerUIManager->ToggleDiscardButton(false, false);
            mPlayerUIManager->ToggleGroupButton(false, false);
        }
        mPlayer->RemoveAllSelectedCards();
    }
    const engine::Vec2 local = holder->WorldToLocal({worldPoint.x, worldPoint.y});
    // A tween still running on the card would pull it away from the pointer.
    tw::Kill(dragged);
    dragged->anchoredPosition = local;
    dragged->gameObject().SetAsLastSibling();

    // The nearest neighbour within half a card step decides the target; the last one wins.
    const float reach = mPlayer->mXGapPerCard * 0.6f;
    // With a card step of 50 units the reach is 30 to either side. If no neighbour is that near,
    // target stays -1 and the arrangement from the last drag event is kept.
    int target = -1, position = 0;
    for (const CardPair& c : _playerCardTransToCardList) {
        if (c.card == _inputCard.card || !c.View()) continue;
        const float d = local.x - c.View()->anchoredPosition.x;
        if (std::fabs(d) > reach) continue;
        const auto [g, i] = HandGroups::Find(mPlayer->groupICardTransToCard, c.card.get());
        if (g < 0) continue;
        target = g;
        // The first card of a group has a slot on both sides, 0 to its left and 1 to its right;
        // any later card i offers the slot after it, i + 1.
        position = i == 0 ? (d < 0 ? 0 : 1) : i + 1;
    }
    if (target >= 0) {
        // Positions count in the group without the dragged card.
        const auto [from, at] =
            HandGroups::Find(mPlayer->groupICardTransToCard, _inputCard.card.get());
        // Dragging A near C in A B C D gives position 3, lowered to 2 since A leaves a place
        // before it; inserted into B C D that makes B C A D.
        if (from == target && at < position) --position;
        // Starts from the hand and not from the last preview, so moves don't pile up. A group left
        // empty stays in the list for now, or target would point at the wrong group.
        CardGroups groups = mPlayer->groupICardTransToCard;
        for (CardList& g : groups) std::erase(g, _inputCard.card);
        if (target < static_cast<int>(groups.size())) {
            CardList& t = groups[static_cast<std::size_t>(target)];
            position = std::clamp(position, 0, static_cast<int>(t.size()));
            t.insert(t.begin() + position, _inputCard.card);
            _groupICardTransToCard = groups;
        }
    }
    PreviewLayout();
    // Shrinks the card while a release would drop it on the open pile: 1.1 becomes 0.88.
    const float s = IsCardInOpenDeck() ? 0.8f : 1.0f;
    tw::Scale(*dragged, mSelectedCardScale * s, mPlayer->mCardMoveDur);
}

void InputHandler::PreviewLayout() {
    if (!mGameManager || mGameManager->_gameStatus == GameStatus::GAME_OVER || !mPlayer) return;
    if (mCardCombosManager) mCardCombosManager->AllComboHide();
    if (mPlayerUIManager) mPlayerUIManager->HideAllButtons(false);
    const CardGroups groups = HandGroups::WithoutEmpty(_groupICardTransToCard);
    const float w = mPlayer->mCardSizeDelta.x;
    // Card width 100, step 40 and group gap 20 with groups of 3 and 2 give 20 + 180 + 140 = 340.
    // The first centre is then -170 + 50 = -120, and the row is centred on 0.
    float total = mPlayer->mXGapPerGroup * (static_cast<float>(groups.size()) - 1);
    for (const CardList& g : groups)
        total += w + mPlayer->mXGapPerCard * (static_cast<float>(g.size()) - 1);
    float x = -total / 2 + w / 2;
    for (std::size_t k = 0; k < groups.size(); ++k) {
        for (std::size_t i = 0; i < groups[k].size(); ++i) {
            const CardPtr& c = groups[k][i];
            // Written to the shared card itself, so the index already follows the preview during
            // the drag.
            c->GroupIndex = static_cast<int>(k);
            RectTransform* v = mPlayer->ViewOf(c);
            // The dragged card keeps its slot in the count of x but isn't moved there, which
            // leaves a visible space under the pointer.
            if (v && c != _inputCard.card) {
                tw::Kill(v);
                tw::AnchorPos(*v, {x, 0}, mPlayer->mCardMoveDur);
            }
            if (i + 1 < groups[k].size()) x += mPlayer->mXGapPerCard;
        }
        // From the last card's centre to the next group's first: in the example above, -40 + 120 =
        // 80, leaving 20 between the card edges.
        x += w + mPlayer->mXGapPerGroup;
    }
}

bool InputHandler::IsCardInOpenDeck() const {
    if (!_inputCard || !mPlayer || !mDiscardedCardsTrans || !_inputCard.View()) return false;
    // Fourteen cards means one has been drawn and a discard is due; with thirteen the pile takes
    // nothing.
    if (!IsPlayersCard(_inputCard) || mPlayer->handCount() != 14) return false;
    const engine::Vec3 a = mDiscardedCardsTrans->position();
    const engine::Vec3 b = _inputCard.View()->position();
    const float reach = mPlayer->mCardSizeDelta.x * 0.75f;
    const float dx = a.x - b.x, dy = a.y - b.y;
    // Compares squared distances, which gives the same answer without a square root.
    return dx * dx + dy * dy < reach * reach;
}

void InputHandler::OnPointerUp() {
    if (mGameManager && mGameManager->_gameStatus != GameStatus::GAME_OVER && _inputCard &&
        mPlayer) {
        const CardPair pressed = _inputCard;
        const bool isPile = pressed.card->CardHolder == CardHolder::HIDDEN_DECK ||
                            pressed.card->CardHolder == CardHolder::DISCARDED_DECK;
        if (isPile && _isInputActive && mBoardCardsManager) {
            // The draw takes the top of the pile touched, whichever of its cards was pressed.
            const bool fromStock = pressed.card->CardHolder == CardHolder::HIDDEN_DECK;
            const CardPair taken = fromStock ? mBoardCardsManager->GetHiddenDeckCard()
                                             : mBoardCardsManager->GetDiscardedDeckCard(true);
            if (taken) {
                mLastAddedCardHolder =
                    fromStock ? CardHolder::HIDDEN_DECK : CardHolder::DISCARDED_DECK;
                // Read before SetCards gets the card, while its view is still where the pile had
                // it.
                mLastAddedCardPos = taken.View() ? taken.View()->position() : engine::Vec3{0, 0, 0};
                // Closed before the card is handed over, so another release can't draw a second
                // one.
                _isInputActive = false;
                mIsCardMoving = true;
                mPlayer->mIsTakingCard = false;
                LastAddedCard = taken;
                mPlayer->SetCards({taken});
                if (mPlayerUIManager) {
                    mPlayerUIManager->ToggleArrows(false);
                    mPlayerUIManager->ToggleRevertButton(true, false);
                }
                if (mPlayer->mClientTurnIndicationManager)
                    mPlayer->mClientTurnIndicationManager->ToggleIndication(true, false);
            }
        } else if (IsPlayersCard(pressed) && mIsDrag) {
            if (_dragCount == 0) {
                mPlayer->ToggleCardSelection(pressed.card);
            } else if (mGameManager->_gameStatus == GameStatus::PLAYING && IsCardInOpenDeck()) {
                // Reached in PLAYING alone; once a seat has declared, a card released over the
                // pile is laid back into the hand.
                mPlayer->DiscardCard(pressed, false);
            } else {
                // Whatever the drag did, every card of the hand is laid out again, once each.
                mPlayer->groupICardTransToCard = HandGroups::WithoutEmpty(_groupICardTransToCard);
                mPlayer->RemoveCardLessGroups();
                mPlayer->RepositionCards(mPlayer->groupICardTransToCard);
            }
        }
    }
    // Runs after every release, including one whose press was refused, so no count or card carries
    // over to the next press.
    mCardIndex = 0;
    _dragCount = 0;
    mGroupIndex = 0;
    _inputCard = {};
}

void CardInputHandler::OnPointerDown(engine::PointerEventData&) {
    // With no table alive the handle is empty and the event is ignored.
    if (InputHandler* h = InputHandler::instance.get()) h->OnPointerDown({_cardTrans, _card});
}

void CardInputHandler::OnPointerUp(engine::PointerEventData&) {
    if (InputHandler* h = InputHandler::instance.get()) h->OnPointerUp();
}

void CardInputHandler::OnDrag(engine::PointerEventData& e) {
    if (InputHandler* h = InputHandler::instance.get()) h->OnDrag(e.worldPosition);
}

}  // namespace IndianRummy
