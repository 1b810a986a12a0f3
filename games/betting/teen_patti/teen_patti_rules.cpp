#include "games/betting/teen_patti/teen_patti_rules.h"

#include <cmath>

#include "engine/log.h"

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

StoredBalance LoadStoredBalance(bool hasKey, bool isInt, long long value) {
    StoredBalance out;
    if (!hasKey) return out;
    if (!isInt) {
        out.problem = "is not a whole number";
        return out;
    }
    if (value < 0) {
        out.balance = 0;
        out.problem = engine::Cat("is negative (", value, ")");
        return out;
    }
    if (value > kMaxClientChipAmount) {
        out.balance = kMaxClientChipAmount;
        out.problem = engine::Cat("is too large (", value, ")");
        return out;
    }
    out.balance = static_cast<int>(value);
    return out;
}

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
