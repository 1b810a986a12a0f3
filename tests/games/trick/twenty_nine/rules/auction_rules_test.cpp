/*
 * Drives the auction with scripted calls and checks the bidding order, the ways an auction ends,
 * when a seat may match a bid, and which calls are refused. An auction is started with a dealer,
 * then Play feeds it answers and checks that the seat on turn is the expected one before making
 * each call. Bids stay in the auction between Play calls, so later checks in a test rest on
 * earlier ones. kPass is both the pass call and the value read where there is no bid.
 */
#include "games/trick/twenty_nine/rules/auction_rules.h"

#include <gtest/gtest.h>

namespace TwentyNine {
namespace {

struct Answer {
    int seat;
    int bid;
};

// Plays the answers in turn, each by the seat the auction asks, and returns the last result.
AuctionResult Play(Auction& auction, const std::vector<Answer>& answers) {
    AuctionResult last;
    for (const Answer& a : answers) {
        // Play returns a value, and the fatal ASSERT macros need a void function, so a mismatch is
        // recorded and the remaining answers still run.
        EXPECT_EQ(auction.CurrentBidder(), a.seat) << "bid " << a.bid;
        last = auction.OnPlayerBid(a.seat, a.bid);
        EXPECT_NE(last.step, AuctionStep::Rejected) << "seat " << a.seat << " bid " << a.bid;
    }
    return last;
}

TEST(AuctionTest, FirstAndSecondBidderFollowTheDealer) {
    Auction auction;
    auction.Start(3);
    EXPECT_EQ(auction.firstBidder(), 0);
    EXPECT_EQ(auction.secondBidder(), 1);
    // A second Start replaces the seats of the first; with dealer 2 the order wraps, seat 3 and
    // then seat 0.
    auction.Start(2);
    EXPECT_EQ(auction.firstBidder(), 3);
    EXPECT_EQ(auction.secondBidder(), 0);
    EXPECT_EQ(auction.CurrentBidder(), 3);
}

TEST(AuctionTest, RoundsEndAsTheRulesSay) {
    struct Case {
        const char* name;
        int dealer;
        std::vector<Answer> answers;
        AuctionStep step;
        // Stays -1, with kPass as the bid, when all four seats pass.
        int winner;
        int bid;
    };
    const std::vector<Case> cases{
        {"first bidder keeps 17 by matching; later seats must beat it",
         3,
         {{0, 16}, {1, 17}, {0, 17}, {1, kPass}, {2, kPass}, {3, kPass}},
         AuctionStep::Won,
         0,
         17},
        {"three passes after an opening 16",
         3,
         {{0, 16}, {1, kPass}, {2, kPass}, {3, kPass}},
         AuctionStep::Won,
         0,
         16},
        {"first bidder passes before anyone bid",
         3,
         {{0, kPass}, {1, 20}, {2, kPass}, {3, kPass}},
         AuctionStep::Won,
         1,
         20},
        {"a raise passes the bid on",
         1,
         {{2, 16}, {3, 18}, {2, kPass}, {0, 19}, {3, kPass}, {1, kPass}},
         AuctionStep::Won,
         0,
         19},
        {"everyone passes",
         3,
         {{0, kPass}, {1, kPass}, {2, kPass}, {3, kPass}},
         AuctionStep::EveryonePassed,
         -1,
         kPass},
        {"28 can be matched by the first bidder",
         0,
         {{1, 27}, {2, 28}, {1, 28}, {2, kPass}, {3, kPass}, {0, kPass}},
         AuctionStep::Won,
         1,
         28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Auction auction;
        auction.Start(c.dealer);
        const AuctionResult r = Play(auction, c.answers);
        EXPECT_EQ(r.step, c.step);
        EXPECT_EQ(r.seat, c.winner);
        EXPECT_EQ(r.bid, c.bid);
        EXPECT_TRUE(auction.IsOver());
        // Once the auction is over even a pass is illegal for the seat it still reports.
        EXPECT_FALSE(auction.IsLegalBid(auction.CurrentBidder(), kPass));
    }
}

TEST(AuctionTest, ChallengeFlagAndMatching) {
    Auction auction;
    auction.Start(3);
    Play(auction, {{0, 16}});
    EXPECT_FALSE(auction.isCurrBidAChallenge());  // an opening bid
    // The second bidder may not keep the bid by matching.
    EXPECT_FALSE(auction.IsLegalBid(1, 16));
    // The second bidder must go above the standing 16, so its floor is 16 + 1.
    EXPECT_EQ(auction.MinimumBid(1), 17);
    Play(auction, {{1, 17}});
    EXPECT_TRUE(auction.isCurrBidAChallenge());
    EXPECT_TRUE(auction.CanPlayerIStayOnBid(0));
    EXPECT_TRUE(auction.IsLegalBid(0, 17));
    EXPECT_FALSE(auction.IsLegalBid(0, 16));
    Play(auction, {{0, 18}});
    // Raised over a standing bid, so a challenge, yet seat 1 is the second bidder: no matching.
    EXPECT_TRUE(auction.isCurrBidAChallenge());
    EXPECT_FALSE(auction.CanPlayerIStayOnBid(1));
    EXPECT_FALSE(auction.IsLegalBid(1, 18));
    EXPECT_EQ(auction.OnPlayerBid(1, 18).step, AuctionStep::Rejected);
    // Seat 0 answers 19 with 19, which it may do as first bidder.
    Play(auction, {{1, 19}, {0, 19}});
    EXPECT_FALSE(auction.isCurrBidAChallenge());  // a matching bid clears it
    EXPECT_EQ(auction.GetPlayerIBid(0), 19);
    // There is no seat 7; the lookup answers kPass for it.
    EXPECT_EQ(auction.GetPlayerIBid(7), kPass);
}

TEST(AuctionTest, RefusesWhatTheRulesDoNotAllow) {
    Auction auction;
    EXPECT_EQ(auction.OnPlayerBid(0, 16).step, AuctionStep::Rejected);  // not started
    auction.Start(3);
    // In turn: a seat out of turn, a bid below 16, a bid above 28, and 0, which is not the pass
    // call.
    for (auto [seat, bid] : std::vector<std::pair<int, int>>{{1, 16}, {0, 15}, {0, 29}, {0, 0}}) {
        EXPECT_EQ(auction.OnPlayerBid(seat, bid).step, AuctionStep::Rejected) << seat << " " << bid;
    }
    // Refused calls change neither the turn nor the standing bid.
    EXPECT_EQ(auction.CurrentBidder(), 0);
    EXPECT_EQ(auction.StandingBid(), kPass);
    Play(auction, {{0, 27}, {1, 28}});
    // The first bidder can match, so its minimum is the standing 28 itself.
    EXPECT_EQ(auction.MinimumBid(0), 28);
    Play(auction, {{0, 28}});
    EXPECT_EQ(auction.MinimumBid(1), kPass);  // nothing above 28: only a pass
    EXPECT_TRUE(auction.IsLegalBid(1, kPass));
}

}  // namespace
}  // namespace TwentyNine
