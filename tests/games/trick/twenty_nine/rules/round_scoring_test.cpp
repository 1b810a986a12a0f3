/*
 * Checks how a finished round turns into game points and how the next deal is set up. ScoreRound
 * works out the result without storing it, ApplyRoundScore writes it to the declaring team, and
 * PrepareNextDeal then clears the round and picks the dealer. The declaring side is the bid
 * winner's, or the single-hand player's when there is one. The smaller helpers cover targets, the
 * marriage change of the bid, the marriage holder and the first seat asked to double.
 */
#include "games/trick/twenty_nine/rules/round_scoring.h"

#include <gtest/gtest.h>

#include "tests/games/trick/twenty_nine/rules/fixtures.h"

namespace TwentyNine {
namespace {

using Fixture::Cards;

// Builds a round with neither double nor single hand; cases that need one set the seat afterwards.
GameData Round(int bidWinner, int bid, int clientPoints, int opponentPoints) {
    GameData d;
    d.bidWinnerIndex = bidWinner;
    d.winningBid = bid;
    d.clientTeamData.roundScoreCount = clientPoints;
    d.opponentTeamData.roundScoreCount = opponentPoints;
    return d;
}

TEST(RoundScoringTest, StakesAndGameScore) {
    struct Case {
        const char* name;
        GameData data;
        int change;
        bool made;
    };
    // One point short of the bid: 19 of the 28 points against 20. The double turns the loss of 1
    // into 2.
    GameData doubledFail = Round(0, 20, 19, 9);
    doubledFail.doubleRoundPlayerIndex = 1;
    GameData redoubledFail = Round(1, 20, 10, 18);
    redoubledFail.doubleRoundPlayerIndex = 2;
    // Both seats are set, as in a real re-double, and the stake is 4 in total, not 2 and 4
    // combined.
    redoubledFail.redoubleRoundPlayerIndex = 1;
    GameData redoubledMade = redoubledFail;
    redoubledMade.opponentTeamData.roundScoreCount = 20;
    redoubledMade.clientTeamData.roundScoreCount = 8;
    // Seat 3 won the bid but seat 0 plays alone, so the client team is scored. The defenders have
    // no points, yet the result is the single hand's 3 and not the 2 of an ordinary bid.
    GameData singleWon = Round(3, 18, 28, 0);
    singleWon.singleHandPlayerIndex = 0;
    GameData singleLost = singleWon;
    singleLost.isSingleHandLost = true;
    singleLost.clientTeamData.roundScoreCount = 10;
    singleLost.opponentTeamData.roundScoreCount = 3;
    // A lost single hand is lost even with the points of the bid.
    GameData singleLostRich = singleLost;
    // 25 points would cover the bid of 18, so only the lost flag can explain the loss.
    singleLostRich.clientTeamData.roundScoreCount = 25;

    const std::vector<Case> cases{
        {"bid made exactly", Round(0, 20, 20, 8), 1, true},
        {"defenders on no point", Round(2, 20, 28, 0), 2, true},
        {"bid failed", Round(1, 17, 12, 16), -1, false},
        {"doubled and failed", doubledFail, -2, false},
        {"re-doubled and failed", redoubledFail, -4, false},
        {"re-doubled and made", redoubledMade, 4, true},
        {"single hand won", singleWon, 3, true},
        {"single hand lost", singleLost, -3, false},
        {"single hand lost with many points", singleLostRich, -3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RoundScore s = ScoreRound(c.data);
        EXPECT_EQ(s.change, c.change);
        EXPECT_EQ(s.isBidMade, c.made);
        GameData after = c.data;
        ApplyRoundScore(after, s);
        const bool client = c.data.IsSingleHand() || c.data.bidWinnerIndex % 2 == 0;
        // The game scores start at 0, so the score afterwards equals the change.
        EXPECT_EQ((client ? after.clientTeamData : after.opponentTeamData).gameScoreCount,
                  c.change);
        // The defenders never move.
        EXPECT_EQ((client ? after.opponentTeamData : after.clientTeamData).gameScoreCount, 0);
    }
}

TEST(RoundScoringTest, GameScoreStopsAtSixAndEndsTheMatch) {
    GameData d = Round(0, 20, 22, 6);
    d.clientTeamData.gameScoreCount = 5;
    // 5 + 1 reaches the upper limit exactly; the next block reaches the lower one with -5 - 1.
    EXPECT_EQ(ScoreRound(d).newScore, 6);
    EXPECT_TRUE(ScoreRound(d).isMatchOver);

    d = Round(3, 20, 10, 18);
    d.opponentTeamData.gameScoreCount = -5;
    EXPECT_EQ(ScoreRound(d).newScore, -6);
    EXPECT_TRUE(ScoreRound(d).isMatchOver);

    d = Round(0, 20, 22, 6);
    d.redoubleRoundPlayerIndex = 0;
    d.clientTeamData.gameScoreCount = 4;
    // The stake of 4 would lead to 8, so the score is cut to 6. From 1 it leads to 5, and the
    // match goes on.
    EXPECT_EQ(ScoreRound(d).newScore, 6);

    d.clientTeamData.gameScoreCount = 1;
    EXPECT_FALSE(ScoreRound(d).isMatchOver);
    // A record without a bid winner has no declarer, and scoring it must still be possible.
    EXPECT_EQ(ScoreRound(GameData{}).declarer, -1);
}

TEST(RoundScoringTest, TargetsMarriageAndDoubler) {
    EXPECT_EQ(TargetsForBid(0, 20).client, 20);
    // The defenders need 29 minus the bid. With 28 points in a round, their 9 leave the bidder at
    // most 19, one short of 20.
    EXPECT_EQ(TargetsForBid(0, 20).opponent, 9);
    EXPECT_EQ(TargetsForBid(3, 17).client, 12);
    EXPECT_EQ(TargetsForBid(3, 17).opponent, 17);

    GameData d = Round(1, 22, 0, 0);
    EXPECT_EQ(RoundTargets(d)->opponent, 22);
    d.singleHandPlayerIndex = 0;  // a single hand shows 28 and 1, not the bid's targets
    EXPECT_EQ(RoundTargets(d)->client, 28);
    EXPECT_EQ(RoundTargets(d)->opponent, 1);
    // Without a bid there are no targets to show.
    EXPECT_FALSE(RoundTargets(GameData{}).has_value());

    // A marriage on the bidder's own team lowers the bid by 4 but not below 16, so 17 stops at 16
    // instead of 13. One on the other team raises it, and 26 becomes 28.
    EXPECT_EQ(BidAfterMarriage(20, 0, 2), 16);
    EXPECT_EQ(BidAfterMarriage(17, 0, 2), 16);
    EXPECT_EQ(BidAfterMarriage(26, 0, 1), 28);
    EXPECT_EQ(BidAfterMarriage(20, 3, 1), 16);

    GameData hands;
    // King and queen must be in the same hand. Seats 0 and 2 are partners and hold the king and
    // queen of hearts between them, which does not count.
    hands.playerToCards[0] = Cards({"KH", "7S"});
    hands.playerToCards[1] = Cards({"QS", "KS"});
    hands.playerToCards[2] = Cards({"QH", "KS"});
    hands.playerToCards[3] = Cards({"KH", "QH"});
    EXPECT_EQ(FindMarriageHolder(hands, TNCardType::HEART), 3);  // only the king at seat 0
    EXPECT_EQ(FindMarriageHolder(hands, TNCardType::SPADE), 1);
    EXPECT_EQ(FindMarriageHolder(hands, TNCardType::CLUB), -1);
    EXPECT_EQ(FindMarriageHolder(hands, TNCardType::JOKER), -1);

    EXPECT_EQ(FirstDoublerSeat(0), 1);
    // The seat after the one given is asked first, and seat 3 wraps round to 0.
    EXPECT_EQ(FirstDoublerSeat(3), 0);
}

TEST(RoundScoringTest, DealerRuleAndTheResetRecord) {
    GameData d;
    d.currRoundCount = 0;
    EXPECT_EQ(NextDealerIndex(d), 3);

    // After normal rounds the dealer moves on: 3, 0, 1, 2, 3, 0.
    d.dealerIndex = 3;
    for (int expected : {0, 1, 2, 3, 0}) {
        // The record is reused, so each pass moves on from the dealer the previous one set.
        PrepareNextDeal(d);
        EXPECT_EQ(d.dealerIndex, expected);
    }
    // After a single hand: the last trick's winner, or seat 3 when none was decided.
    d.singleHandPlayerIndex = 0;
    d.handWinner = 1;
    EXPECT_EQ(NextDealerIndex(d), 1);
    // The loop left the dealer at seat 0, so normal rotation would answer 1; the 3 comes from the
    // single-hand rule.
    d.handWinner = -1;
    EXPECT_EQ(NextDealerIndex(d), 3);

    GameData scored = Round(0, 20, 22, 6);
    scored.currRoundCount = 2;
    scored.dealerIndex = 1;
    scored.currGameState = GameState::RoundEnd;
    scored.clientTeamData.gameScoreCount = 2;
    scored.playerToCards[0] = Cards({"JS"});
    // The game score stays at 2 although the bid was made. Preparing the deal does not score the
    // round, so ApplyRoundScore has to run first or the result is lost with the round's points.
    PrepareNextDeal(scored);
    EXPECT_EQ(scored.currGameState, GameState::CardDistribution1);
    EXPECT_EQ(scored.currRoundCount, 3);
    EXPECT_EQ(scored.dealerIndex, 2);
    EXPECT_EQ(scored.bidWinnerIndex, -1);
    EXPECT_TRUE(scored.playerToCards.empty());
    EXPECT_EQ(scored.clientTeamData.gameScoreCount, 2);
    EXPECT_EQ(scored.clientTeamData.roundScoreCount, 0);
}

}  // namespace
}  // namespace TwentyNine
