// Nine-Card. Four players are dealt 9 cards each and split them into three groups of three. Three
// hands are then played: in each hand every player lays down his next group and the strongest
// group takes the hand. Whoever takes two of the three hands wins the match and the coins of the
// pot; when each hand went to someone else the match is drawn and its pot is added to the next
// win. Matches follow one another at the same table.
//
// This file holds the match's result and its pot. The groups' values, the deal and the arranging
// are the rules both arranging games share (games/arranging/shared/).
#pragma once

#include <vector>

namespace NineCard {

// Hands in a match.
inline constexpr int kHandsPerMatch = 3;
// Coins in a match's pot, and the coins each flying seat sends the winner.
inline constexpr int kPot = 30;
inline constexpr int kCoinsPerSeat = 10;

// The seat that took at least two of the three hands, −1 for a draw.
int MatchWinner(const std::vector<int>& handsWon);
// Coins of a won match: 30, and 30 more for every drawn match since the last win.
inline int MatchPot(int drawCount) {
    return kPot + kPot * drawCount;
}

}  // namespace NineCard
