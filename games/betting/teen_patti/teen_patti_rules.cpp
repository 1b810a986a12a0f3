/*
 * Turns a move into its text and works out a bot's chip budget.
 */
#include "games/betting/teen_patti/teen_patti_rules.h"

#include <cmath>

namespace TeenPatti {

const char* TurnGiveWayName(TurnGiveWay move) {
    switch (move) {
        case TurnGiveWay::CALL:
            return "CALL";
        case TurnGiveWay::SIDE_SHOW:
            return "SIDE_SHOW";
        case TurnGiveWay::SHOW:
            return "SHOW";
        case TurnGiveWay::PACK:
            return "PACK";
    }
    return "?";
}

// With 50 percent, a limit of 10000, three seats and 25 extra, the share is 3333, half of it 1666
// after the floor, and 416 more gives 2082. Without seats the result is 0, which avoids dividing
// by zero.
int BotBudget(int winPercentage, int potLimit, int seatCount, float extraPercentage) {
    if (seatCount <= 0) return 0;
    const int share = potLimit / seatCount;
    int budget = static_cast<int>(
        std::floor(static_cast<float>(winPercentage) / 100.0f * static_cast<float>(share)));
    budget = SaturatingAdd(budget, static_cast<int>(std::floor(extraPercentage / 100.0f *
                                                               static_cast<float>(budget))));
    return budget;
}

}  // namespace TeenPatti
