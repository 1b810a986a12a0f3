// Hazari. Four players are dealt 13 cards each and split them into three groups of three and one
// of four. Four hands are then played: in each hand every player lays down his next group, the
// strongest group takes the hand (a four-card group counts its first three cards) and its player
// scores every card laid down in it, 5 for a card below ten and 10 for ten, jack, queen, king and
// ace. The scores run on from deal to deal; once a deal ends with someone on 1000 or more, the
// game is over and the highest score wins.
//
// This file holds the points, the race to 1000 and the scoreboard's order. The groups' values,
// the deal and the arranging are the rules both arranging games share (games/arranging/shared/).
#pragma once

#include <vector>

#include "games/arranging/shared/rules/group_value.h"

namespace Hazari {

inline constexpr int kTarget = 1000;
// Hands in a deal; the last is played with the four-card group.
inline constexpr int kHandsPerDeal = 4;
// The points a whole deck hands out: 32 cards below ten at 5, 20 at 10.
inline constexpr int kPointsPerDeal = 360;

// 5 points for a card below 10, 10 for 10, J, Q, K and A.
int CardPoints(const Arranging::Card& c);
int CalculateScore(const Arranging::Hand& cards, int score = 0);

// The scoreboard's order: seats by score, highest first, equal scores the lower seat first.
std::vector<int> RankSeats(const std::vector<int>& scores);
// Some seat has reached the target.
bool IsGameOver(const std::vector<int>& scores);

}  // namespace Hazari
