// Hearts, as a player would explain it.
//
// Four players, each on their own, are dealt thirteen cards from one deck; the ace is high and
// there are no trumps. In three rounds out of four each player first passes three cards: to the
// player on the left, then to the right, then across, then no passing, and round again. Whoever
// holds the two of clubs once the cards have been passed leads it to the first trick. Everyone
// follows suit when they can; a player who cannot may throw anything, hearts and the queen of
// spades too, even on the first trick. The highest card of the led suit takes the trick, and its
// taker leads the next. No one may lead a heart or the queen of spades until a heart or the queen
// has been thrown in the round, unless they hold nothing else.
//
// Each heart taken costs a point and the queen of spades thirteen: 26 points a round. A player who
// takes all 26 "shoots the moon": they score nothing and everyone else takes 26. Round points add
// up, and once someone has 100 or more at the end of a round the match is over: the lowest total
// wins, the lower seat on a tie.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/trick/hearts/rules/hearts_card.h"

namespace Hearts {

inline constexpr int kSeatCount = 4;
// Cards dealt to each seat, and tricks in a round.
inline constexpr int kCardsPerSeat = 13;
inline constexpr int kPassCardCount = 3;
inline constexpr int kRoundPoints = 26;
inline constexpr int kMatchEndTotal = 100;

// Per seat: points, or totals.
using SeatPoints = std::array<int, kSeatCount>;
// Seats in some order (a playing order, a ranking).
using SeatOrder = std::array<int, kSeatCount>;

// The order a seat ranks cards in when it chooses, from the card it most wants to be rid of to
// the least: the queen of spades, the hearts from the ace down, then the cards without points
// from the highest value down; cards of one value go in suit order (spades, hearts, clubs,
// diamonds). A strict order with no two cards equal, so every sort of the same cards agrees.
bool RanksBefore(const HeartsCard& card1, const HeartsCard& card2);
// The same as a comparison: -1 when card1 goes first, 1 when card2 does, 0 for the same card.
int CompareCard(const HeartsCard& card1, const HeartsCard& card2);
// A copy of the cards in that order.
Hand SortedByRank(Hand cards);

// The passing cycle: a round's place in it, counted 1 to 4 (any other number counts as no pass).
enum class PassDirection { ToLeft = 1, ToRight = 2, Across = 3, None = 4 };
PassDirection DirectionOf(int tradeRoundCount);
// The place in the cycle of the round after one at tradeRoundCount: 1, 2, 3, 4, 1 ...
int NextTradeRound(int tradeRoundCount);
// The seat that receives the cards seat playerIndex passes: the previous seat (to the left), the
// next (to the right) or the one across; -1 in a round without passing.
int GetPlayerITradePartner(int tradeRoundCount, int playerIndex);
// The seat whose cards seat playerIndex receives; -1 without passing.
int GetPlayerITradeSource(int tradeRoundCount, int playerIndex);
// What the pass panel says: "Pass to left", "Pass to right", "Pass across"; empty without a pass.
std::string PassLabel(int tradeRoundCount);
// The hand positions of the three cards a seat offers to pass: the first three in rank order.
std::vector<int> PassChoice(const Hand& hand);

// The seat holding the two of clubs, which leads the first trick; -1 when none does. Asked once
// the cards have been passed, so the seat that received the two of clubs leads with it.
int FindLeader(const std::array<Hand, kSeatCount>& hands);

// The seats in playing order for the next trick: the last trick's winner, or the leader of the
// round for its first trick (handWinnerIndex -1), then the others in rising seat order, round
// from seat 3 to seat 0.
SeatOrder GetCurrentHandSequence(int dealerIndex, int handWinnerIndex);

// The hand positions a seat may play. trick holds the cards played to the trick so far in playing
// order (empty: the seat leads); isPointCardPlayed tells whether a heart or the queen of spades
// has been played in the round; isFirstTrick whether this is the round's first trick. The first
// that applies decides: a single card; the first lead, holding the two of clubs: that card alone;
// a lead once a point card has been played: any card; an earlier lead: a card without points, any
// card when the hand holds only point cards; a follow: the led suit, any card when void in it.
std::vector<int> GetPlayableCardIndexes(const Hand& hand, const Hand& trick, bool isPointCardPlayed,
                                        bool isFirstTrick);
bool IsPlayable(const Hand& hand, const Hand& trick, bool isPointCardPlayed, bool isFirstTrick,
                const HeartsCard& card);

// The position in the trick (in playing order) of the card that takes it: the highest of the led
// suit. -1 for an empty trick.
int GetWinnerIndex(const Hand& trick);

// A round's scores from the points each seat took: as taken, unless one seat took all 26, which
// then scores 0 while every other seat scores 26.
struct RoundScore {
    SeatPoints points{};
    // The seat that took every point, or -1.
    int moonShooter = -1;
};
RoundScore ScoreRound(const SeatPoints& taken);

// Whether the match ends with these totals: one of them has reached 100.
bool IsMatchOver(const SeatPoints& totals);
// The seats from the best to the worst: the lowest total first, the lower seat first on a tie.
// The winner is the first; the scoreboard's rank labels follow it too.
SeatOrder Ranking(const SeatPoints& totals);
int GetMatchWinnerIndex(const SeatPoints& totals);
// A rank as the scoreboard writes it, counting from 1: "01.", "02." ... "10.".
std::string RankLabel(int rank);

}  // namespace Hearts
