// The seat base: the hand as (view, card) pairs in the seat's order, the deadwood of its current
// arrangement, its match points and the turn's completion callback, which the seat answers once.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "games/rummy/gin_rummy/card_pair.h"
#include "shell/overlay/player_profile.h"

namespace GinRummy {

class GameManager;

// A seat's groups of card views, in the order it holds them.
using GroupViews = std::vector<std::vector<engine::Handle<engine::RectTransform>>>;

class PlayerAndAi : public engine::Component {
public:
    GameManager* mGameManager = nullptr;
    engine::Handle<Commons::CardBuilder> mCardBuilder;
    engine::Handle<Commons::CardsAnimation> mCardsAnimation;
    engine::Handle<Commons::PlayerProfile> mPlayerProfile;
    std::map<const GinRummyCard*, engine::Handle<engine::RectTransform>> CardToCardTransDict;
    CardPairs PlayerCardTransToCardList;
    engine::Handle<engine::RectTransform> mCardHolderTrans;
    engine::Handle<engine::Text> mPointCountText;
    CardPtr LastAddedCard;
    engine::Vec3 mCardScale{1.15f, 1.15f, 1};
    float mXGapPerCard = 80;
    float mXGapPerGroup = 0.7f;
    float mCardMoveDur = 0.25f;
    float mNewCardMoveDur = 0.45f;
    int mPlayerIndex = 0;
    int mDeadWoodCount = 0;
    int mPointCount = 0;
    bool IsInitialDistribution = true;

    void Start() override;

    virtual void SetCards(const CardPairs& pairs);
    // The turn begins; the seat answers through the callback once when it is over.
    virtual void TradeCard(std::function<void()> callback);
    virtual void RemoveCard(const CardPtr& card);
    virtual GroupViews GetGroupICardTransforms() const { return {}; }
    virtual bool IsLastGroupValid() const { return false; }
    virtual void OnRoundRestart();

    int GetIndexOfCard(const CardPairs& list, const CardPtr& card) const;
    engine::RectTransform* ViewOf(const CardPtr& card) const;
    // Points grow at once; the label counts up over 0.5 s, then callback.
    void AddPointScoreText(int addCount, std::function<void()> callback);

    int requestsMade() const { return _requests; }
    int answersGiven() const { return _answers; }

protected:
    // Ends the turn through the stored callback, once.
    void EndTurn();
    std::function<void()> OnTurnEndCallback;

private:
    int _requests = 0, _answers = 0;
};

}  // namespace GinRummy
