// The deck of the Crazy Eights table: the round's 52 views and their cards, the draw pile (last
// entry on top), the discard pile (oldest first) with its top card, the shuffle, the deal, the
// draws (the pile refilled from the discards when it runs short, and never more cards handed out
// than the two piles hold) and the round's clean-up. Every view of the round is in one place at a
// time: the draw pile, the discard pile or one seat's hand.
#pragma once

#include <functional>
#include <vector>

#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/random.h"
#include "games/shedding/crazy_eights/card_manager.h"

namespace CrazyEights {

class GameManager;

class CardsManager : public engine::Component {
public:
    engine::Handle<Commons::CardsHelper> mCardsHelper;
    engine::Handle<Commons::CardsAnimation> mCardsAnimation;
    engine::Handle<Commons::CardBuilder> mCardBuilder;
    GameManager* mGameManager = nullptr;
    engine::Handle<CardManager> mLastFaceUpCardManager;
    CardList _allCardManagers;
    CardList _faceDownCardManagers;
    CardList _faceUpCardManagers;
    engine::Handle<engine::RectTransform> mFaceDownCardsHolderTrans;
    engine::Handle<engine::RectTransform> mFaceUpCardsHolderTrans;
    engine::Vec2 mFaceUpCardMinMaxZRot{-10, 10};
    float mCardScale = 2;
    static constexpr int CardCountPerPlayerOn2Players = kCardCountPerPlayerOn2Players;
    static constexpr int NormalCardCountPerPlayer = kNormalCardCountPerPlayer;

    void InitiateDeck(std::function<void()> callback);
    void ShuffleDeck(std::function<void()> callback);
    void DistributeInitialPlayerCards(std::function<void()> callback);
    void GivePlayerCards(int playerIndex, int cardCount, std::function<void()> callback);
    void DeclareFirstFaceUpCard(std::function<void()> callback);
    void AddFaceUpCard(CardManager& cardManager, float dur, std::function<void()> callback);
    CardList GetCards(int cardCount);
    void OnRoundEnd();
    // Every discard but the top one goes back on the draw pile, face down.
    void ResetFaceUpCardsToFaceDown(std::function<void()> callback);

    // The top discard's card; a blank card before the first up-card.
    CrazyEightCard TopCard() const;

private:
    CardList GetCardManagers();
    void SendPlayerCards(int playerIndex, int cardCount, std::function<void()> callback);
    void OnPlayerICardDistributionComplete();
    void PutHolderAt(const engine::Handle<engine::RectTransform>& holder, int sibling);

    std::function<void()> _onAllCardDistributionCompleteCallback;
    int _totalCardDistributionCompleteCount = 0;
    engine::Rng _random = engine::Rng::FromRoot();
};

}  // namespace CrazyEights
