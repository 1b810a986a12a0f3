// Teen Patti, three-card brag as played in India. Three to five players each put the boot (the
// entry chips) into the pot and get three cards face down. In turn, each either stays in by
// paying the stake, or packs (gives up). A player who has not looked at his cards plays blind
// and pays the stake; once he has seen them he pays twice the stake. Anyone may double the
// stake when paying. With two players left who have both seen, a player may pay and ask for a
// show: all cards go up and the best hand takes the pot. With more players left, a seen player
// may ask the next player for a side show: if accepted, the two compare privately and the worse
// hand packs. The stake rises by the boot every round; after the fourth round everybody has to
// see; when the pot reaches its limit, all hands still in are shown.
//
// This file holds the moves and the chip arithmetic; hands are ranked in card_evaluator.h.
#pragma once

#include <climits>
#include <cstdint>
#include <string>

namespace TeenPatti {

// The move a seat hands back at the end of its turn.
enum class TurnGiveWay { CALL = 0, SIDE_SHOW = 1, SHOW = 2, PACK = 3 };
const char* TurnGiveWayName(TurnGiveWay move);

// Chip sums never wrap: they stop at the ends of the 32-bit range.
inline int SaturatingAdd(int a, int b) {
    const std::int64_t s = static_cast<std::int64_t>(a) + b;
    if (s > INT_MAX) return INT_MAX;
    if (s < INT_MIN) return INT_MIN;
    return static_cast<int>(s);
}
inline int SaturatingMul(int a, int m) {
    const std::int64_t s = static_cast<std::int64_t>(a) * m;
    if (s > INT_MAX) return INT_MAX;
    if (s < INT_MIN) return INT_MIN;
    return static_cast<int>(s);
}
inline int Clamp(int x, int lo, int hi) {
    return x < lo ? lo : (x > hi ? hi : x);
}

// The stake and the pot of one table: the chip side of GameChipManager.
struct StakeRules {
    int mInitialChipBetAmount = 50;   // the boot
    int mMaxChipBetAmount = 1280;     // the stake cap
    int mMaxTotalChipAmount = 10000;  // the pot limit
    bool mIsChipBetRaiseLimitReached = false;
    int _bettingChipAmount = 0;  // the stake: what a blind seat pays
    int _totalChipAmount = 0;    // the pot

    // A new match: the stake is the boot and every seat's boot is in the pot.
    void SetChipAmountOnPlayerCount(int playerCount) {
        _bettingChipAmount = mInitialChipBetAmount;
        _totalChipAmount = SaturatingMul(mInitialChipBetAmount, playerCount < 0 ? 0 : playerCount);
    }
    void RaiseChipBetAmount(int multiplier) {
        if (mIsChipBetRaiseLimitReached || IsMaxChipBetAmountReached()) return;
        _bettingChipAmount = Clamp(SaturatingMul(_bettingChipAmount, multiplier),
                                   mInitialChipBetAmount, mMaxChipBetAmount);
    }
    void IncreaseChipBetAmount(int amount) {
        _bettingChipAmount = Clamp(SaturatingAdd(_bettingChipAmount, amount), mInitialChipBetAmount,
                                   mMaxChipBetAmount);
    }
    int GetBettingChipAmount(bool isCardsSeen) const {
        return isCardsSeen ? SaturatingMul(_bettingChipAmount, 2) : _bettingChipAmount;
    }
    bool IsMaxChipBetAmountReached() const { return _bettingChipAmount >= mMaxChipBetAmount; }
    bool IsMaxTotalChipAmountReached() const { return _totalChipAmount >= mMaxTotalChipAmount; }
    // A negative amount adds nothing: the pot only grows by what was paid.
    void AddChipAmount(int chipCount) {
        if (chipCount > 0) _totalChipAmount = SaturatingAdd(_totalChipAmount, chipCount);
    }
};

// The human's balance: kept between 0 and this, whatever the store held.
inline constexpr int kClientChipAmount = 50000;
inline constexpr int kMaxClientChipAmount = 1000000000;

// Seats at a table from a draw r of 1 to 100: 5 for r >= 90, 4 for r >= 60, else 3.
inline int SeatCountFor(int r) {
    return r >= 90 ? 5 : (r >= 60 ? 4 : 3);
}

// The bot's chip budget for a match, from its win percentage and the seats at the deal, before
// the random floor: floor(p / 100 * share) plus floor(extra / 100 * that).
int BotBudget(int winPercentage, int potLimit, int seatCount, float extraPercentage);

}  // namespace TeenPatti
