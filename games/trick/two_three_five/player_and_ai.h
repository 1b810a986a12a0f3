// The seat base: the hand in hand order (suits Spade, Heart, Club, Diamond, ascending values), the
// seat's target and tricks won with their label, its dealer mark, and the operations through
// which the round asks the seat for a trump, a card or a trade. Each request's callback is
// answered once.
#pragma once

#include <functional>

#include "card_kit/cards_animation.h"
#include "card_kit/cards_helper.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "games/trick/two_three_five/card_pair.h"
#include "shell/overlay/player_profile.h"
#include "shell/table/seat_requests.h"

namespace TwoThreeFive {

class GameManager;

using PlayingCardCallback = std::function<void(const CardPair& card)>;
using TrumpCallback = std::function<void(CardType trump)>;

class PlayerAndAI : public engine::Component {
public:
    engine::Handle<Commons::CardsHelper> mCardsHelper;
    GameManager* mGameManager = nullptr;
    engine::Handle<Commons::PlayerProfile> mPlayerProfile;
    CardPairs mPlayingCards;
    PlayingCardCallback mGivePlayingCardCallback;
    TrumpCallback mSetTrumpCallback;
    engine::Handle<engine::RectTransform> mCenterTrans;
    engine::Handle<engine::CanvasGroup> mDealerIconCg;
    engine::Handle<engine::Text> mScoreCountText;
    engine::Handle<engine::SceneObject> mStatHolderGo;
    engine::Vec3 mCardScale{1, 1, 1};
    float mCardXSpacing = 50;
    float mCardDistributeMoveDur = 0.35f;
    int mTargetTrickWinCount = 0;
    int mCurrentTrickWinCount = 0;
    int mPlayerIndex = 0;

    // Dims the seat's widget at once.
    void Start() override;

    // The seat is a taker: it exchanges cardTradeCount cards with the seat it takes from.
    virtual void TradeCards(int takingCardsFromPlayerIndex, int cardTradeCount,
                            std::function<void()> callback);
    // Adds cards to the hand, sorts it and lays it out; callback once they have arrived.
    virtual void SetPlayingCards(const CardPairs& playingCards, std::function<void()> callback);
    virtual void RepositionCards() {}
    virtual void GivePlayingCard(PlayingCardCallback callback);
    virtual void SetTrumpCard(TrumpCallback callback);
    // The one way a card leaves the hand for the trick.
    virtual void SendPlayingCard(int cardIndex);

    void SetDealerIcon();
    void SetPlayerTargetTrickCount(int targetTrickCount);
    void OnPlayerTrickWin();
    void OnHandEnd();

    // The round's trump, None between rounds.
    CardType Trump() const;
    // Requests handed to the seat and answers it gave (whole-match checks).
    int requestsMade() const { return _requests.made(); }
    int answersGiven() const { return _requests.answered(); }

protected:
    void SortHand();
    void UpdateLabel();
    // A delayed step of the current round: dropped once the round was dealt again.
    void RoundLater(float delay, std::function<void()> fn);
    // The current trick's cards.
    Hand TrickCards() const;

private:
    Commons::SeatRequests _requests;
};

}  // namespace TwoThreeFive
