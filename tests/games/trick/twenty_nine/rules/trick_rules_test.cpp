/*
 * Checks the rules of a single trick: who plays in which order, which cards may be played, when
 * the trump may be asked for, what a played card leaves in the record, and when a round ends or
 * may be skipped. Most rules take the hand, the cards on the board and a PlayContext with the
 * trump's state, so they are tested on small hand-made lists. RecordPlayedCard differs in that it
 * writes to both the card and the GameData it is given. Results that name cards are indexes into
 * the hand, so the order of the cards in each list matters.
 */
#include "games/trick/twenty_nine/rules/trick_rules.h"

#include <gtest/gtest.h>

#include "tests/games/trick/twenty_nine/rules/fixtures.h"

namespace TwentyNine {
namespace {

using Fixture::C;
using Fixture::Cards;
using Fixture::Trump;

TEST(TrickRulesTest, PlayOrder) {
    GameData d;
    // With no trick won yet, the seat after the dealer leads: (3 + 1) % 4 is 0. Afterwards the
    // last winner leads and the rest follow in seat order.
    d.dealerIndex = 3;
    EXPECT_EQ(TrickSequence(d), (std::vector<int>{0, 1, 2, 3}));
    d.handWinner = 2;
    EXPECT_EQ(TrickSequence(d), (std::vector<int>{2, 3, 0, 1}));
    d.singleHandPlayerIndex = 0;  // the taker leads every trick and the partner sits out
    // Seat 0 leads although handWinner is still 2, and seat 2 is dropped as its partner.
    EXPECT_EQ(TrickSequence(d), (std::vector<int>{0, 1, 3}));
}

TEST(TrickRulesTest, PlayableCards) {
    // The expected list holds positions in the hand, in rising order, not cards.
    struct Case {
        const char* name;
        CardList hand;
        CardList board;
        PlayContext context;
        std::vector<int> playable;
    };
    // The four values are the trump suit, whether it is shown, whether this player has just had it
    // revealed, and the seventh card while that is still hidden. The contexts below differ from
    // this one in a single step each, apart from revealedNow, which needs the trump shown as well.
    const PlayContext hidden{TNCardType::SPADE, false, false, std::nullopt};
    const PlayContext shown{TNCardType::SPADE, true, false, std::nullopt};
    const PlayContext revealedNow{TNCardType::SPADE, true, true, std::nullopt};
    const PlayContext seventh{TNCardType::SPADE, false, false, C("8H")};
    // The rules apply in order. The led suit comes first; a player without it who has just asked
    // must play a trump; against a trump on the board only a higher trump will do. With 9S on the
    // board JS is forced, while 7S is left out as long as another suit is held and allowed when
    // there is nothing else. A hidden seventh card does not count as following suit, but it may be
    // played when it is the last card.
    const std::vector<Case> cases{
        {"lead: anything", Cards({"JH", "7S"}), {}, hidden, {0, 1}},
        {"follow suit", Cards({"JH", "7S", "8H"}), Cards({"9H"}), hidden, {0, 2}},
        {"void, trump hidden: anything", Cards({"JC", "7S"}), Cards({"9H"}), hidden, {0, 1}},
        {"asked for the trump: play one",
         Cards({"JC", "7S", "9S"}),
         Cards({"9H"}),
         revealedNow,
         {1, 2}},
        {"asked, no trump held: anything", Cards({"JC", "8D"}), Cards({"9H"}), revealedNow, {0, 1}},
        {"trump on a heart lead: over-trump",
         Cards({"JS", "7S", "8D"}),
         CardList{C("9H"), Trump("9S")},
         shown,
         {0}},
        {"cannot over-trump: no trump",
         Cards({"7S", "8D", "QC"}),
         CardList{C("9H"), Trump("9S")},
         shown,
         {1, 2}},
        {"only lower trumps: any",
         Cards({"7S", "8S"}),
         CardList{C("9H"), Trump("9S")},
         shown,
         {0, 1}},
        {"led suit still comes first",
         Cards({"JS", "7H"}),
         CardList{C("9H"), Trump("9S")},
         shown,
         {1}},
        {"trumps led: follow suit", Cards({"JS", "7H"}), Cards({"9S", "TS"}), shown, {0}},
        {"hidden seventh card does not follow suit",
         Cards({"8H", "JC"}),
         Cards({"9H"}),
         seventh,
         {1}},
        {"hidden seventh card alone", Cards({"8H"}), Cards({"9H"}), seventh, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlayableCardIndexes(c.hand, c.board, c.context), c.playable);
    }
    // This form takes the card itself and not an index, so it also has to turn down a card the
    // hand does not hold.
    EXPECT_TRUE(IsLegalPlay(Cards({"JH", "7S"}), Cards({"9H"}), hidden, C("JH")));
    EXPECT_FALSE(IsLegalPlay(Cards({"JH", "7S"}), Cards({"9H"}), hidden, C("7S")));
    EXPECT_FALSE(IsLegalPlay(Cards({"JH"}), Cards({"9H"}), hidden, C("QH")));  // not in hand
}

TEST(TrickRulesTest, AskingForTheTrump) {
    const PlayContext hidden{TNCardType::SPADE, false, false, std::nullopt};
    // Asking needs a card led and no card of its suit in hand. The two lines after this one each
    // remove one of those conditions.
    EXPECT_TRUE(CanAskForTrump(Cards({"JC"}), Cards({"9H"}), hidden));
    EXPECT_FALSE(CanAskForTrump(Cards({"JH"}), Cards({"9H"}), hidden));
    EXPECT_FALSE(CanAskForTrump(Cards({"JC"}), {}, hidden));
    const PlayContext seventh{TNCardType::HEART, false, false, C("8H")};
    // The hand has a heart, but it is the hidden seventh card, which does not count as following
    // suit. The player is treated as void and may ask.
    EXPECT_TRUE(CanAskForTrump(Cards({"8H", "JC"}), Cards({"9H"}), seventh));
}

TEST(TrickRulesTest, OverTrumpEffect) {
    const auto S = TNCardType::SPADE;
    // The board is passed without the card being played, so the first card in the list is the one
    // that led.
    EXPECT_TRUE(IsOverTrump(Cards({"9H"}), Trump("7S"), S, true));
    EXPECT_FALSE(IsOverTrump(Cards({"9H"}), C("7S"), S, false));     // before the reveal
    EXPECT_FALSE(IsOverTrump(Cards({"9S"}), Trump("JS"), S, true));  // trumps led
    EXPECT_TRUE(IsOverTrump(CardList{C("9H"), Trump("AS")}, Trump("TS"), S, true));
    EXPECT_FALSE(IsOverTrump(CardList{C("9H"), Trump("JS")}, Trump("9S"), S, true));
    EXPECT_FALSE(IsOverTrump(CardList{C("9H"), Trump("8S")}, Trump("7S"), S, true));
    // JOKER stands for no trump, so a spade on a heart lead has nothing to over-trump with, even
    // after the reveal.
    EXPECT_FALSE(IsOverTrump(Cards({"9H"}), C("7S"), TNCardType::JOKER, true));
}

TEST(TrickRulesTest, RoundEndsAfterEightTricksOrALostSingleHand) {
    GameData d;
    // currHandCount is the number of finished tricks, so 7 means one is still to come.
    d.currHandCount = 7;
    EXPECT_FALSE(TrickEndsRound(d));
    d.currHandCount = 8;
    EXPECT_TRUE(TrickEndsRound(d));
    // Two tricks are far from eight; the lost single hand alone ends the round here.
    d.currHandCount = 2;
    d.singleHandPlayerIndex = 0;
    d.isSingleHandLost = true;
    EXPECT_TRUE(TrickEndsRound(d));
}

}  // namespace
}  // namespace TwentyNine

namespace TwentyNine {
namespace {

using Fixture::C;
using Fixture::Cards;

TEST(TrickRulesTest, APlayedCardMarksTheMemory) {
    GameData d;
    d.trumpCardType = TNCardType::SPADE;
    d.isTrumpShown = true;
    // Not const, because RecordPlayedCard sets playedAsTrump on the card it is handed.
    TwentyNineCard spade = C("9S");
    // A trump on a heart lead tops the trick and marks hearts as trumped for the match.
    EXPECT_TRUE(RecordPlayedCard(d, Cards({"JH"}), spade));
    EXPECT_TRUE(spade.playedAsTrump);
    EXPECT_TRUE(d.isNinePlayed[TNCardType::SPADE]);
    EXPECT_TRUE(d.isTrumpPlayedAgainstCardType[TNCardType::HEART]);
    // A lower trump after it does not; neither does a heart, which is no trump.
    TwentyNineCard low = C("7S");
    // The nine was marked by the first call and goes onto the board with that mark, so the seven
    // is measured against a played trump.
    EXPECT_FALSE(RecordPlayedCard(d, {C("JH"), spade}, low));
    TwentyNineCard heart = C("AH");
    EXPECT_FALSE(RecordPlayedCard(d, Cards({"JH"}), heart));
    EXPECT_FALSE(heart.playedAsTrump);
    // The memory of played ranks is kept for each card, whatever the call returns.
    EXPECT_TRUE(d.isAcePlayed[TNCardType::HEART]);
    // Before the reveal a spade is no trump.
    d.isTrumpShown = false;
    // Even a jack, the highest rank, leaves no trump mark while the trump is hidden.
    TwentyNineCard early = C("JS");
    EXPECT_FALSE(RecordPlayedCard(d, Cards({"TD"}), early));
    EXPECT_FALSE(early.playedAsTrump);
    EXPECT_FALSE(d.isTrumpPlayedAgainstCardType[TNCardType::DIAMOND]);
}

TEST(TrickRulesTest, TheSkipIsOfferedOnceTheResultIsFixed) {
    struct Case {
        int bidWinner, bid, ours, theirs, handSize;
        bool shown;
        const char* result;  // nullptr: no offer
        const char* reason;
    };
    // The result is fixed once the bid is reached or out of reach. With a bid of 20 the other side
    // needs 28 - 20 + 1 = 9 points to break it, so 10 settles the first two rows. In the open row
    // the bidders have 12 and the others 6; 22 points are still within reach, so the bid may yet
    // be made.
    const Case cases[] = {
        {0, 20, 5, 10, 4, true, "You Lost", "Opponent won 10 points!"},
        {1, 20, 10, 5, 4, true, "You Win!", "You won 10 points!"},
        {0, 20, 20, 2, 3, true, "You Win!", "You won 20 points!"},
        {3, 18, 2, 18, 5, true, "You Lost!", "Opponent won 18 points!"},
        {0, 20, 20, 2, 2, true, nullptr, nullptr},   // two cards left: never
        {0, 20, 20, 0, 4, true, nullptr, nullptr},   // a team on no points
        {0, 20, 20, 2, 4, false, nullptr, nullptr},  // the trump still hidden
        {0, 20, 12, 6, 4, true, nullptr, nullptr},   // still open
    };
    for (const Case& c : cases) {
        GameData d;
        d.bidWinnerIndex = c.bidWinner;
        d.winningBid = c.bid;
        d.clientTeamData.roundScoreCount = c.ours;
        d.opponentTeamData.roundScoreCount = c.theirs;
        d.isTrumpShown = c.shown;
        // The hand size is passed in on its own; the record built here holds no cards.
        const auto offer = SkipOfferFor(d, c.handSize);
        // Stops the test on a mismatch, so the lines below do not read an offer that is not there.
        ASSERT_EQ(offer.has_value(), c.result != nullptr) << c.bid << " " << c.ours;
        if (!offer) continue;
        EXPECT_EQ(offer->result, c.result);
        EXPECT_EQ(offer->reason, c.reason);
    }
}

TEST(TrickRulesTest, TheSeventhCardIsTheThirdOfTheBidWinnersSecondDelivery) {
    GameData d;
    d.isSeventhCardTrump = true;
    d.bidWinnerIndex = 2;
    const CardList delivery = Cards({"7H", "8H", "9C", "JD"});
    // The third argument is how many cards the seat already has. After four, the third card of the
    // delivery is the seventh: 4 + 3.
    EXPECT_EQ(SeventhCardOfDelivery(d, 2, 4, delivery), C("9C"));
    EXPECT_FALSE(SeventhCardOfDelivery(d, 2, 0, delivery));  // the first delivery
    EXPECT_FALSE(SeventhCardOfDelivery(d, 1, 4, delivery));  // not the bid winner
    d.seventhCard = C("9C");
    EXPECT_FALSE(SeventhCardOfDelivery(d, 2, 4, delivery));  // already taken
}

}  // namespace
}  // namespace TwentyNine
