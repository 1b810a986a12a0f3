/*
 * Works out the money side of a hand: what each seat has paid and owes, how the chips split into
 * pots and who collects them, plus the bot's turn, the human's buttons and the raise panel's
 * numbers. BettingLedger alone keeps state between calls: StartMatch sizes it, Pay and Raise move
 * it within a round, and EndRound clears the round's part. Its match contributions have the shape
 * BuildPots takes, and the resulting pots go to DividePots with one strength per seat. The other
 * functions depend only on their arguments.
 */
#include "games/betting/poker/rules/betting_rules.h"

#include <algorithm>
#include <cmath>

namespace Poker {

void BettingLedger::StartMatch(int seatCount, int initialBet) {
    _matchContribution.assign(static_cast<std::size_t>(seatCount), 0);
    _roundContribution.assign(static_cast<std::size_t>(seatCount), 0);
    // A short big blind does not lower what the others must call.
    _roundHighest = initialBet;
    _latestRaise = _totalRaise = _total = 0;
    raiseLimitReached = false;
}

void BettingLedger::Pay(int seat, int amount) {
    // Before StartMatch no seat exists, so a payment made then is dropped as well.
    if (seat < 0 || seat >= static_cast<int>(_matchContribution.size()) || amount <= 0) return;
    _matchContribution[static_cast<std::size_t>(seat)] += amount;
    _roundContribution[static_cast<std::size_t>(seat)] += amount;
    _roundHighest = std::max(_roundHighest, _roundContribution[static_cast<std::size_t>(seat)]);
    _total += amount;
}

int BettingLedger::roundContribution(int seat) const {
    if (seat < 0 || seat >= static_cast<int>(_roundContribution.size())) return 0;
    return _roundContribution[static_cast<std::size_t>(seat)];
}

int BettingLedger::AmountToCall(int seat, int stack) const {
    // With a highest of 5000, 2500 already paid and a stack of 1800, 2500 is owed but 1800 is
    // returned.
    const int owed = std::max(0, _roundHighest - roundContribution(seat));
    return std::clamp(owed, 0, std::max(0, stack));
}

void BettingLedger::Raise(int amount) {
    if (raiseLimitReached || amount <= 0) return;
    _latestRaise = amount;
    _totalRaise += amount;
    // The price goes up without anyone paying, so Raise belongs before the raiser's Pay. From
    // 5000, Raise(400) and then a first payment of 5400 leaves the highest at 5400; in the other
    // order it would end at 5800.
    _roundHighest += amount;
}

void BettingLedger::EndRound() {
    // The match contributions and the total are kept, because they span all rounds of the hand.
    std::fill(_roundContribution.begin(), _roundContribution.end(), 0);
    _roundHighest = 0;
    _latestRaise = _totalRaise = 0;
}

std::vector<Pot> BuildPots(const std::vector<int>& contribution, const std::vector<bool>& inHand) {
    std::vector<int> levels;
    for (std::size_t s = 0; s < contribution.size(); ++s) {
        // Folded seats set no level, though their chips still count below. If no seat in the hand
        // has paid, there are no levels and no pots.
        if (s < inHand.size() && inHand[s] && contribution[s] > 0)
            levels.push_back(contribution[s]);
    }
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    std::vector<Pot> pots;
    int below = 0;
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const int level = levels[k];
        // The top pot also takes what folded seats put in above every seat still in.
        const bool top = k + 1 == levels.size();
        Pot pot;
        for (std::size_t s = 0; s < contribution.size(); ++s) {
            const int upTo = top ? contribution[s] : std::min(contribution[s], level);
            // Takes the seat's slice between the previous level and this one. With 100, 300 and
            // 300 from seats still in and 50 from a folded one, the pots are 350 and 400.
            pot.amount += std::max(0, upTo - std::min(contribution[s], below));
            if (s < inHand.size() && inHand[s] && contribution[s] >= level) {
                pot.seats.push_back(static_cast<int>(s));
            }
        }
        below = level;
        if (pot.amount > 0) pots.push_back(std::move(pot));
    }
    return pots;
}

std::vector<int> SeatsAfterDealer(int dealerIndex, int seatCount) {
    std::vector<int> order;
    for (int k = 1; k <= seatCount; ++k) {
        // The remainder of a negative number is negative in C++, so seatCount is added before the
        // second remainder. Dealer 0 of 4 gives 3, 2, 1, 0.
        order.push_back(((dealerIndex - k) % seatCount + seatCount) % seatCount);
    }
    return order;
}

std::vector<std::pair<int, int>> DividePots(const std::vector<Pot>& pots,
                                            const std::vector<int>& strength, int dealerIndex) {
    std::vector<std::pair<int, int>> won;
    auto credit = [&won](int seat, int chips) {
        for (auto& [s, amount] : won) {
            if (s == seat) {
                amount += chips;
                return;
            }
        }
        won.emplace_back(seat, chips);
    };
    const int seatCount = static_cast<int>(strength.size());
    const std::vector<int> order = SeatsAfterDealer(dealerIndex, std::max(1, seatCount));
    for (const Pot& pot : pots) {
        int best = -1;
        for (int s : pot.seats) {
            if (s >= 0 && s < seatCount)
                best = std::max(best, strength[static_cast<std::size_t>(s)]);
        }
        // Skipping a pot nobody can win also guarantees at least one winner below, so the division
        // by n never meets zero.
        if (best < 0) continue;
        std::vector<int> winners;
        // Walking in table order, not in pot order, makes winners[0] the first winner after the
        // dealer, who gets the remainder: 1000 among three pays 334, 333 and 333.
        for (int s : order) {
            if (std::find(pot.seats.begin(), pot.seats.end(), s) != pot.seats.end() &&
                strength[static_cast<std::size_t>(s)] == best) {
                winners.push_back(s);
            }
        }
        const int n = static_cast<int>(winners.size());
        const int share = pot.amount / n;
        for (int i = 0; i < n; ++i) {
            credit(winners[static_cast<std::size_t>(i)],
                   share + (i == 0 ? pot.amount - share * n : 0));
        }
    }
    return won;
}

BotAnswer DecideBotTurn(const BotView& v) {
    BotAnswer a;
    a.totalChipGiveAmount = v.totalChipGiveAmount;
    // After a raise the earlier estimate is used if there is one; -1 means there is none.
    const int p = (v.latestRaise >= 1 && v.prevWinProbability != -1) ? v.prevWinProbability
                                                                     : v.winProbability;
    a.usedProbability = p;
    if (v.isRiskTaker) {
        a.turnGiveWay = v.bet > 0 ? TurnGiveWay::CALL : TurnGiveWay::CHECK;
        return a;
    }
    const long long init = v.initTotalChipAmount;
    // A stake of 100000 with p 55 and a bluff of 10 gives 55000 + 10000 = 65000. The 64-bit init
    // keeps the products from overflowing.
    a.budget = static_cast<int>(init * p / 100 +
                                (v.bluffPercentage >= 1 ? init * v.bluffPercentage / 100 : 0));
    if (v.bet <= 0) {
        a.turnGiveWay = TurnGiveWay::CHECK;
        if (p >= 60 && v.raiseRoll >= 40) {
            const int amount = p < 80 ? 100 : (p < 90 ? 200 : 400);
            if (a.budget - v.totalChipGiveAmount >= amount) {
                a.turnGiveWay = TurnGiveWay::RAISE;
                a.raiseAmount = amount;
            }
        }
        return a;
    }
    // The stack caps the cost, so a bot whose budget covers its whole stack never folds.
    if (std::min(v.stack, v.totalChipGiveAmount + v.bet) > a.budget) {
        a.turnGiveWay = TurnGiveWay::FOLD;
    } else {
        a.turnGiveWay = TurnGiveWay::CALL;
        a.totalChipGiveAmount = v.totalChipGiveAmount + v.bet;
    }
    return a;
}

TurnButtons ButtonsFor(int bet, int stack, int minRaiseAmount) {
    TurnButtons b;
    if (bet <= 0) {
        b.check = true;
        b.raise = stack > minRaiseAmount;
        b.allIn = !b.raise;
        b.isAllInWithRaise = b.allIn;
    } else if (bet < stack) {
        b.call = true;
        // The comparison is strict: bet 5000, stack 5100 and a minimum of 100 leave exactly 100,
        // so all in is offered in place of raise.
        b.raise = stack - bet > minRaiseAmount;
        b.allIn = !b.raise;
        b.isAllInWithRaise = b.allIn;
    } else {
        b.allIn = true;
        b.isAllInWithRaise = false;
    }
    return b;
}

int SnapRaiseAmount(double sliderValue, int minAmount, int maxAmount) {
    const double steps = std::nearbyint(sliderValue / 50.0);  // halves to even
    const int snapped = static_cast<int>(steps) * 50;
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. A bound that is no multiple of 50 can be returned as it is.
    return std::clamp(snapped, minAmount, std::max(minAmount, maxAmount));
}

int HalfPotAmount(int boardTotal) {
    // 7550 becomes 7600 and proposes 3800; 7500 stays and proposes 3750.
    const int rounded = boardTotal % 100 == 0 ? boardTotal : (boardTotal / 100 + 1) * 100;
    return rounded / 2;
}

int LitSegments(int winPercentage, int segments) {
    if (segments <= 0) return 0;
    const double per = 100.0 / segments;
    // With 10 segments, 41 percent gives 4.1 and lights 5.
    return std::clamp(static_cast<int>(std::ceil(winPercentage / per)), 1, segments);
}

}  // namespace Poker
