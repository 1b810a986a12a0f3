/*
 * Checks the reasons for dealing a round again, at the points where they are looked for: before
 * the first bid, at the first trick, when the trump is revealed and at the last trick. An empty
 * optional means that play goes on. The first-trick check also stores teamWithoutTrumpIndex, which
 * RevealRedealReason reads later, so the two have to run in that order.
 */
#include "games/trick/twenty_nine/rules/redeal_rules.h"

#include <gtest/gtest.h>

#include "tests/games/trick/twenty_nine/rules/fixtures.h"

namespace TwentyNine {
namespace {

using Fixture::C;
using Fixture::Cards;

// Four sound hands: points, two suits or more, no four jacks, and spades in every hand.
GameData SoundDeal() {
    // The four hands use each of the 32 cards once. Cases below replace whole hands without
    // keeping the deck complete, which the checks do not need.
    GameData d;
    d.playerToCards[0] = Cards({"JS", "9H", "7C", "8D", "QH", "KC", "TD", "7D"});
    d.playerToCards[1] = Cards({"9S", "JH", "8C", "KD", "7H", "QC", "AD", "8H"});
    d.playerToCards[2] = Cards({"AS", "TH", "9C", "JD", "KH", "8S", "QD", "9D"});
    d.playerToCards[3] = Cards({"TS", "AH", "JC", "7S", "QS", "KS", "TC", "AC"});
    d.bidWinnerIndex = 0;
    d.winningBid = 18;
    d.trumpCardType = TNCardType::SPADE;
    d.dealerIndex = 3;
    return d;
}

TEST(RedealRulesTest, FirstBidderWithoutPoints) {
    GameData d;
    // Four cards as held after the first deal, none of them a jack, nine, ace or ten.
    d.playerToCards[0] = Cards({"7H", "8S", "QC", "KD"});
    d.dealerIndex = 3;
    EXPECT_EQ(CheckPersonNextToDealerCards(d), "You don't have any point cards!");
    // Seat 3 opens now. Its hand is empty in this record and there is still no reason, so only an
    // opening by seat 0 is examined.
    d.dealerIndex = 2;  // a bot opens whatever it holds
    EXPECT_FALSE(CheckPersonNextToDealerCards(d));
    d.dealerIndex = 3;
    // A single ten is enough to make the hand playable.
    d.playerToCards[0].push_back(C("TD"));
    EXPECT_FALSE(CheckPersonNextToDealerCards(d));
}

TEST(RedealRulesTest, FirstTrickReasons) {
    struct Case {
        const char* name;
        // A plain function pointer suffices because the lambdas capture nothing; each one changes
        // only what its case needs in a sound deal.
        void (*change)(GameData&);
        std::optional<std::string> reason;
    };
    const std::vector<Case> cases{
        {"a sound deal", [](GameData&) {}, std::nullopt},
        {"partner without points comes before four jacks at seat 3",
         [](GameData& d) {
             // Both hands give a reason of their own, so the expected text also fixes which one is
             // reported.
             d.playerToCards[2] = Cards({"7S", "8S", "QC", "KD", "7H", "8H", "QD", "KH"});
             d.playerToCards[3] = Cards({"JS", "JH", "JC", "JD", "7C", "8C", "QS", "KS"});
         },
         "Your Partner  got no Point Card !"},
        {"one suit only",
         [](GameData& d) {
             // Jack and nine give this hand points, which leaves the single suit as its only
             // fault.
             d.playerToCards[1] = Cards({"JH", "9H", "7H", "8H"});
         },
         "Opponent (Right)  got only One Card Type !"},
        {"four jacks",
         [](GameData& d) {
             d.playerToCards[0] = Cards({"JS", "JH", "JC", "JD", "7C"});
         },
         "You  got four JACKS !"},
        {"seventh-card trump whose only trump point is the seventh card",
         [](GameData& d) {
             // Seat 2 has no point cards here either, yet the trump reason is expected, so it
             // takes precedence over the partner's. Seat 0's jack does not count because it is the
             // seventh card itself, and the eight left in spades carries no points.
             d.playerToCards[2] = Cards({"7S", "8S", "QC", "KD", "7H", "8H", "QD", "KH"});
             d.isSeventhCardTrump = true;
             d.seventhCard = C("JS");
             d.playerToCards[0] = Cards({"JS", "8S", "9H", "7C"});
         },
         "You don't have any trump point card!!"},
        {"seventh-card trump with no trump in the opponents' hands",
         [](GameData& d) {
             d.isSeventhCardTrump = true;
             d.seventhCard = C("JS");
             // The nine of spades is a trump point besides the seventh card, so the previous
             // reason does not apply and the check gets as far as the opponents' hands.
             d.playerToCards[0] = Cards({"JS", "9S", "9H"});
             d.playerToCards[1] = Cards({"JH", "8C"});
             d.playerToCards[3] = Cards({"AH", "JC"});
         },
         "Opponent team got no trump card!"},
        {"seventh-card trump of an odd bid winner, no trump with seats 0 and 2",
         [](GameData& d) {
             // Seats 0 and 2 are now the defenders. The jack of clubs gives the bid winner a trump
             // point next to the seventh card, and neither defender holds a club.
             d.bidWinnerIndex = 1;
             d.trumpCardType = TNCardType::CLUB;
             d.isSeventhCardTrump = true;
             d.seventhCard = C("8C");
             d.playerToCards[0] = Cards({"JS", "9H"});
             d.playerToCards[1] = Cards({"8C", "JC", "9H"});
             d.playerToCards[2] = Cards({"AS", "TH"});
         },
         "Your team got no trump card!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so that no change leaks into the next.
        GameData d = SoundDeal();
        c.change(d);
        EXPECT_EQ(AllPlayerCardOkCheck(d), c.reason);
    }
}

TEST(RedealRulesTest, TeamWithoutTrumpRedealsAtTheReveal) {
    GameData d = SoundDeal();
    d.playerToCards[1] = Cards({"JH", "8C", "KD"});
    d.playerToCards[3] = Cards({"AH", "JC", "TC"});
    EXPECT_FALSE(AllPlayerCardOkCheck(d));  // the round starts normally
    // With an ordinary trump, a defending team without it does not stop the first trick. The check
    // only notes the team, 1 for seats 1 and 3, and the redeal follows once the trump is shown.
    EXPECT_EQ(d.teamWithoutTrumpIndex, 1);
    EXPECT_EQ(RevealRedealReason(d), "Opponents do not have any Trump card");

    d.bidWinnerIndex = 1;  // now seats 0 and 2 are the opponents, and both hold spades
    EXPECT_FALSE(AllPlayerCardOkCheck(d));
    // The earlier 1 must be overwritten, or the reveal would act on an old answer. Seats 1 and 3
    // still hold no spades, but they are the bidder's side now and that is not counted.
    EXPECT_EQ(d.teamWithoutTrumpIndex, -1);
    EXPECT_FALSE(RevealRedealReason(d));

    d.trumpCardType = TNCardType::JOKER;  // no trump never leaves a team without trump
    d.bidWinnerIndex = 0;
    EXPECT_FALSE(AllPlayerCardOkCheck(d));
    EXPECT_EQ(d.teamWithoutTrumpIndex, -1);
}

TEST(RedealRulesTest, TrumpHiddenAtTheLastTrick) {
    GameData d = SoundDeal();
    // The reason needs three things at once: the eighth trick, a hidden trump and no single hand.
    // The steps below break one at a time and restore it before the next.
    d.currHandCount = 8;
    EXPECT_EQ(LastTrickRedealReason(d), "Trump not shown till last round!");
    d.isTrumpShown = true;
    EXPECT_FALSE(LastTrickRedealReason(d));
    d.isTrumpShown = false;
    d.singleHandPlayerIndex = 0;
    EXPECT_FALSE(LastTrickRedealReason(d));
    d.singleHandPlayerIndex = -1;
    d.currHandCount = 7;
    EXPECT_FALSE(LastTrickRedealReason(d));

    // The name ends in a space, which matches the double space in the first-trick messages.
    EXPECT_EQ(GetPlayerString(3), "Opponent (Left) ");
    // A seat outside 0 to 3 gives an empty name.
    EXPECT_EQ(GetPlayerString(4), "");
}

}  // namespace
}  // namespace TwentyNine
