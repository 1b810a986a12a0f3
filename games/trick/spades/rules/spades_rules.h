// Spades, as a player would explain it.
//
// Four players sit in two partnerships: you and the player opposite you against the two on your
// sides. One deck is dealt, thirteen cards each. Spades are always trumps and the ace is high.
// Before the tricks every player bids how many tricks they expect to take (you may bid nil, that
// you will take none); a partnership's two bids are its contract. The player after the dealer
// leads the first trick. Everyone must follow the led suit when they can, and otherwise may play
// any card. Nobody may lead a spade until a spade has been played in the round, unless they hold
// nothing else. The highest spade takes the trick, else the highest card of the led suit, and
// the winner leads the next one.
//
// A partnership that takes at least its contract scores ten points per trick bid and one per
// trick over; one that falls short loses ten points per trick bid. A nil bid scores 100 when the
// nil bidder takes no trick and costs 100 when they take any, while the partner's bid is scored
// on its own. The match ends after the first round at whose end a partnership has 500 points;
// the higher total wins, a tie going to your side.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "games/trick/spades/rules/spades_card.h"

namespace Spades {

inline constexpr int kSeatCount = 4;
// Cards dealt to each seat, and tricks in a round.
inline constexpr int kCardsPerSeat = 13;
inline constexpr CardType kTrumpCardType = CardType::Spade;
// A bid of no tricks; only the human may make it.
inline constexpr int kNilBid = 0;
// The highest bid the human's panel offers and its hint points at.
inline constexpr int kMaxHumanBid = 7;
inline constexpr int kTargetScore = 500;
// Team 0 is seats 0 and 2 (the human's), team 1 seats 1 and 3.
inline constexpr int kTeamCount = 2;

// Per seat: bids, or tricks won.
using SeatCounts = std::array<int, kSeatCount>;
// Per team.
using TeamScores = std::array<int, kTeamCount>;

// After seat s comes s + 1, after 3 comes 0.
int GetNextPlayerIndex(int playerIndex);
// 0 and 2 are partners, 1 and 3.
int GetPartnerIndex(int playerIndex);
int TeamOf(int playerIndex);

// The four seats of a trick in playing order: the last trick's winner first, or on the first
// trick of a round (handWinnerIndex -1) the seat after the dealer.
std::vector<int> GetHandSequence(int dealerIndex, int handWinnerIndex);

// The position in the trick of the card that takes it: the highest spade, else the highest card
// of the led suit. -1 for an empty trick.
int GetWinnerIndex(const Hand& cards);

// The hand's positions of the cards of cardType (CardType::None: every card) above minVal. The
// walk stops at the first card of another suit after a match, so the hand must be grouped by
// suit, as a seat keeps it.
std::vector<int> GetCardTypeIndexes(const Hand& hand, CardType cardType, int minVal);

// The hand's positions of the cards the seat may play on the trick so far (empty: it leads).
// Following: the led suit when held, else anything. Leading: anything once a spade has been
// played in the round, else anything but a spade unless the hand holds only spades. Never empty
// while the hand holds a card.
std::vector<int> GetPlayableCardIndexes(const Hand& hand, const Hand& playedCards,
                                        bool isTrumpPlayed);
bool IsPlayable(const Hand& hand, const Hand& playedCards, bool isTrumpPlayed,
                const SpadesCard& card);

// How many tricks the hand should take: counted from its aces and kings, its high and low spades
// and its short side suits. At least 1.
int GetBidAmount(const Hand& hand);
// What the human's hint points at: the estimate, at most kMaxHumanBid.
int GetHintBid(const Hand& hand);
// A bot's bid: the estimate, at most 7 at seat 1 and 6 at seats 2 and 3; never nil.
int GetBotBid(const Hand& hand, int playerIndex);
// The bid a bid button stands for, read from its object's name: lower-cased, without a leading
// "bid", a decimal integer. Any other name is a nil bid.
int BidFromButtonName(std::string_view name);

// One contract: -10 per trick bid when short of it, else 9 per trick bid plus the tricks taken
// (ten per trick bid and one per trick over).
int GetTeamScore(int bidAmount, int winCount);
// The round's score of team 0, then team 1, from the seats' bids and tricks. A nil bid by the
// human (seat 0) scores its partner's contract alone, plus 100 when the human took no trick and
// minus 100 when it took any.
TeamScores GetTeamScores(const SeatCounts& bids, const SeatCounts& wins);

// Whether the match ends with these totals: a team at kTargetScore or more.
bool IsMatchOver(const TeamScores& totals);
// The team that won a finished match: the higher total, team 0 on a tie.
int GetWinnerTeam(const TeamScores& totals);

// The values a score count-up shows from prev to curr: steps of 5, the last one landing on curr;
// a fall shows curr at once. Empty when nothing changes.
std::vector<int> CountUpValues(int prev, int curr);

// A seat's trick label: "3 / 4", tricks won over the bid.
std::string BidText(int winCount, int bidAmount);

}  // namespace Spades
