// Texas hold'em, as the table plays it: every seat gets two hidden cards, five shared cards come
// out in three steps (the flop of three, the turn, the river) with a round of betting before the
// flop and after each step. A seat may check when nothing is owed, call what the highest bet
// asks of it, raise, go all in or fold. The best five of a seat's seven cards win the pot at the
// showdown; seats that went all in can win only the chips they could match. Every seat starts
// each visit with 100,000 chips; the blinds are 2,500 and 5,000.
//
// This file holds the money rules of a hand: what a seat owes to call, raises, the pots built
// from what each seat put in, and their division among the best hands; the bot's decision and
// the human's button choice are here too, as plain functions of the numbers they read. Hands
// are ranked in card_evaluator.h and the win estimate is worked out in win_estimate.h.
#pragma once

#include <utility>
#include <vector>

namespace Poker {

enum class TurnGiveWay { CALL = 0, CHECK = 1, RAISE = 2, FOLD = 3 };

inline constexpr int kBigBlind = 5000;
inline constexpr int kSmallBlind = kBigBlind / 2;
inline constexpr int kPlayerMaxChipAmount = 100000;

// The chips of one hand: per seat what it put in this match and this betting round.
class BettingLedger {
public:
    void StartMatch(int seatCount, int initialBet);
    void Pay(int seat, int amount);
    // The highest contribution of the round minus the seat's own, never more than its stack.
    int AmountToCall(int seat, int stack) const;
    // Raises the highest contribution of the round by amount; ignored at the raise limit.
    void Raise(int amount);
    void EndRound();

    int latestRaise() const { return _latestRaise; }
    int totalRaise() const { return _totalRaise; }
    int total() const { return _total; }
    int roundHighest() const { return _roundHighest; }
    const std::vector<int>& matchContribution() const { return _matchContribution; }
    int roundContribution(int seat) const;
    bool raiseLimitReached = false;

private:
    std::vector<int> _matchContribution;
    std::vector<int> _roundContribution;
    int _roundHighest = 0;
    int _latestRaise = 0;
    int _totalRaise = 0;
    int _total = 0;
};

struct Pot {
    int amount = 0;
    std::vector<int> seats;  // who can win it, in seat order
};

// The main pot and the side pots, one per contribution level of the seats still in the hand:
// every chip lands in a pot some seat still in the hand can win.
std::vector<Pot> BuildPots(const std::vector<int>& contribution, const std::vector<bool>& inHand);

// Each pot to the best strengths among its seats (seats with strength < 0 never win), split
// evenly; the odd chips go to the first winner after the dealer. Seat -> chips, each winner
// once, in the order first found.
std::vector<std::pair<int, int>> DividePots(const std::vector<Pot>& pots,
                                            const std::vector<int>& strength, int dealerIndex);

// The order of action after the dealer: dealer - 1 first, wrapping, the dealer last.
std::vector<int> SeatsAfterDealer(int dealerIndex, int seatCount);

// What the bot reads and what it answers.
struct BotView {
    int winProbability = -1;
    int prevWinProbability = -1;
    int latestRaise = 0;
    int bet = 0;  // amount to call now
    int stack = 0;
    int initTotalChipAmount = 0;
    int bluffPercentage = 0;
    int totalChipGiveAmount = 0;
    bool isRiskTaker = false;
    int raiseRoll = 0;  // a uniform integer 1 to 100
};
struct BotAnswer {
    TurnGiveWay turnGiveWay = TurnGiveWay::CHECK;
    int raiseAmount = 0;
    int totalChipGiveAmount = 0;
    int budget = 0;
    int usedProbability = -1;
};
BotAnswer DecideBotTurn(const BotView& v);

// The human's buttons for an amount to call and a stack.
struct TurnButtons {
    bool check = false;
    bool call = false;
    bool raise = false;
    bool allIn = false;
    bool isAllInWithRaise = false;  // All in stands in for Raise (else for Call)
};
TurnButtons ButtonsFor(int bet, int stack, int minRaiseAmount);

// The raise panel: the slider value snapped to 50 (halves to even) within [min, max], and the
// Half Pot proposal (the board rounded up to 100, halved).
int SnapRaiseAmount(double sliderValue, int minAmount, int maxAmount);
int HalfPotAmount(int boardTotal);

// The strength bar's lit segments for a win percentage: ceil(p / (100 / segments)), at least
// one and at most all; none when there are no segments.
int LitSegments(int winPercentage, int segments);

}  // namespace Poker
