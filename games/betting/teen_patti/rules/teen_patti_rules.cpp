/*
 * Plain arithmetic for the table: a match's payments and results, the call controls, lit segments
 * and a bot's budget, with saturating helpers where amounts grow.
 */
#include "games/betting/teen_patti/rules/teen_patti_rules.h"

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

void MatchPayments::StartMatch(const std::vector<int>& seats, int boot) {
    for (int& p : _paid) p = 0;
    for (int s : seats) {
        if (s >= 0 && s < kSeats) _paid[s] = boot;
    }
}

void MatchPayments::Pay(int seat, int amount) {
    if (seat < 0 || seat >= kSeats || amount <= 0) return;
    _paid[seat] = SaturatingAdd(_paid[seat], amount);
}

int MatchPayments::PaidBy(int seat) const {
    return seat >= 0 && seat < kSeats ? _paid[seat] : 0;
}

std::vector<int> MatchPayments::Results(const std::vector<int>& seats, int winner, int pot) const {
    std::vector<int> out;
    out.reserve(seats.size());
    // The winner's own payments come off the pot: a pot of 300 with 100 paid nets 200, and a loser
    // who paid 100 gets -100.
    for (int s : seats) out.push_back((s == winner ? pot : 0) - PaidBy(s));
    return out;
}

CallControls CallControlsFor(int paymentDue, int multiplier, int balance) {
    CallControls c;
    // A due of 40 at multiplier 3 against a balance of 100 is at the maximum: 100 is shown and
    // plus is off.
    c.atMax = SaturatingMul(paymentDue, multiplier) >= balance;
    c.plusOn = multiplier < kMaxChipAmountMultiplier && !c.atMax;
    c.minusOn = multiplier != 1;
    c.shownAmount = c.atMax ? balance : SaturatingMul(paymentDue, multiplier);
    return c;
}

int LitSegments(int winPercentage, int segments) {
    if (segments <= 0) return 0;
    const double per = 100.0 / segments;
    // The 1e-9 keeps floating error from rounding a whole quotient up. With 10 segments, 30 %
    // lights 3, 25 % also 3, and 0 % still lights 1.
    const int lit = static_cast<int>(std::ceil(static_cast<double>(winPercentage) / per - 1e-9));
    return Clamp(lit, 1, segments);
}

int BotBudget(int winPercentage, int potLimit, int seatCount, float extraPercentage) {
    if (seatCount <= 0) return 0;
    // Win 25, limit 1000, 4 seats, extra 10 %: share 250, budget 62, plus 6 makes 68.
    const int share = potLimit / seatCount;
    int budget = static_cast<int>(
        std::floor(static_cast<float>(winPercentage) / 100.0f * static_cast<float>(share)));
    budget = SaturatingAdd(budget, static_cast<int>(std::floor(extraPercentage / 100.0f *
                                                               static_cast<float>(budget))));
    return budget;
}

}  // namespace TeenPatti
