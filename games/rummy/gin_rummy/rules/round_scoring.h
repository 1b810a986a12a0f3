// A round's winner and points, and the match check at the target: plain rules the round loop
// and the round-over board share.
#pragma once

#include <array>

namespace GinRummy {

enum class GameStatus : int { PLAYING = 0, CALLED_FOR_GAME_OVER = 1, ROUND_OVER = 2 };
enum class RoundOverType : int { DRAW = 0, GIN = 1, KNOCK = 2 };

const char* RoundOverTypeName(RoundOverType type);

inline constexpr int kGameOverPointCount = 50;
inline constexpr int kBonusPoints = 25;

struct RoundPoints {
    int winner = 0;
    int basePoints = 0;
    int bonus = 0;
    int total() const { return basePoints + bonus; }
};

// The seat with less deadwood wins, seat 0 on a tie, whoever called. A gin scores the loser's
// deadwood, a knock or a draw the difference; 25 more for a gin, and for a knock the caller
// lost (an undercut).
RoundPoints ScoreRound(RoundOverType type, int callerIndex, const std::array<int, 2>& deadwood);

// How a match stands for seat 0; the numbers are the shell's match results.
enum class MatchOutcome : int { DRAW = 0, WIN = 1, LOSE = 2, NONE = 3 };

// WIN or LOSE once one seat reaches the target, by the higher points when both do (DRAW when
// equal); NONE while both are below it.
MatchOutcome MatchCheck(int p0, int p1, int target = kGameOverPointCount);
// The scoreboard's rows, best first; seat 0 first on equal points.
std::array<int, 2> RankOrder(int p0, int p1);

}  // namespace GinRummy
