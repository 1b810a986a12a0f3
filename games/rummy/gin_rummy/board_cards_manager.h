// The table's cards outside the hands: builds and shuffles the deck each round, deals ten cards
// to each seat, keeps the face-down stock (index 0 is the next card drawn) with its counter and
// the face-up open pile (the last card is the top), turns the up-card, and hands cards out of
// either pile.
#pragma once

#include <functional>
#include <vector>

#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "games/rummy/gin_rummy/card_pair.h"
#include "games/rummy/gin_rummy/rules/deck_rules.h"

namespace GinRummy {

class GameManager;
class UIManager;
class CardComboHighlightManager;

class BoardCardsManager : public engine::Component {
public:
    CardComboHighlightManager* mCardComboHighlightManager = nullptr;
    engine::Handle<Commons::CardBuilder> mCardBuilder;
    engine::Handle<Commons::CardsHelper> mCardsHelper;
    engine::Handle<Commons::CardsAnimation> mCardsAnimation;
    GameManager* mGameManager = nullptr;
    UIManager* mUIManager = nullptr;

    CardPairs _hidden;     // the stock
    CardPairs _discarded;  // the open pile

    engine::Handle<engine::RectTransform> mDiscardedCardsHolder;
    engine::Handle<engine::RectTransform> mDiscardedCardPosTrans;
    engine::Handle<engine::RectTransform> mHiddenDeckPosTrans;
    engine::Handle<engine::RectTransform> mHiddenCardCountHolderTrans;
    engine::Handle<engine::CanvasGroup> mHiddenDeckHolderCg, mDiscardedDeckSlotCg,
        mHiddenCardCountHolderCg;
    engine::Handle<engine::Text> mHiddenDeckCardCountText;

    engine::Vec3 mDeckCardScale{0.85f, 0.85f, 1};
    engine::Vec2 mDiscardedCardMinMaxZRot{-10, 10};
    float mDiscardedCardAnimDur = 0.35f;
    // One deck: each card is in the game once.
    int mDeckCount = 1;
    int mCardCountPerPlayer = kCardsEach;

    void SetCards();
    void DeclareDiscardedCard(std::function<void()> callback);
    void AddDiscardedCard(const CardPair& pair, std::function<void()> callback);
    // The open pile's top; with isRemoving it is taken off (none when the pile is empty).
    CardPair GetDiscardedDeckCard(bool isRemoving);
    // The stock's top; with shouldRemove it is taken off and the counter refreshed.
    CardPair GetHiddenDeckCard(bool shouldRemove);
    bool IsHiddenDeckEmpty() const { return _hidden.empty(); }
    void SetHiddenCardCountCardCount();
    void OnRoundRestart();

    // Every view this round made, the stock's and the open pile's and the hands'.
    const std::vector<engine::Handle<engine::RectTransform>>& roundViews() const {
        return _roundViews;
    }

private:
    void DistributeCards();
    void LayStock();
    std::vector<engine::Handle<engine::RectTransform>> _roundViews;
};

}  // namespace GinRummy
