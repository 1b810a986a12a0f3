// The bots' judgement before the card play: hand power, the call, the trump, and the answers to
// double, re-double and single hand.
#include "games/trick/twenty_nine/rules/game_logic.h"

#include <gtest/gtest.h>

#include "tests/games/trick/twenty_nine/rules/fixtures.h"

namespace TwentyNine {
namespace {

using Fixture::C;
using Fixture::Cards;

// Power 17 with spades trump: maximum call 21 (20 for seat 2).
const CardList kStrong = Cards({"JS", "9S", "AS", "TS", "QS", "KS", "JH", "9H"});
// Sevens and eights only, two to a suit: no point cards, no long suit and no marriage.
const CardList kWeak = Cards({"7S", "8S", "7H", "8H", "7C", "8C", "7D", "8D"});

// Compares how one suit is judged as trump and as a side suit. The trump figures below fit points
// (jack 3, nine 2, ace 1) plus one for each card, plus the marriage bonus: jack, queen and seven
// give 3 + 3 + 2 = 8. The side figures leave out length and bonus, so the same cards count 3.
TEST(TwentyNineGameLogic, SuitPowerAndSideValue) {
    using namespace GameLogic;
    struct Case {
        CardList cards;
        int power, side;
    };
    const Case cases[] = {
        {{}, 0, 0},
        {Cards({"9S"}), 3, 1},              // a bare nine counts 1 on the side
        {Cards({"9S", "7S"}), 4, 2},        // guarded, 2
        {Cards({"JS", "QS"}), 5, 3},        // no third card: no marriage bonus
        {Cards({"JS", "QS", "7S"}), 8, 3},  // queen, jack and another: +2
        {Cards({"JS", "9S", "AS"}), 9, 6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetSuitTotalPointsForTrumpSelection(c.cards), c.power) << c.cards.size();
        EXPECT_EQ(GetNonTrumpTotalPointForBid(c.cards), c.side) << c.cards.size();
    }
}

// One auction position and the answer expected from the seat whose turn it is. The seat is not
// stored, since it follows from the dealer and the earlier answers: dealer 3 with one earlier bid
// puts seat 1 on turn.
struct BidCase {
    const char* name;
    int dealer;
    std::vector<int> before;  // answers of the seats asked before, in turn
    // The hand of the seat on turn, passed to DecideBid directly because the record holds no split
    // in these cases.
    CardList hand;
    // Game scores of the teams on even and odd seats, not of the bidder's own side and the other.
    int scoreEven, scoreOdd;
    // Scripted draws in the order DecideBid asks for them. Once the list is used up, the source
    // answers with the low end of the range.
    std::vector<int> draws;
    int expected;
};

TEST(TwentyNineGameLogic, BidAnswers) {
    // Several rows differ in one input only, to isolate one rule. The second bidder raises to 17
    // on a draw of 1 and passes on a draw of 0, and the strong opener that calls 16 at level
    // scores passes when its side stands at -5.
    const BidCase cases[] = {
        {"three passed, nobody bid: 16 whatever the hand",
         3,
         {kPass, kPass, kPass},
         kWeak,
         0,
         0,
         {},
         16},
        {"opening with a maximum of 21 calls 16", 3, {}, kStrong, 0, 0, {}, 16},
        {"weak opening passes", 3, {}, kWeak, 0, 0, {}, kPass},
        {"first bidder stays on an equal call", 3, {16, 17}, kStrong, 0, 0, {1}, 17},
        {"second bidder raises by one", 3, {16}, kStrong, 0, 0, {1}, 17},
        {"a minimum of 21 always passes", 3, {20}, kStrong, 0, 0, {1}, kPass},
        {"the one-in-fifteen pass", 3, {16}, kStrong, 0, 0, {0}, kPass},
        {"seat 2 passes from 19 on", 1, {16, 19}, kStrong, 0, 0, {1}, kPass},
        {"far behind against an even match: pass", 3, {}, kStrong, -5, 0, {}, kPass},
        // Draws: the occasional pass, the odd seat's trump draw, the coin, then the margin.
        {"opponents at 5 push a weak second bidder up",
         3,
         {16},
         kWeak,
         0,
         5,
         {1, 100, 1000000, 1},
         17},
    };
    for (const BidCase& c : cases) {
        Auction auction;
        auction.Start(c.dealer);
        for (int bid : c.before) {
            // Stops at once on a rejected answer, because the auction would then not be in the
            // position the case describes and the result would mean nothing.
            ASSERT_NE(auction.OnPlayerBid(auction.CurrentBidder(), bid).step, AuctionStep::Rejected)
                << c.name;
        }
        GameData data;
        data.clientTeamData.gameScoreCount = c.scoreEven;
        data.opponentTeamData.gameScoreCount = c.scoreOdd;
        BotRoundState state;
        Fixture::ScriptedRandom random(c.draws);
        // Read after the replay, since the earlier answers move the turn on.
        const int seat = auction.CurrentBidder();
        const BotBidAnswer answer = DecideBid(seat, data, c.hand, auction, state, random);
        EXPECT_EQ(answer.call, c.expected) << c.name;
        // Whatever the bot decides, the auction has to accept it, a pass included.
        EXPECT_TRUE(auction.IsLegalBid(seat, answer.call)) << c.name;
        EXPECT_EQ(answer.wait, BotWait::Bid);
    }
}

TEST(TwentyNineGameLogic, BidRecordsTheRound) {
    Auction auction;
    auction.Start(3);
    GameData data;
    // The weak cards passed below would not open the bidding, so a call of 16 shows that the
    // stored eight were judged.
    data.playerICards[0] = kStrong;  // the round's eight cards win over the four dealt
    BotRoundState state;
    Fixture::ScriptedRandom random({});
    EXPECT_EQ(
        DecideBid(0, data, CardList(kWeak.begin(), kWeak.begin() + 4), auction, state, random).call,
        16);
    EXPECT_TRUE(state.isBidCalled);
    // The record keeps the call made, 16, not the higher maximum the hand is worth.
    EXPECT_EQ(state.maxBidCall, 16);
    state.ResetRoundData();
    EXPECT_FALSE(state.isBidCalled);
    EXPECT_EQ(state.maxBidCall, 0);
    EXPECT_EQ(BidText(kPass), "Pass");
    EXPECT_EQ(BidText(17), "17");
}

// Covers the choice among equal suits, the no-trump answer (JOKER) and the draw that can move an
// odd seat to another tied suit.
TEST(TwentyNineGameLogic, TrumpChoice) {
    struct Case {
        const char* name;
        int seat;
        CardList hand;
        std::vector<int> draws;
        TNCardType expected;
    };
    // The hand with two jacks appears three times. Seat 0 takes spades without a scripted draw,
    // seat 1 moves to hearts on a draw of 0 and stays on spades on a draw of 100. Three jacks in
    // an even hand give no trump, but a fourth jack brings the choice back to a suit.
    const Case cases[] = {
        {"2-2-2-2 with three jacks: no trump",
         0,
         Cards({"JS", "7S", "JH", "7H", "JC", "7C", "8D", "7D"}),
         {},
         TNCardType::JOKER},
        {"two jacks: the earlier tied suit",
         0,
         Cards({"JS", "7S", "JH", "7H", "8C", "7C", "8D", "7D"}),
         {},
         TNCardType::SPADE},
        {"four jacks: a suit",
         0,
         Cards({"JS", "7S", "JH", "7H", "JC", "7C", "JD", "7D"}),
         {},
         TNCardType::SPADE},
        {"odd seat, the draw holds: the other tied suit",
         1,
         Cards({"JS", "7S", "JH", "7H", "8C", "7C", "8D", "7D"}),
         {0},
         TNCardType::HEART},
        {"odd seat, the draw fails",
         1,
         Cards({"JS", "7S", "JH", "7H", "8C", "7C", "8D", "7D"}),
         {100},
         TNCardType::SPADE},
        {"the longest strong suit", 2, kStrong, {}, TNCardType::SPADE},
    };
    for (const Case& c : cases) {
        GameData data;
        data.playerICards[static_cast<size_t>(c.seat)] = c.hand;
        Fixture::ScriptedRandom random(c.draws);
        EXPECT_EQ(DecideTrump(c.seat, data, random), c.expected) << c.name;
    }
    // A resumed match has no split for the round: the current hand is judged.
    GameData resumed;
    // Only the current hand is filled in. Diamonds hold the jack, nine and ace among four cards,
    // and the draw of 100 keeps the odd seat from moving to another suit.
    resumed.playerToCards[1] = Cards({"JD", "9D", "AD", "7D", "7S", "8S", "7H", "8C"});
    Fixture::ScriptedRandom random({100});
    EXPECT_EQ(DecideTrump(1, resumed, random), TNCardType::DIAMOND);
}

// Checks the percentage alone, without drawing. Both the bid and the jacks held raise it: at 19,
// no jack gives 0, one gives 20 and two give 30, while one jack at 20 already gives 40.
TEST(TwentyNineGameLogic, DoubleChance) {
    struct Case {
        int bid;
        CardList dealt;
        bool seventh;
        int expected;
    };
    // The last two rows hold no jack and rely on a seventh-card trump, which counts from a bid of
    // 20 on and does nothing at 19.
    const Case cases[] = {
        {18, Cards({"JS", "JH"}), false, 0}, {19, Cards({"7S"}), false, 0},
        {19, Cards({"JS"}), false, 20},      {19, Cards({"JS", "JH"}), false, 30},
        {20, Cards({"JS"}), false, 40},      {22, Cards({"JS", "JH"}), false, 60},
        {23, Cards({"JS"}), false, 70},      {28, Cards({"JS", "JH", "JC"}), false, 80},
        {20, Cards({"7S"}), true, 60},       {19, Cards({"7S"}), true, 0},
    };
    for (const Case& c : cases) {
        GameData data;
        data.winningBid = c.bid;
        data.bidWinnerIndex = 0;
        data.isSeventhCardTrump = c.seventh;
        EXPECT_EQ(GameLogic::GetDoubleCallPercentage(c.dealt, 1, data), c.expected) << c.bid;
    }
}

TEST(TwentyNineGameLogic, ChallengeAnswers) {
    // Bid 18: a bot doubles only when the bidder's side stands at exactly 5.
    for (const auto& [score, option] : {std::pair{5, kOptionYes}, std::pair{4, kOptionPass}}) {
        GameData data;
        data.winningBid = 18;
        // Seat 0 won the bid, so the client score set below is that of the bidder's side as seen
        // from the doubling seat 1.
        data.bidWinnerIndex = 0;
        data.clientTeamData.gameScoreCount = score;
        Fixture::ScriptedRandom random({});
        const BotChallengeAnswer answer = DecideDouble(1, data, Cards({"JS", "JH"}), random);
        EXPECT_EQ(answer.option, option) << score;
        if (option == kOptionYes) {
            EXPECT_STREQ(answer.text, "Double");
        }
    }
    // Bid 21 with a jack: the 50 percent draw decides.
    for (const auto& [draw, option] : {std::pair{50, kOptionYes}, std::pair{51, kOptionPass}}) {
        GameData data;
        data.winningBid = 21;
        data.bidWinnerIndex = 1;
        // The limit is inclusive: 50 still doubles and 51 does not.
        Fixture::ScriptedRandom random({draw});
        EXPECT_EQ(DecideDouble(2, data, Cards({"JS", "7H"}), random).option, option) << draw;
    }
    GameData data;
    // Re-doubling looks at the answering seat's own team. At -4 seat 1 re-doubles, while seat 2,
    // whose team stands at 0, passes; at -3 the odd side passes as well.
    data.opponentTeamData.gameScoreCount = -4;
    EXPECT_EQ(DecideRedouble(1, data).option, kOptionYes);
    EXPECT_STREQ(DecideRedouble(1, data).text, "Re-Double");
    EXPECT_EQ(DecideRedouble(2, data).option, kOptionPass);
    data.opponentTeamData.gameScoreCount = -3;
    EXPECT_EQ(DecideRedouble(3, data).option, kOptionPass);
    // The bots' answer takes no hand or score, so no deal can turn it into a yes, and it asks for
    // no waiting time.
    EXPECT_EQ(DecideSingleHand().option, kOptionPass);
    EXPECT_EQ(DecideSingleHand().wait, BotWait::None);
}

// The autoplay seat's single hand: the top cards of each suit held, from the jack down, are sure
// tricks; six of them take it.
TEST(TwentyNineGameLogic, TheAutoplaySeatTakesASingleHandOnSixSureTricks) {
    struct Case {
        std::vector<const char*> hand;
        int sure;
    };
    // Counting runs down each suit in the order jack, nine, ace, ten and stops at the first gap.
    // In the third row spades give 2 because the ace is missing, hearts give 3 and clubs 1, which
    // makes 6.
    const Case cases[] = {
        {{"JS", "9S", "AS", "TS", "JH", "9H", "7C", "8D"}, 6},  // a gap-free top in two suits
        {{"JS", "9S", "AS", "TS", "KS", "QS", "8S", "7S"}, 8},  // a whole suit
        {{"JS", "9S", "TS", "KS", "JH", "9H", "AH", "JC"}, 6},  // the ace missing stops spades
        {{"9S", "AS", "TS", "KS", "QS", "8S", "7S", "7H"}, 0},  // no jack: nothing is sure
        {{"JS", "JH", "JC", "JD", "9S", "9H", "AS", "7D"}, 7}, {{}, 0},
    };
    for (const Case& c : cases) {
        CardList hand;
        for (const char* name : c.hand) hand.push_back(Fixture::C(name));
        EXPECT_EQ(SureTricks(hand), c.sure) << hand.size() << " cards";
        // Ties the decision to the count, so a change of the threshold constant needs no change in
        // the table.
        EXPECT_EQ(AutoplayTakesSingleHand(hand), c.sure >= kSingleHandSureTricks);
    }
}

}  // namespace
}  // namespace TwentyNine
