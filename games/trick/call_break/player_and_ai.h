// The seat base of the Call Break table: the hand (two parallel lists, grouped by suit and
// ascending within each), the legal plays of the seat's turn, its bid and its trick label, and
// the operations through which the flow asks the seat for its part. Each request's callback is
// answered once; a second answer is refused and logged.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "card_kit/cards_helper.h"
#include "engine/handle.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "games/trick/call_break/rules/call_break_card.h"
#include "games/trick/call_break/rules/call_break_rules.h"
#include "shell/overlay/player_profile.h"
#include "shell/table/seat_requests.h"

namespace CallBreak {

class GameManager;

// The seat's card for the trick: the card, its view and the seat's place in the playing order.
using GiveCardCallback =
    std::function<void(const CallBreakCard& card, engine::RectTransform* view, int index)>;
// The seat's bid is stored in targetHandWinCount; the callback takes the seat number.
using CallCountCallback = std::function<void(int index)>;

class PlayerAndAI : public engine::Component {
public:
    engine::Handle<Commons::PlayerProfile> mPlayerProfile;
    // Entry i shows entry i of distributedCards.
    Commons::CardVisualList distributedCardTransList;
    Hand distributedCards;
    // Hand positions the seat may play now; empty between its turns.
    std::vector<int> playableCardsIndexes;
    engine::Handle<engine::Text> playerWinCountText;
    engine::Handle<Commons::CardsAnimation> cardsAnimation;
    GameManager* gameManager = nullptr;
    // The holder of the seat's cards on the table.
    engine::Handle<engine::RectTransform> playerCardTransform;
    int seatIndex = 0;
    int handWinCount = 0;
    // kNoBid until the seat bids (all through Call Bridge's first round).
    int targetHandWinCount = kNoBid;

    void Start() override;

    // Adds dealt cards and their views to the hand and sorts it.
    virtual void SetCards(const Hand& cards, const Commons::CardVisualList& cardTransList);
    // The deal animation has ended.
    virtual void OnCardsDistributed() {}
    // Asks for the seat's bid; index is the seat number the callback is given back.
    virtual void SetPlayerCallCount(int index, CallCountCallback callback);
    void PlayerWonHand();
    // Asks for a card: lights the seat and works out the legal plays. index is the seat's place
    // in the trick's playing order.
    virtual void GiveCard(const Hand& playedCards, int index, GiveCardCallback getCardFromPlayers);
    // The four cards of the trick just taken.
    virtual void SetPlayedCards(const Hand& playedCards) { (void)playedCards; }
    void UpdateTrickCountText();
    void ResetTrickCount();
    void RoundEnded() { handWinCount = 0; }

    std::vector<int> GetCardTypeIndexes(CardType cardType, int minVal) const;
    // The hand's position of the card that view shows, or -1.
    int IndexOfView(const engine::RectTransform* view) const;

    // Requests handed to this seat and answers it gave (whole-match checks).
    int requestsMade() const { return _requests.made(); }
    int answersGiven() const { return _requests.answered(); }

protected:
    // Removes the card at a hand position from both lists.
    void RemoveCardAt(int index);
    Mode mode() const;
    // Wraps a request's callback so that it runs once.
    template <class... A>
    std::function<void(A...)> Once(std::function<void(A...)> callback);

private:
    void SortCards();
    void SetPlayableCardIndexes(const Hand& playedCards);

    Commons::SeatRequests _requests;
};

template <class... A>
std::function<void(A...)> PlayerAndAI::Once(std::function<void(A...)> callback) {
    return _requests.Once(std::move(callback),
                          engine::Cat("__Seat: Player ", seatIndex, " answered a request twice"));
}

}  // namespace CallBreak
