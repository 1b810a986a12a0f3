// Touches on card views: a press, drags and a release. A release on a pile card while a draw is
// accepted draws that pile's top card; a hand card dropped on the open pile with eleven cards in
// hand is discarded; any other release of a hand card forms the groups again from the order the
// drag left. Dragging a card past a neighbour swaps the two.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "games/rummy/gin_rummy/card_pair.h"

namespace GinRummy {

class GameManager;
class Player;
class PlayerUIManager;

class InputHandler : public engine::Component {
public:
    static inline engine::Handle<InputHandler> Instance;

    GameManager* mGameManager = nullptr;
    PlayerUIManager* mPlayerUIManager = nullptr;
    Player* mPlayer = nullptr;
    // The layer the cards lie in: pointer positions are turned into its space.
    engine::Handle<engine::RectTransform> mCardsLayer;
    engine::Handle<engine::RectTransform> mDiscardedCardsTrans;
    CardPair _inputCard;
    int mCardIndex = 0;
    int _dragCount = 0;
    bool mIsCardMoving = false;
    bool mIsDrag = false;
    bool _isInputActive = false;
    // How close to the open pile a dropped card must lie, in the card layer's units.
    float mOpenDeckDropDistance = 160;

    void Awake() override;
    void OnDestroy() override;

    void OnPointerDown(const CardPair& cardTransToCard);
    // The pointer at pos, in the card layer's space.
    void OnDrag(engine::Vec2 pos);
    void OnPointerUp();
    void ToggleInput(bool active) { _isInputActive = active; }
    bool IsCardInOpenDeck() const;
};

// On every card view: forwards its pointer events to the table's input handler.
class CardInputHandler : public engine::Component,
                         public engine::PointerDownHandler,
                         public engine::PointerUpHandler,
                         public engine::DragHandler {
public:
    CardPair pair;
    void Init(engine::RectTransform* cardTrans, const CardPtr& card) {
        pair = {engine::Handle<engine::RectTransform>(cardTrans), card};
    }
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
};

// The colour strips on the human's cards: group i's colour on each card of group i.
class CardComboHighlightManager : public engine::Component {
public:
    std::vector<engine::Color> mGroupIColor;
    void MapCardGroupColorDictionary(
        const std::vector<engine::Handle<engine::RectTransform>>& allCardTransforms);
    void ShowCardColor(engine::RectTransform* cardTrans, int groupIndex);
    void HideCardColor(engine::RectTransform* cardTrans);
    // The strip of a view, if it has one (tests).
    engine::Image* StripOf(const engine::RectTransform* cardTrans) const;

private:
    std::map<const engine::RectTransform*, std::array<engine::Handle<engine::Image>, 2>>
        _cardTransToGroupColorImage;
};

}  // namespace GinRummy
