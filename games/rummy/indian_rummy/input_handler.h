// Touches on card views turned into taps, drags, drops and draws. Every card view carries a
// CardInputHandler that forwards its pointer events to the table's one InputHandler.
#pragma once

#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/event_system.h"
#include "games/rummy/indian_rummy/card_pair.h"

namespace IndianRummy {

class BoardCardsManager;
class CardCombosManager;
class GameManager;
class Player;
class PlayerUIManager;

// Holds the state of one press at a time, from pointer down to pointer up, together with links to
// the table parts it drives.
class InputHandler : public engine::Component {
public:
    static inline engine::Handle<InputHandler> instance;

    // The hand's groups as the current drag would leave them; the player's own are replaced on
    // release.
    CardGroups _groupICardTransToCard;
    CardPairs _playerCardTransToCardList;
    CardCombosManager* mCardCombosManager = nullptr;
    GameManager* mGameManager = nullptr;
    BoardCardsManager* mBoardCardsManager = nullptr;
    PlayerUIManager* mPlayerUIManager = nullptr;
    Player* mPlayer = nullptr;
    CardPair _inputCard;
    CardPair LastAddedCard;
    // Where the last drawn card came from: its pile, and below, its world position before it
    // moved.
    CardHolder mLastAddedCardHolder = CardHolder::HIDDEN_DECK;
    engine::Vec3 mLastAddedCardPos{0, 0, 0};
    engine::Handle<engine::RectTransform> mDiscardedCardsTrans;
    engine::Vec3 mSelectedCardScale{1.1f, 1.1f, 1};
    int mGroupIndex = 0;
    int mCardIndex = 0;
    // Drag events since the press; 0 at release means a tap.
    int _dragCount = 0;
    // Set by a draw; while true, drags don't move cards.
    bool mIsCardMoving = false;
    bool mIsDrag = false;
    // Gates drawing from the piles; the hand's cards can be tapped and dragged without it.
    bool _isInputActive = false;

    void Awake() override { instance = this; }

    void OnPointerDown(const CardPair& cardTransToCard);
    // worldPoint: the pointer in the screen-pixel world.
    void OnDrag(engine::Vec3 worldPoint);
    // Acts on the pressed card and then clears the press, whatever the outcome.
    void OnPointerUp();
    void ToggleInput(bool active) { _isInputActive = active; }
    bool IsCardInOpenDeck() const;

private:
    void PreviewLayout();
    bool IsPlayersCard(const CardPair& p) const;
};

class CardInputHandler : public engine::Component,
                         public engine::PointerDownHandler,
                         public engine::PointerUpHandler,
                         public engine::DragHandler {
public:
    engine::Handle<engine::RectTransform> _cardTrans;
    CardPtr _card;

    // Must be called before events arrive: until then the pair it forwards has no card, and the
    // press is ignored.
    void Init(engine::RectTransform* cardTrans, const CardPtr& card) {
        _cardTrans = cardTrans;
        _card = card;
    }
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
};

}  // namespace IndianRummy
