// The table: the 108-card deck, its shuffle, the wild joker, the stock and the open pile. The
// last entry of a pile's lists is its top.
#pragma once

#include <functional>
#include <vector>

#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/sprite.h"
#include "games/rummy/indian_rummy/card_pair.h"
#include "games/rummy/indian_rummy/rules/deck_rules.h"

namespace IndianRummy {

class GameManager;
class UIManager;

bool CardBackShows(const engine::RectTransform& view, const Commons::CardBuilder* builder);
void SetCardShadows(engine::RectTransform& view, bool left, bool overall);

class BoardCardsManager : public engine::Component {
public:
    static inline engine::Handle<BoardCardsManager> instance;

    GameManager* mGameManager = nullptr;
    UIManager* mUIManager = nullptr;
    engine::Handle<Commons::CardBuilder> mCardBuilder;
    engine::Handle<Commons::CardsHelper> mCardsHelper;
    engine::Handle<Commons::CardsAnimation> mCardsAnimation;

    std::vector<engine::Handle<engine::RectTransform>> _hiddenCardTransforms;
    CardList _hiddenCards;
    std::vector<engine::Handle<engine::RectTransform>> _discardedDeckCardTransforms;
    CardList _discardedDeckCards;

    engine::Handle<engine::RectTransform> mCardHolderTrans;
    engine::Handle<engine::RectTransform> mGameOverCalledDeclaredCardPos;
    engine::Handle<engine::RectTransform> mDiscardedCardsHolder;
    engine::Handle<engine::RectTransform> mDiscardedCardPosTrans;
    engine::SpritePtr mJokerCardFrontPr;
    engine::SpritePtr mJokerSignPr;
    engine::Handle<engine::RectTransform> _declaredJokerCardTrans;
    engine::Handle<engine::CanvasGroup> mClosedDeckHolderCg;
    engine::Handle<engine::CanvasGroup> mDiscardedDeckSlotCg;
    CardPtr _declaredJokerCard;
    engine::Vec2 mLastCardPos{-60, 0};
    engine::Vec3 mLastCardRot{0, 0, 90};
    engine::Vec2 mJokerSignPos{44, 72};
    float mDiscardedCardAnimDur = 0.35f;
    // How long the riffle of the shuffle takes, whatever the deck's size: as long as a single
    // 52-card deck's at the card kit's pace.
    float mShuffleRiffleDuration = 5.2f;
    int mDeckCount = kDeckCount;
    int mInitJokerCount = kInitJokerCount;
    int mCardCountPerPlayer = kCardCountPerPlayer;

    void Awake() override { instance = this; }

    // Builds the deck, shuffles it, turns up the wild joker and the first open card, then deals.
    void StartTable();

    CardPair GetHiddenDeckCard();
    void RemoveHiddenCard(const CardPtr& card);
    // The open pile's top; when isRemoving it leaves the pile. Empty when the pile is.
    CardPair GetDiscardedDeckCard(bool isRemoving);
    void AddDiscardedCard(engine::RectTransform* view, const CardPtr& card,
                          std::function<void()> onLanded);
    void AddHiddenCard(engine::Vec3 worldPosition, engine::RectTransform* view, const CardPtr& card,
                       std::function<void()> onLanded);
    bool IsHiddenDeckEmpty() const { return _hiddenCards.empty(); }
    CardPair StockTop() const;
    void OnCalledForGameOver();

    // The views of the stock, for the input handler to know a stock card.
    bool IsStockView(const engine::RectTransform* view) const;
    // Each view's card, for the input handler.
    CardPtr CardOfView(const engine::RectTransform* view) const;
    const std::vector<CardPair>& AllCards() const { return _allCards; }

private:
    engine::RectTransform* MakePrintedJokerView();
    void Shuffle();
    void DeclareJokerCard();
    void ChangeCardToJoker(engine::RectTransform* view, const CardPtr& card);
    void DistributeCards();
    void PlayCardSound() const;
    void AddDeckCard(engine::Handle<engine::RectTransform> view, const CardPtr& card);

    std::vector<CardPair> _allCards;
};

}  // namespace IndianRummy
