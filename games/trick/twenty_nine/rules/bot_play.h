// The bots' card play: the lead, following suit, feeding a partner who wins, trumping, asking for
// the trump to be shown, and the card memory those choices rest on. A bot reads the real hands of
// every seat (GameData's playerToCards) and the trump suit even while it is hidden, as the table
// lets it; the card it hands back is always one the trick rules let it play.
#pragma once

#include <optional>
#include <vector>

#include "games/trick/twenty_nine/rules/bot_round_state.h"
#include "games/trick/twenty_nine/rules/game_data.h"
#include "games/trick/twenty_nine/rules/game_logic.h"
#include "games/trick/twenty_nine/rules/random_source.h"
#include "games/trick/twenty_nine/rules/trick_rules.h"

namespace TwentyNine {

// A bot's card turn.
struct BotCardChoice {
    TwentyNineCard card;
    // Index of the card in the seat's hand (GameData's playerToCards entry); kNotFound only for
    // an empty hand, when there is nothing to play.
    int handIndex = -1;
    // Ask the table to show the trump before the card goes (the seat then waits for the reveal).
    bool revealTrumpFirst = false;
    // The choice broke the trick rules and was replaced by a legal card; the seat logs it.
    bool wasCorrected = false;
};

// The seat's wait before the card goes, once the choice (and any reveal it asked for) is made.
BotWait PlayWait(bool isMarriageAnimationRunning, bool isTrumpRevealAnimRunning);

// The seat's card for the current trick. `previousTricks` are the round's decided tricks and
// `currentTrick` the cards on the table in play order. Clears and may set the state's reveal
// flag. The seat removes the returned card (not any earlier pick) from its hand and suit lists.
BotCardChoice DecideCard(int seat, const GameData& data,
                         const std::vector<HandData>& previousTricks, const HandData& currentTrick,
                         BotRoundState& state, RandomSource& random);

// One card turn's reasoning, exposed so its steps can be checked one at a time. It works on a copy
// of the table: a reveal it asks for shows the trump only in its own view.
class BotPlay {
public:
    BotPlay(int seat, const GameData& data, const std::vector<HandData>& previousTricks,
            const HandData& currentTrick, BotRoundState& state, RandomSource& random);

    // The whole turn (the same as DecideCard).
    BotCardChoice GiveCard();

    // The lead: an index into Hand().
    int AIOnLead() const;
    // Following or discarding, with the highest card counted so far; appends one pick.
    void PlayLogicalCard(const CardList& playingTypeCards, CardList& playedCard,
                         int heighestCardPoint, int heighestCardVal, bool hasTrump);
    TwentyNineCard GetCardFromListBasedOnFirstPlayedCard();
    // Following suit: an index into Hand(). The hand must hold the led suit.
    int CardTypeIndexFromList(const TwentyNineCard& firstPlayedCardInBoard) const;
    // The card to give a partner who wins: an index into `playerCards`.
    int GetFeedingCardForPartner(const CardList& playerCards, TNCardType trumpCardType);
    TwentyNineCard PlayAnyLowestCard() const;
    void PlayTrumpCard(const CardList& trumpCards, CardList& playedCard, int cardsOnTable,
                       bool hasTrump, int heighestCardPoint, int heighestCardVal,
                       int biggestCardHolder);
    bool OpponentHasTrumpAssumption() const;
    // Asks for the reveal when the trick calls for it; true when it did.
    bool CheckTrumpRevealNeed(const TwentyNineCard& firstPlayedCard);
    std::optional<TwentyNineCard> GetTrumpCardAfterTrumpReveal(bool isTrumpMust);
    std::optional<TwentyNineCard> GetMaxTrumpCard() const;
    TwentyNineCard GiveMustTrumpCardOnTrumpReveal(const CardList& trumpCards) const;

    // Card memory and hand queries.
    bool IsCardInHand(const TwentyNineCard& card) const;
    bool IsHigherCardPlayed(const TwentyNineCard& card) const;
    bool IsTheHighestCardOnMe(const TwentyNineCard& card) const;
    bool DoesPlayerIHaveSuitCards(int seat, TNCardType suit) const;
    bool DoesPlayerIHaveCounterToCard(int seat, const TwentyNineCard& card) const;
    bool DoBothOpponentHaveSuit(TNCardType suit) const;
    bool HasMarriagePairInTrump(int seat) const;
    // The first hand card of the card's suit without points, or kNotFound.
    int GetMinCardIndexFromListWithZeroPoint(const TwentyNineCard& card) const;
    // The first hand card of another suit without points; 0 when there is none.
    int GetMinCardIndexExceptTrumpCard(TNCardType cardType) const;

    // The hand the choice picks from: the seat's hand without a hidden seventh card.
    const CardList& Hand() const { return _hand; }
    bool IsTrumpShown() const { return _isTrumpShown; }
    bool HasRevealed() const { return _revealed; }

private:
    CardList SuitOf(const CardList& cards, TNCardType suit) const;
    CardList TrumpCards() const { return SuitOf(_hand, _trump); }
    bool IsTrumpSuit(const TwentyNineCard& c) const {
        return IsSuit(_trump) && c.TnCardType == _trump;
    }
    bool HandHoldsSuit(TNCardType suit) const;
    int CurrentWinner() const;
    const TwentyNineCard* CardOf(int seat) const;
    const CardList& HandOfSeat(int seat) const;
    int IndexInHand(const TwentyNineCard& card) const;
    void RevealTrump();
    BotCardChoice MakeLegal(TwentyNineCard card) const;

    int _seat;
    const GameData& _data;
    const std::vector<HandData>& _previousTricks;
    const HandData& _currentTrick;
    BotRoundState& _state;
    RandomSource& _random;
    CardList _fullHand;  // the seat's hand as the table holds it
    CardList _hand;      // the hand the choice may pick from
    CardList _board;     // the cards on the table in play order
    std::optional<TwentyNineCard> _hiddenSeventh;
    TNCardType _trump;
    bool _isTrumpShown;
    bool _revealed = false;
};

}  // namespace TwentyNine
