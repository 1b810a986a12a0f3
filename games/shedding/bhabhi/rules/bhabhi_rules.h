// Bhabhi, as a player would explain it.
//
// Four players share one deck, thirteen cards each, and each tries to be rid of their cards.
// Whoever holds the ace of spades leads the first hand with any card they like; then everyone
// plays one card in turn, and must follow the led suit while they have it. A player who has
// none of the led suit plays any other card, and that stops the hand at once: whoever played
// the highest card of the led suit must pick up every card of the hand and lead the next one.
// When everyone follows, the hand is thrown away and its highest card leads next. The ace is
// high everywhere. Players who run out of cards are out, in the order they run out (from the
// third hand on, counted as each hand starts), and the last one left holding cards loses. The
// round also ends as soon as you run out: the others are then placed by how few cards they hold.
// You win only by being the first out. There are no points.
#pragma once

#include <array>
#include <vector>

#include "games/shedding/bhabhi/rules/bhabhi_card.h"

namespace Bhabhi {

inline constexpr int kSeatCount = 4;
inline constexpr int kCardsPerSeat = 13;
inline constexpr int kDeckSize = 52;
// Seat 0 is the human.
inline constexpr int kClientSeat = 0;

// Per seat, in seat order: the number of cards each holds.
using SeatCounts = std::array<int, kSeatCount>;

// The deal: per seat, the deck positions it receives, in the order it receives them. The deck
// is dealt from its last card down, thirteen to seat 0, then thirteen to seat 1 and so on, so
// seat s takes positions 51 - 13s down to 39 - 13s. A short deck leaves the last seats short;
// a long one leaves its first cards undealt.
std::array<std::vector<int>, kSeatCount> DealDeckIndexes(int deckSize);

// The first seat, in seat order, whose hand holds the ace of spades; -1 when none does.
int FindAceOfSpadesHolder(const std::array<Hand, kSeatCount>& hands);

// The seats that play the next hand, leader first: from the last hand's leader-to-be
// (handWinnerIndex), or on the first hand (-1) from the holder of the ace of spades, round the
// table in seat order, leaving out the seats already ranked.
std::vector<int> GetCurrentHandSequence(const std::vector<int>& playerRankings,
                                        int aceOfSpadesHolderIndex, int handWinnerIndex);

// The position, within playedCards, of the highest card of the suit of its first card, the
// earliest on equal values; -1 for no cards. Other suits never win.
int GetWinningCardIndex(const Hand& playedCards);

// The hand's positions of the cards of cardType (CardType::None: every card) above minVal. The
// walk stops at the first card of another suit after a match, so the hand must be grouped by
// suit, as a seat keeps it.
std::vector<int> GetCardTypeIndexes(const Hand& hand, CardType cardType, int minVal);

// The hand's positions the seat may play on the cards played so far: anything when it leads
// (playedCards empty), else the led suit while it holds one, else anything.
std::vector<int> GetPlayableCardIndexes(const Hand& hand, const Hand& playedCards);
bool IsPlayable(const Hand& hand, const Hand& playedCards, const BhabhiCard& card);

// What the last card of playedCards does to the hand.
enum class PlayOutcome {
    Cut,       // a card off the led suit: the hand stops and is picked up
    NextSeat,  // the next seat of the sequence plays
    FullHand,  // everyone followed: the hand is thrown away
};
struct PlayResolution {
    PlayOutcome outcome = PlayOutcome::NextSeat;
    // Cut: the seat that picks the hand up and leads next; NextSeat: the seat that plays next;
    // FullHand: the seat that leads next. -1 when the cards and sequence do not fit.
    int seat = -1;
    // Cut only: the pick-up seat is the hand's own leader (its led suit came back to it).
    bool backToLeader = false;
};
// playedCards are the hand's cards in playing order, entry k played by handSequence[k].
PlayResolution ResolvePlayedCard(const Hand& playedCards, const std::vector<int>& handSequence);

// Whether seats that ran out are ranked before the hand about to start: from the third hand on
// (handCount is the number of hands started before it).
bool ShouldRankBeforeHand(int handCount);
// Appends to ranking, in seat order, each seat not yet in it that holds no card.
void SetWinnerRanking(std::vector<int>& ranking, const SeatCounts& held);
// The round is over once the human holds no card, or more than two seats hold none.
bool IsRoundOver(const SeatCounts& held);
// Appends the seats missing from ranking by how few cards they hold, seat order on equal
// counts. The last entry is the loser.
void CompleteRanking(std::vector<int>& ranking, const SeatCounts& held);
// The human wins only as the first seat out.
bool IsClientWinner(const std::vector<int>& ranking);
// The seats the scoreboard shows: the first out, the second out and the loser (the last entry);
// -1 where the ranking is too short.
std::array<int, 3> ScoreboardSeats(const std::vector<int>& ranking);
// Each seat's place in the ranking, 1 for the first out; 0 for a seat not in it.
SeatCounts Places(const std::vector<int>& ranking);

}  // namespace Bhabhi
