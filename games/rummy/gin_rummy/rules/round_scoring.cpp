/*
 * Scores a finished round from the two seats' deadwood and compares match points with the target,
 * using nothing but the arguments.
 */
#include "games/rummy/gin_rummy/rules/round_scoring.h"

#include <cstdlib>

namespace GinRummy {

const char* RoundOverTypeName(RoundOverType type) {
    switch (type) {
        case RoundOverType::GIN:
            return "GIN";
        case RoundOverType::KNOCK:
            return "KNOCK";
        default:
            return "DRAW";
    }
}

RoundPoints ScoreRound(RoundOverType type, int callerIndex, const std::array<int, 2>& deadwood) {
    RoundPoints r;
    // The strict comparison gives a tie to seat 0. With a knock by seat 0 and deadwood 8 against
    // 5, seat 1 wins 3 points plus the 25 bonus, 28 in all.
    r.winner = deadwood[1] < deadwood[0] ? 1 : 0;
    if (type == RoundOverType::GIN) {
        r.basePoints = deadwood[static_cast<std::size_t>(1 - r.winner)];
        r.bonus = kBonusPoints;
    } else {
        r.basePoints = std::abs(deadwood[0] - deadwood[1]);
        if (type == RoundOverType::KNOCK && callerIndex != r.winner) r.bonus = kBonusPoints;
    }
    return r;
}

MatchOutcome MatchCheck(int p0, int p1, int target) {
    const bool a = p0 >= target, b = p1 >= target;
    if (a && !b) return MatchOutcome::WIN;
    if (!a && b) return MatchOutcome::LOSE;
    if (!a && !b) return MatchOutcome::NONE;
    // Both seats are at the target from here on, so 60 against 55 is a WIN.
    if (p0 == p1) return MatchOutcome::DRAW;
    return p0 > p1 ? MatchOutcome::WIN : MatchOutcome::LOSE;
}

std::array<int, 2> RankOrder(int p0, int p1) {
    return p0 < p1 ? std::array<int, 2>{1, 0} : std::array<int, 2>{0, 1};
}

}  // namespace GinRummy
