/*
 * Checks the money rules of a Poker match on plain values, with no scene or clock. The ledger
 * tests share one opening and then run in sequence, so each Pay or Raise changes what the lines
 * after it expect. The other tests are tables of independent rows: contributions are cut into
 * pots, pots are divided by hand strength, and the bot's answers and the player's buttons follow
 * from the bet and the stack. Chips are whole numbers and are compared exactly, down to the odd
 * chip.
 */
#include "games/betting/poker/rules/betting_rules.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using namespace Poker;

// Five seats, dealer 0: small blind 4, big blind 3.
BettingLedger FirstRound() {
    // The blinds are ordinary payments, so they count towards what their seats owe later: the
    // small blind's 2,500 leaves it 2,500 short of the big blind's 5,000.
    BettingLedger l;
    l.StartMatch(5, kBigBlind);
    l.Pay(3, kBigBlind);
    l.Pay(4, kSmallBlind);
    return l;
}

TEST(BettingLedger, CallAmountIsTheHighestContributionLessTheSeatsOwn) {
    BettingLedger l = FirstRound();
    EXPECT_EQ(l.AmountToCall(2, 100000), 5000);
    EXPECT_EQ(l.AmountToCall(4, 100000), 2500);
    EXPECT_EQ(l.AmountToCall(3, 100000), 0) << "the big blind may check";
    EXPECT_EQ(l.AmountToCall(2, 3000), 3000) << "never more than the stack";

    // Seat 2 raises 100: it owes 5,100; after it pays, the big blind owes 100.
    l.Raise(100);
    // The raise goes on top of the highest contribution, 5,000 + 100, before anyone has paid it.
    // Once seat 2 pays, the highest contribution itself is 5,100 and the raise is not added a
    // second time.
    EXPECT_EQ(l.AmountToCall(2, 100000), 5100);
    l.Pay(2, 5100);
    EXPECT_EQ(l.AmountToCall(3, 100000), 100);
    EXPECT_EQ(l.AmountToCall(4, 100000), 2600);
    l.Pay(1, 5100);
    // A second raise of 200: a seat that called 5,100 owes 200 more, not the sum of raises.
    l.Raise(200);
    EXPECT_EQ(l.AmountToCall(1, 100000), 200);
    EXPECT_EQ(l.AmountToCall(2, 100000), 200);
    EXPECT_EQ(l.latestRaise(), 200);
    EXPECT_EQ(l.totalRaise(), 300);

    // Ending the round clears what is owed even though seats 3 and 4 put in less than the others,
    // while the total keeps all 17,700 chips.
    l.EndRound();
    EXPECT_EQ(l.AmountToCall(1, 100000), 0);
    EXPECT_EQ(l.total(), 5000 + 2500 + 5100 + 5100);
}

TEST(BettingLedger, RaiseLimitIgnoresTheRaiseButTheCallStillCosts) {
    BettingLedger l = FirstRound();
    // With the limit reached, Raise(400) leaves no trace: the call stays at the big blind and
    // latestRaise stays 0.
    l.raiseLimitReached = true;
    l.Raise(400);
    EXPECT_EQ(l.AmountToCall(2, 100000), 5000);
    EXPECT_EQ(l.latestRaise(), 0);
}

TEST(Pots, SidePotsFollowTheContributionLevels) {
    struct Case {
        const char* what;
        std::vector<int> contribution;
        std::vector<bool> inHand;
        std::vector<Pot> pots;
    };
    // Only seats still in the hand set the levels. In the third row all four seats reach 3,000,
    // which makes 12,000; the rest, 7,000 + 3,000 + 7,000, makes 17,000 for seats 1 and 3, and the
    // folded 6,000 opens no pot of its own. In the last row the folded seat's extra 6,000 joins
    // the single pot.
    const Case cases[] = {
        {"no all-in: one pot", {5000, 5000, 5000}, {true, true, true}, {{15000, {0, 1, 2}}}},
        {"one short all-in, then more bets",
         {3000, 10000, 10000},
         {true, true, true},
         {{9000, {0, 1, 2}}, {14000, {1, 2}}}},
        {"folded chips stay in the pots they reached",
         {3000, 10000, 6000, 10000},
         {true, true, false, true},
         {{12000, {0, 1, 3}}, {17000, {1, 3}}}},
        {"an unmatched bet returns to its seat",
         {3000, 10000},
         {true, true},
         {{6000, {0, 1}}, {7000, {1}}}},
        {"two all-ins at different levels",
         {1000, 4000, 9000, 9000},
         {true, true, true, true},
         {{4000, {0, 1, 2, 3}}, {9000, {1, 2, 3}}, {10000, {2, 3}}}},
        {"a folded seat put in more than every seat still in",
         {2000, 8000, 2000},
         {true, false, true},
         {{12000, {0, 2}}}},
    };
    for (const Case& c : cases) {
        const auto pots = BuildPots(c.contribution, c.inHand);
        // Stops here on a wrong count, since the loop below indexes both lists together.
        ASSERT_EQ(pots.size(), c.pots.size()) << c.what;
        int sum = 0;
        for (std::size_t i = 0; i < pots.size(); ++i) {
            EXPECT_EQ(pots[i].amount, c.pots[i].amount) << c.what << " pot " << i;
            EXPECT_EQ(pots[i].seats, c.pots[i].seats) << c.what << " pot " << i;
            sum += pots[i].amount;
        }
        EXPECT_EQ(sum, std::accumulate(c.contribution.begin(), c.contribution.end(), 0))
            << c.what << ": every chip lands in a pot";
    }
}

TEST(Pots, DivisionAmongTheTrueWinnersWithOddChipsAfterTheDealer) {
    using Won = std::vector<std::pair<int, int>>;
    struct Case {
        const char* what;
        std::vector<Pot> pots;
        std::vector<int> strength;
        int dealer;
        Won won;
    };
    // Seats follow the dealer in descending order, wrapping round. With dealer 1 that is 0, 2, 1,
    // so of 10,000 split three ways at 3,333 each, the one chip over goes to seat 0. The order of
    // the payments is compared as well as their amounts. A strength of -1 marks a folded seat.
    const Case cases[] = {
        {"three-way split of 10,000, the odd chip to the first after the dealer",
         {{10000, {0, 1, 2}}},
         {50, 50, 50},
         1,
         {{0, 3334}, {2, 3333}, {1, 3333}}},
        {"kickers decide: the better kicker takes all",
         {{10000, {0, 1}}},
         {51, 50},
         0,
         {{0, 10000}}},
        {"a folded seat never wins", {{9000, {0, 1, 2}}}, {-1, 10, -1}, 0, {{1, 9000}}},
        {"the short all-in wins the main pot, the side pot goes on",
         {{9000, {0, 1, 2}}, {14000, {1, 2}}},
         {90, 50, 60},
         0,
         {{0, 9000}, {2, 14000}}},
        {"a split side pot with an odd chip",
         {{9000, {0, 1, 2}}, {1001, {1, 2}}},
         {90, 60, 60},
         0,
         {{0, 9000}, {2, 501}, {1, 500}}},
    };
    for (const Case& c : cases) {
        const Won won = DividePots(c.pots, c.strength, c.dealer);
        EXPECT_EQ(won, c.won) << c.what;
    }
}

TEST(Bot, DecisionsByWinChanceBudgetAndBet) {
    struct Case {
        const char* what;
        BotView view;
        TurnGiveWay way;
        int raise;
    };
    // bluffPercentage stays 0, so the answers follow from the numbers passed in.
    auto view = [](int p, int bet, int roll, int budgetBase, int given, int stack = 100000) {
        BotView v;
        v.winProbability = p;
        v.bet = bet;
        v.raiseRoll = roll;
        v.initTotalChipAmount = budgetBase;
        v.bluffPercentage = 0;
        v.totalChipGiveAmount = given;
        v.stack = stack;
        return v;
    };
    // At 1 % of 1,000 the budget is 10, so a bet of 9,000 would be folded without the flag.
    BotView risk = view(1, 9000, 1, 1000, 0);
    risk.isRiskTaker = true;
    // The present 10 % allows 1,000 and would fold to 4,000; the earlier 50 % allows 5,000 and
    // calls.
    BotView afterRaise = view(10, 4000, 1, 10000, 0);
    afterRaise.latestRaise = 100;
    afterRaise.prevWinProbability = 50;
    // The budget is the win chance's share of the starting chips less what was already given: 85 %
    // of 1,000 less 700 leaves 150. A bet above the stack costs only the stack, so 900 fits a
    // budget of 1,000 although the bet is 6,000.
    const Case cases[] = {
        {"no bet, weak: checks", view(59, 0, 100, 100000, 0), TurnGiveWay::CHECK, 0},
        {"no bet, strong, lucky roll: raises 100", view(70, 0, 40, 100000, 0), TurnGiveWay::RAISE,
         100},
        {"no bet, strong, unlucky roll: checks", view(95, 0, 39, 100000, 0), TurnGiveWay::CHECK, 0},
        {"p 85 with 150 left: the 200 raise does not fit", view(85, 0, 50, 1000, 700),
         TurnGiveWay::CHECK, 0},
        {"p 95: raises 400", view(95, 0, 50, 100000, 0), TurnGiveWay::RAISE, 400},
        // init 9,999 at 60 %: budget 5,999.
        {"bet over budget: folds", view(60, 6000, 1, 9999, 0), TurnGiveWay::FOLD, 0},
        {"bet within budget: calls", view(60, 6000, 1, 10000, 0), TurnGiveWay::CALL, 0},
        {"short stack within budget: calls", view(10, 6000, 1, 10000, 0, 900), TurnGiveWay::CALL,
         0},
        {"risk taker calls anything", risk, TurnGiveWay::CALL, 0},
        {"after a raise the earlier chance decides", afterRaise, TurnGiveWay::CALL, 0},
    };
    for (const Case& c : cases) {
        const BotAnswer a = DecideBotTurn(c.view);
        EXPECT_EQ(a.turnGiveWay, c.way) << c.what;
        EXPECT_EQ(a.raiseAmount, c.raise) << c.what;
    }
    // The answer also carries the running total given, here 0 plus the call of 6,000.
    EXPECT_EQ(DecideBotTurn(view(60, 6000, 1, 10000, 0)).totalChipGiveAmount, 6000);
}

TEST(Controls, ButtonsAndRaisePanelAmounts) {
    struct Case {
        int bet, stack;
        bool check, call, raise, allIn, allInWithRaise;
    };
    // A raise needs more than the bet plus the minimum of 100. At 4,950 of 5,000 the call is
    // affordable but 5,050 is not, so all-in stands in for the raise; at 5,000 against 3,000 it
    // stands in for the call.
    const Case cases[] = {
        {0, 100, true, false, false, true, true},
        {0, 5000, true, false, true, false, false},
        {4950, 5000, false, true, false, true, true},
        {5000, 3000, false, false, false, true, false},
        {5000, 100000, false, true, true, false, false},
    };
    for (const Case& c : cases) {
        const TurnButtons b = ButtonsFor(c.bet, c.stack, 100);
        EXPECT_EQ(b.check, c.check) << c.bet << "/" << c.stack;
        EXPECT_EQ(b.call, c.call) << c.bet << "/" << c.stack;
        EXPECT_EQ(b.raise, c.raise) << c.bet << "/" << c.stack;
        EXPECT_EQ(b.allIn, c.allIn) << c.bet << "/" << c.stack;
        EXPECT_EQ(b.isAllInWithRaise, c.allInWithRaise) << c.bet << "/" << c.stack;
    }
    // Amounts go to the nearest step of 100, and the last argument caps the result.
    EXPECT_EQ(SnapRaiseAmount(125, 100, 10000), 100);
    EXPECT_EQ(SnapRaiseAmount(175, 100, 10000), 200);
    EXPECT_EQ(SnapRaiseAmount(15125, 100, 90000), 15100);
    EXPECT_EQ(SnapRaiseAmount(90000, 100, 5000), 5000);
    EXPECT_EQ(HalfPotAmount(15150), 7600);  // 15,150 rounds up to 15,200
    // The pot is rounded, not its half, so the result need not be a multiple of 100.
    EXPECT_EQ(HalfPotAmount(15100), 7550);
}

}  // namespace
