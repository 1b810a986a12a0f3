// 2-3-5, as a player would explain it: three players share a deck of thirty cards (eight to ace
// in every suit, plus the seven of hearts and the seven of spades). Each round the player after
// the dealer looks at their first five cards and names trump; then everyone gets ten cards. That
// player must take five tricks, the next three and the dealer two. Follow suit if you can, else
// trump if you can; the seven of hearts beats everything, then the seven of spades, then the
// highest trump, then the highest card of the suit led. From the second round on, a player who
// took more tricks than their target swaps cards with each player who fell short: they take a
// card blind from that player's hand and hand one of their own back, once for every trick of the
// difference. After six rounds the most tricks in all wins.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "card_kit/card.h"

namespace TwoThreeFive {

using Commons::Card;
using Commons::CardType;

inline constexpr int kSeatCount = 3;
inline constexpr int kDeckSize = 30;
inline constexpr int kCardsPerSeat = 10;
inline constexpr int kMaxTrickCount = 10;
inline constexpr int kMaxRoundCount = 6;
// The trump chooser sees this many cards before choosing.
inline constexpr int kTrumpChooserFirstCards = kCardsPerSeat / 2;
// The two sevens that stay in the deck, re-valued above the ace.
inline constexpr int kSevenOfSpadesValue = 15;
inline constexpr int kSevenOfHeartsValue = 16;
inline constexpr int kAceValue = 14;
// The dealer of each round, by its place in a cycle of three.
inline constexpr std::array<int, kSeatCount> kDealerSequence{2, 0, 1};

using Hand = std::vector<Card>;
using SeatCounts = std::array<int, kSeatCount>;

// The value a card of the 52-card deck has in this game, or 0 when it is left out: 8 to 14 as
// they are, the seven of spades 15, the seven of hearts 16, everything else dropped.
int GameValue(CardType suit, int value);
// The thirty cards in the kit's deck order: the spade seven, spades 8 to 14, the heart seven,
// hearts 8 to 14, then clubs and diamonds 8 to 14.
Hand DeckOrder();

// Play goes upward: 0, 1, 2, 0, ...
int GetNextPlayer(int playerIndex);
// The dealer of the round at position (0, 1, 2, ...) of the match's cycle.
int DealerOf(int sequencePosition);
// The seat after the dealer chooses trump, leads the first trick and must take 5.
int TrumpChooserOf(int dealer);
// Targets by seat: dealer + 1 takes 5, dealer + 2 takes 3, the dealer 2.
SeatCounts TargetTrickCounts(int dealer);
// The seats in the order they play a trick: the leader, then upward.
std::vector<int> TrickSequence(int leader);

// The hand positions that may be played to the trick: any card when leading; else the led suit
// when held; else a trump when held; else any card.
std::vector<int> LegalPlays(const Hand& hand, const Hand& trick, CardType trump);
bool HasSuit(const Hand& hand, CardType suit);

// The position of the winning card among the played cards: a special seven first (the higher
// value wins), then the highest trump, then the highest card of the led suit. 0 when empty.
int GetWinnerIndex(const Hand& playedCards, CardType trump);

// One exchange of the trading phase: the taker takes count cards blind from the giver's hand
// and hands back as many of its own.
struct TradeRecord {
    int taker = 0;
    int giver = 0;
    int count = 0;
    bool operator==(const TradeRecord&) const = default;
};

// The trades that settle the previous round: each seat that took more tricks than its target
// trades, in seat order, with each seat that took fewer, in seat order, as many cards as the
// lesser of what it still has over its target and what that seat still owes. The counts of a
// seat's trades add up to its difference from its target.
std::vector<TradeRecord> TradeRecords(const SeatCounts& won, const SeatCounts& target);

// The match's winner by the totals: the only seat with the highest total, or seat 1 when the two
// bots alone share it; -1 when the human shares the highest total.
int GetGameWinner(const SeatCounts& totals);

// A seat's label: "won / target".
std::string TrickCountText(int won, int target);
// "Heart 16"; for log lines.
std::string CardName(const Card& card);

}  // namespace TwoThreeFive
