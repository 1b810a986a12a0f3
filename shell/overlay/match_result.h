// The human's result as a game reports it to the result panels and the ranked scoreboard.
#pragma once

namespace Commons {

// NONE: the match is not over yet (between rounds).
enum class MatchResult : int { DRAW = 0, WIN = 1, LOSE = 2, NONE = 3 };

const char* MatchResultName(MatchResult result);

}  // namespace Commons
