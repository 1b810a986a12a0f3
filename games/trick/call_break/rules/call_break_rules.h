// Call Break, and its variant Call Bridge, as a player would explain them.
//
// Four players, each on their own, are dealt thirteen cards from one deck. Spades are always
// trumps and the ace is high. Before the tricks every player calls how many of the thirteen
// tricks they mean to take. The player after the dealer leads the first trick, and no one may
// lead it with a spade while holding anything else. Everyone follows suit; in Call Break a player
// must also beat the best card of the led suit when they can, unless a spade already rules the
// trick. A player out of the led suit must trump (beating the best spade in the trick when they
// can); only with neither may they throw anything. The highest spade takes the trick, else the
// highest card of the led suit, and the winner leads the next one.
//
// Taking fewer tricks than called costs the call; making it scores the call, and in Call Break
// each trick beyond it adds a tenth of a point (4 called, 7 taken: 4.3). Five rounds make a match,
// and the highest total wins. Call Bridge plays its first round without calls (each trick taken
// scores a point), gives nothing for extra tricks and ends at the first round after which someone
// has 13 points (or after thirteen rounds), the highest total winning.
//
// Scores are kept in whole tenths of a point, so adding them up never drifts.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/trick/call_break/rules/call_break_card.h"

namespace CallBreak {

enum class Mode { CallBreak, CallBridge };

// "Call Break" or "Call Bridge".
const char* ModeName(Mode mode);

inline constexpr int kSeatCount = 4;
// Cards dealt to each seat, and tricks in a round.
inline constexpr int kCardsPerSeat = 13;
inline constexpr CardType kTrumpCardType = CardType::Spade;
// A seat's bid before it has called (every seat in Call Bridge's first round).
inline constexpr int kNoBid = -1;
inline constexpr int kMinBid = 1;
inline constexpr int kMaxBid = 13;
inline constexpr int kCallBreakRoundCount = 5;
inline constexpr int kCallBridgeTargetTenths = 130;
inline constexpr int kCallBridgeMaxRoundCount = 13;

// Per seat, in tenths of a point.
using SeatTenths = std::array<int, kSeatCount>;
// Per seat: bids, or tricks won.
using SeatCounts = std::array<int, kSeatCount>;

// The seats in playing order for the next trick. The first trick of a round (no winner yet,
// handWinnerIndex -1) starts with the seat below the dealer and ends with the dealer; a later one
// starts with the last trick's winner. Play goes down: 3, 2, 1, 0, 3 ...
std::vector<int> GetCurrentHandSequence(int currCardDistributorIndex, int handWinnerIndex);

// The position in the trick of the card that takes it: the highest spade, else the highest card
// of the led suit. -1 for an empty trick.
int GetWinnerIndex(const Hand& playedCards);

// The hand's positions of the cards of cardType (CardType::None: any suit) above minVal.
std::vector<int> GetCardTypeIndexes(const Hand& hand, CardType cardType, int minVal);

// The hand's positions of the cards the seat may play on the trick so far (empty: it leads).
// The first trick is the one a seat meets still holding cardsPerSeat cards. Never empty while
// the hand holds a card.
std::vector<int> GetPlayableCardIndexes(const Hand& hand, const Hand& playedCards, Mode mode,
                                        int cardsPerSeat = kCardsPerSeat, const RuleLog& log = {});
bool IsPlayable(const Hand& hand, const Hand& playedCards, Mode mode, const CallBreakCard& card,
                int cardsPerSeat = kCardsPerSeat);

// Whether the seats bid in this round (roundCount counts from 1).
bool HasBids(Mode mode, int roundCount);

// A seat's score for one round, in tenths.
int GetRoundScore(Mode mode, int roundCount, int bid, int tricksWon);
SeatTenths GetPlayerScores(Mode mode, int roundCount, const SeatCounts& bids,
                           const SeatCounts& tricksWon, const RuleLog& log = {});

// Whether the match ends after this round, given the totals after it.
bool IsMatchOver(Mode mode, int roundCount, const SeatTenths& totals);
// The seat with the highest total; the lowest such seat on a tie.
int GetMatchWinnerIndex(const SeatTenths& totals);

// The next round's dealer: one seat down, 3 after 0.
int NextDealer(int dealer);

// A score as the table writes it: "." before the tenth, no trailing zero ("4.3", "-3", "0").
std::string ScoreText(int tenths);
// A seat's trick label: "2 / 4" with a bid, "2" without.
std::string TrickCountText(int handWinCount, int targetHandWinCount);

}  // namespace CallBreak
