/*
 * Works out a round's targets, stake and game-score change from the record, then moves the record
 * on to the next deal. ScoreRound only computes, ApplyRoundScore stores its result, and
 * PrepareNextDeal clears the round, so they must run in that order: the scoring reads the finished
 * round's bid, points and double seats.
 */
#include "games/trick/twenty_nine/rules/round_scoring.h"

#include <algorithm>

#include "games/trick/twenty_nine/rules/auction_rules.h"

namespace TwentyNine {

TeamTargets TargetsForBid(int bidWinnerIndex, int bid) {
    // The points that just defeat the bid: against a bid of 20 the others need 9, which leaves the
    // bidder 19.
    const int other = kTotalPoints + 1 - bid;
    return TeamOf(bidWinnerIndex) == 0 ? TeamTargets{bid, other} : TeamTargets{other, bid};
}

std::optional<TeamTargets> RoundTargets(const GameData& data) {
    if (data.IsSingleHand()) return TeamTargets{kSingleHandTarget, kSingleHandOpponentTarget};
    if (data.bidWinnerIndex < 0 || data.winningBid < kMinBid) return std::nullopt;
    return TargetsForBid(data.bidWinnerIndex, data.winningBid);
}

bool HoldsMarriage(const CardList& hand, TNCardType suit) {
    bool king = false, queen = false;
    for (const TwentyNineCard& c : hand) {
        if (c.TnCardType != suit) continue;
        king = king || c.CardValue == 13;
        queen = queen || c.CardValue == 12;
    }
    return king && queen;
}

int FindMarriageHolder(const GameData& data, TNCardType trumpSuit) {
    if (!IsSuit(trumpSuit)) return -1;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (HoldsMarriage(data.HandOf(seat), trumpSuit)) return seat;
    }
    return -1;
}

int BidAfterMarriage(int winningBid, int bidWinnerIndex, int marriageHolder) {
    const int change = TeamOf(marriageHolder) == TeamOf(bidWinnerIndex) ? -4 : 4;
    // The clamp can shorten the move of 4: a bid of 18 falls to 16 rather than 14, and one of 26
    // rises to 28 rather than 30.
    return std::clamp(winningBid + change, kMinBid, kMaxBid);
}

int RoundStake(const GameData& data) {
    if (data.IsSingleHand()) return 3;
    // Tested before the double, so a round with both seats set is worth 4 and not 2.
    if (data.redoubleRoundPlayerIndex != -1) return 4;
    if (data.doubleRoundPlayerIndex != -1 || data.clientTeamData.roundScoreCount == 0 ||
        data.opponentTeamData.roundScoreCount == 0) {
        return 2;
    }
    return 1;
}

RoundScore ScoreRound(const GameData& data) {
    RoundScore score;
    score.declarer = data.IsSingleHand() ? data.singleHandPlayerIndex : data.bidWinnerIndex;
    if (score.declarer < 0 || score.declarer >= kSeatCount) return score;

    // Only the human takes a single hand, so a single hand is booked to the human's team.
    score.isClientTeam = data.IsSingleHand() || TeamOf(score.declarer) == 0;
    const TeamData& team = score.isClientTeam ? data.clientTeamData : data.opponentTeamData;
    score.isBidMade =
        data.IsSingleHand() ? !data.isSingleHandLost : team.roundScoreCount >= data.winningBid;
    const int stake = RoundStake(data);
    score.change = score.isBidMade ? stake : -stake;
    // A score of -5 that loses a stake of 2 stops at -6, which also ends the match.
    score.newScore = std::clamp(team.gameScoreCount + score.change, -kMaxGameScore, kMaxGameScore);
    score.isMatchOver = score.newScore >= kMaxGameScore || score.newScore <= -kMaxGameScore;
    return score;
}

void ApplyRoundScore(GameData& data, const RoundScore& score) {
    if (score.declarer < 0) return;
    TeamData& team = score.isClientTeam ? data.clientTeamData : data.opponentTeamData;
    team.gameScoreCount = score.newScore;
}

int NextDealerIndex(const GameData& finishedRound) {
    if (finishedRound.currRoundCount <= 0) return 3;
    if (!finishedRound.IsSingleHand()) return NextSeat(finishedRound.dealerIndex);
    const int winner = finishedRound.handWinner;
    return winner >= 0 && winner < kSeatCount ? winner : 3;
}

void PrepareNextDeal(GameData& data) {
    // The count goes up first, since NextDealerIndex takes 0 as a match's first round and would
    // answer seat 3. The reset comes after it, because the dealer choice still reads the finished
    // round's single hand and last trick winner.
    data.currRoundCount += 1;
    data.dealerIndex = NextDealerIndex(data);
    data.ResetRoundData();
    data.currGameState = GameState::CardDistribution1;
}

}  // namespace TwentyNine
