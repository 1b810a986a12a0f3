// The bots' card play against small tables: the lead, following, feeding, trumping, the reveal,
// and that whatever the reasoning picks, the card handed back is one the trick rules allow.
#include "games/trick/twenty_nine/rules/bot_play.h"

#include <gtest/gtest.h>

#include "games/trick/twenty_nine/rules/twenty_nine_rules.h"
#include "tests/games/trick/twenty_nine/rules/fixtures.h"

namespace TwentyNine {
namespace {

using Fixture::C;
using Fixture::Cards;

// Four hands (kept in hand order as the seats keep them), the trump, and the trick so far.
struct Table {
    GameData data;
    std::vector<HandData> previous;
    HandData trick;
    BotRoundState state;
    Fixture::ScriptedRandom random{{}};

    Table(TNCardType trump, bool shown, std::vector<CardList> hands) {
        hands.resize(kSeatCount);
        data.trumpCardType = trump;
        data.isTrumpShown = shown;
        data.bidWinnerIndex = 0;
        data.winningBid = 16;
        for (int s = 0; s < kSeatCount; ++s) {
            data.playerToCards[s] = TwentyNineUtility::SortHand(hands[static_cast<size_t>(s)]);
        }
    }
    // The trick code marks a trump-suit card played after the reveal as a trump.
    Table& Play(int seat, const char* name) {
        TwentyNineCard c = C(name);
        c.playedAsTrump = data.isTrumpShown && c.TnCardType == data.trumpCardType;
        trick.Add(seat, c);
        return *this;
    }
    BotCardChoice Decide(int seat) {
        return DecideCard(seat, data, previous, trick, state, random);
    }
    BotPlay Bot(int seat) { return BotPlay(seat, data, previous, trick, state, random); }
    bool Legal(int seat, const BotCardChoice& choice) const {
        PlayContext context{data.trumpCardType, data.isTrumpShown || choice.revealTrumpFirst,
                            choice.revealTrumpFirst, std::nullopt};
        CardList board;
        for (const auto& [s, c] : trick.playedCards) board.push_back(c);
        return IsLegalPlay(data.HandOf(seat), board, context, choice.card);
    }
};

constexpr auto S = TNCardType::SPADE;
constexpr auto H = TNCardType::HEART;
constexpr auto D = TNCardType::DIAMOND;

void ExpectPlays(Table& t, int seat, const char* card, bool reveal = false) {
    const BotCardChoice choice = t.Decide(seat);
    EXPECT_EQ(choice.card, C(card)) << "played " << choice.card.ToString();
    EXPECT_EQ(choice.revealTrumpFirst, reveal);
    ASSERT_GE(choice.handIndex, 0);
    EXPECT_EQ(t.data.HandOf(seat)[static_cast<size_t>(choice.handIndex)], choice.card);
    EXPECT_TRUE(t.Legal(seat, choice));
}

TEST(TwentyNineBotLead, HighestCardUnlessItCanBeTaken) {
    {  // A jack of a suit trumped earlier in the match: a small card of that suit instead.
        Table t(H, false, {Cards({"8C"}), Cards({"JS", "8S", "AD", "7C"}), {}, {}});
        t.data.isTrumpPlayedAgainstCardType[S] = true;
        ExpectPlays(t, 1, "8S");
    }
    {  // ... and with no small card of it the jack still leads.
        Table t(H, false, {Cards({"8C"}), Cards({"JS", "AD", "7C", "7H"}), {}, {}});
        t.data.isTrumpPlayedAgainstCardType[S] = true;
        ExpectPlays(t, 1, "JS");
    }
    {  // The boss ace, but one opponent is void and holds a trump: a small spade instead.
        Table t(H, false, {Cards({"KS"}), Cards({"AS", "7S", "8D"}), Cards({"7H", "7C"}), {}});
        t.data.isJackPlayed[S] = t.data.isNinePlayed[S] = true;
        ExpectPlays(t, 1, "7S");
    }
    {  // The same with no trump to fear: the ace leads.
        Table t(H, false, {Cards({"KS"}), Cards({"AS", "7S", "8D"}), Cards({"7C"}), {}});
        t.data.isJackPlayed[S] = t.data.isNinePlayed[S] = true;
        ExpectPlays(t, 1, "AS");
    }
    {  // The bid winner's best card is a trump that is not the boss: its first small side card.
        Table t(H, false, {Cards({"KS"}), Cards({"9H", "AS", "7S", "8D"}), {}, {}});
        t.data.bidWinnerIndex = 1;
        ExpectPlays(t, 1, "7S");
    }
}

TEST(TwentyNineBotMemory, HighestRemainingCard) {
    struct Case {
        const char* card;
        const char* hand;
        bool jackPlayed, ninePlayed, acePlayed;
        bool expected;
    };
    const Case cases[] = {
        {"JS", "7D", false, false, false, true}, {"AS", "7D", true, true, false, true},
        {"AS", "7D", true, false, false, false}, {"AS", "JS", false, true, false, false},
        {"TS", "7D", true, true, true, true},    {"TS", "7D", true, true, false, false},
        {"9S", "JS", false, false, false, true}, {"9S", "7D", true, false, false, true},
        {"KS", "7D", true, true, true, false},
    };
    for (const Case& c : cases) {
        Table t(H, false, {{}, Cards({c.hand, c.card}), {}, {}});
        t.data.isJackPlayed[S] = c.jackPlayed;
        t.data.isNinePlayed[S] = c.ninePlayed;
        t.data.isAcePlayed[S] = c.acePlayed;
        EXPECT_EQ(t.Bot(1).IsHigherCardPlayed(C(c.card)), c.expected) << c.card << " " << c.hand;
    }
    Table t(H, false, {{}, Cards({"JS", "9S", "AS", "TS"}), {}, {}});
    BotPlay bot = t.Bot(1);
    EXPECT_TRUE(bot.IsTheHighestCardOnMe(C("TS")));
    EXPECT_FALSE(bot.IsTheHighestCardOnMe(C("KS")));
}

TEST(TwentyNineBotMemory, LookupsSayNotFound) {
    Table t(H, false, {{}, Cards({"JS", "AS", "7H"}), {}, {}});
    BotPlay bot = t.Bot(1);
    EXPECT_EQ(bot.GetMinCardIndexFromListWithZeroPoint(C("9S")), kNotFound);
    EXPECT_EQ(bot.GetMinCardIndexFromListWithZeroPoint(C("9H")), 2);
    EXPECT_EQ(bot.GetMinCardIndexExceptTrumpCard(H), 0);  // every side card carries points
    EXPECT_EQ(bot.GetMinCardIndexExceptTrumpCard(S), 2);

    Table empty(H, false, {});
    const BotCardChoice none = empty.Decide(1);
    EXPECT_EQ(none.handIndex, kNotFound);
}

TEST(TwentyNineBotFollow, FollowingSuit) {
    {  // An opponent wins with a higher spade: the lowest spade.
        Table t(H, false, {Cards({"7D"}), Cards({"AS", "TS", "7S", "8D"}), {}, {}});
        t.Play(0, "JS");
        ExpectPlays(t, 1, "7S");
    }
    {  // Last to play with a card that beats the winner: the highest spade.
        Table t(H, false, {{}, Cards({"AS", "8S", "7D"}), {}, {}});
        t.Play(2, "TS").Play(3, "7S").Play(0, "KS");
        ExpectPlays(t, 1, "AS");
    }
    {  // Trumps led, the partner's nine beats every trump left and the bot holds the top one:
       // it keeps the ace and plays its king.
        Table t(H, true, {Cards({"7C"}), {}, Cards({"7H", "8C"}), Cards({"AH", "KH", "7D"})});
        t.data.isJackPlayed[H] = true;
        t.Play(1, "9H").Play(2, "7H");
        ExpectPlays(t, 3, "KH");
    }
}

TEST(TwentyNineBotFollow, VoidWithPartnerWinning) {
    {  // Third to play, the partner led a side jack: a feeding card, no trump question.
        Table t(H, false, {{}, {}, Cards({"7H", "9S", "7S", "AD"}), Cards({"8C"})});
        t.Play(0, "JC").Play(1, "7C");
        ExpectPlays(t, 2, "9S");
    }
    {  // Last to play: a side jack goes when its nine is in hand too.
        Table t(H, false, {{}, Cards({"7S"}), Cards({"JS", "9S", "7D", "8H"}), Cards({"8S"})});
        t.Play(3, "8C").Play(0, "AC").Play(1, "7C");
        ExpectPlays(t, 2, "JS");
    }
    {  // Both opponents hold spades and the nine is missing: the jack stays, a lesser card feeds.
        Table t(H, false, {{}, Cards({"7S"}), Cards({"JS", "8D", "7D", "8H"}), Cards({"8S"})});
        t.Play(3, "8C").Play(0, "AC").Play(1, "7C");
        ExpectPlays(t, 2, "8D");
    }
    {  // Third to play, the next seat follows but cannot beat the partner: no reveal.
        Table t(H, false, {{}, {}, Cards({"7H", "8S", "7D"}), Cards({"8C"})});
        t.Play(0, "AC").Play(1, "7C");
        ExpectPlays(t, 2, "8S");
    }
}

TEST(TwentyNineBotFeed, JackOrLesserCard) {
    // Seat 1 feeds its jack at once when the 30-in-101 draw fails; when it holds, a jack both
    // opponents could take gives way to the best other card.
    for (const auto& [draw, expected] : {std::pair{31, "JS"}, std::pair{0, "AD"}}) {
        Table t(H, false, {Cards({"7S"}), Cards({"JS", "AD", "7C"}), Cards({"8S"}), {}});
        t.random = Fixture::ScriptedRandom({draw});
        t.Play(3, "8C");
        BotPlay bot = t.Bot(1);
        const int i = bot.GetFeedingCardForPartner(bot.Hand(), H);
        ASSERT_GE(i, 0);
        EXPECT_EQ(bot.Hand()[static_cast<size_t>(i)], C(expected)) << draw;
    }
    // Only trumps: the trump check runs, then the best trump that is not a jack.
    Table t(H, false, {{}, Cards({"JC"}), Cards({"JH", "AH", "7H"}), Cards({"8C"})});
    t.Play(0, "AC").Play(1, "JC");
    BotPlay bot = t.Bot(2);
    const int i = bot.GetFeedingCardForPartner(bot.Hand(), H);
    EXPECT_EQ(bot.Hand()[static_cast<size_t>(i)], C("AH"));
    EXPECT_TRUE(bot.HasRevealed());
}

TEST(TwentyNineBotTrump, AfterTheReveal) {
    {  // A trump on the table and points on it: the lowest trump above it.
        Table t(H, true, {{}, {}, Cards({"AH", "7C"}), Cards({"JH", "9H", "KH", "7C"})});
        t.Play(1, "JS").Play(2, "AH");
        ExpectPlays(t, 3, "9H");
    }
    {  // An opponent wins with a side card, no points on the table: the lowest side card.
        Table t(H, true, {{}, {}, Cards({"KS"}), Cards({"JH", "8C", "7D"})});
        t.Play(1, "7S").Play(2, "KS");
        ExpectPlays(t, 3, "7D");
    }
}

TEST(TwentyNineBotTrump, CheapestTrumpIsFirstHigherInHandOrder) {
    struct Case {
        const char* tableTrump;
        CardList trumps;
        const char* expected;
    };
    const Case cases[] = {
        {"9H", Cards({"JH", "AH", "7H"}), "JH"},
        {"AH", Cards({"9H", "TH", "7H"}), "9H"},
        {"KH", Cards({"TH", "QH", "7H"}), "TH"},
        {"JH", Cards({"9H", "7H"}), "7C"},  // none higher: the lowest card, sparing trumps
    };
    for (const Case& c : cases) {
        CardList hand = c.trumps;
        hand.push_back(C("7C"));
        Table t(H, true, {{}, {}, {}, hand});
        t.Play(1, "7S").Play(2, c.tableTrump);
        BotPlay bot = t.Bot(3);
        const TwentyNineCard top = C(c.tableTrump);
        CardList picks;
        bot.PlayTrumpCard(c.trumps, picks, 2, true, top.CardPoint, top.CardValue, 2);
        ASSERT_EQ(picks.size(), 1u);
        EXPECT_EQ(picks.front(), C(c.expected)) << c.tableTrump;
    }
}

TEST(TwentyNineBotTrump, ObeysTheOverTrumpDuty) {
    // The reasoning would throw a small club on the opponent's trump; the rules make a seat that
    // can over-trump do so, bots included.
    Table t(D, true,
            {{}, Cards({"8H"}), Cards({"QD", "7S"}), Cards({"9D", "7D", "TC", "KC", "8C", "7C"})});
    t.Play(1, "KH").Play(2, "QD");
    const BotCardChoice choice = t.Decide(3);
    EXPECT_EQ(choice.card, C("9D"));
    EXPECT_TRUE(choice.wasCorrected);
    EXPECT_TRUE(choice.card.playedAsTrump);
    EXPECT_TRUE(t.Legal(3, choice));
}

TEST(TwentyNineBotReveal, WhenToAsk) {
    struct Case {
        int bidWinner;
        int winningBid;
        bool expected;
    };
    // The bid winner's partner holds king and queen of the hidden trump, void in clubs, with its
    // partner winning and the next seat unable to beat: the pair pays only from 18 on.
    for (const Case& c : {Case{0, 17, false}, Case{0, 18, true}, Case{1, 16, true}}) {
        Table t(H, false, {{}, {}, Cards({"KH", "QH", "7S", "8S"}), Cards({"8C"})});
        t.data.bidWinnerIndex = c.bidWinner;
        t.data.winningBid = c.winningBid;
        t.Play(0, "AC").Play(1, "7C");
        EXPECT_EQ(t.Bot(2).CheckTrumpRevealNeed(C("AC")), c.expected) << c.winningBid;
    }
    // Shown already, or a single hand: never.
    Table shown(H, true, {{}, {}, Cards({"7S"}), {}});
    shown.Play(0, "AC").Play(1, "JC");
    EXPECT_FALSE(shown.Bot(2).CheckTrumpRevealNeed(C("AC")));
}

TEST(TwentyNineBotReveal, AskingObligesATrump) {
    // A defender with the trump pair reveals though its partner wins; its search then feeds the
    // ace, but having asked it must play a trump: its lowest, and that is the card handed back.
    Table t(H, false,
            {Cards({"8S"}), Cards({"KH", "QH", "AC", "8D"}), Cards({"7S"}), Cards({"AS"})});
    t.Play(2, "7S").Play(3, "AS").Play(0, "8S");
    const BotCardChoice choice = t.Decide(1);
    EXPECT_EQ(choice.card, C("QH"));
    EXPECT_TRUE(choice.revealTrumpFirst);
    EXPECT_TRUE(t.state._hasCalledTrumpRevealInCurrentHand);
    EXPECT_EQ(choice.handIndex, 3);
    EXPECT_TRUE(t.Legal(1, choice));
    // The flag lives for one turn.
    Table next(H, true, {{}, Cards({"KH", "AC"}), {}, {}});
    next.state._hasCalledTrumpRevealInCurrentHand = true;
    next.Decide(1);
    EXPECT_FALSE(next.state._hasCalledTrumpRevealInCurrentHand);
}

TEST(TwentyNineBotTrump, OpponentTrumpAssumption) {
    auto trickOf = [](std::initializer_list<std::pair<int, const char*>> cards) {
        HandData h;
        for (const auto& [s, n] : cards) h.Add(s, C(n));
        return h;
    };
    {  // All eight trumps accounted for: five fallen, three in hand.
        Table t(H, true, {{}, Cards({"JH", "9H", "AH"}), {}, {}});
        t.previous = {trickOf({{0, "TH"}, {1, "KH"}, {2, "QH"}, {3, "8H"}}),
                      trickOf({{0, "7H"}, {1, "7S"}, {2, "8S"}, {3, "9S"}})};
        EXPECT_FALSE(t.Bot(1).OpponentHasTrumpAssumption());
    }
    // Two trumps unseen, the last one played by the partner, or by an opponent.
    for (const auto& [last, expected] : {std::pair{3, false}, std::pair{0, true}}) {
        Table t(H, true, {{}, Cards({"JH", "9H"}), {}, {}});
        t.previous = {trickOf({{0, "TH"}, {1, "KH"}, {2, "QH"}, {3, "7S"}}),
                      trickOf({{0, "7D"}, {1, "8D"}, {2, "9D"}, {last == 3 ? 3 : 0, "8H"}})};
        EXPECT_EQ(t.Bot(1).OpponentHasTrumpAssumption(), expected) << last;
    }
}

TEST(TwentyNineBotSeventh, HiddenSeventhCardStaysBack) {
    Table t(H, false, {{}, Cards({"AH", "7S"}), {}, {}});
    t.data.isSeventhCardTrump = true;
    t.data.bidWinnerIndex = 1;
    t.data.seventhCard = C("AH");
    ExpectPlays(t, 1, "7S");
    // All that is left: it is played.
    t.data.playerToCards[1] = Cards({"AH"});
    ExpectPlays(t, 1, "AH");
}

TEST(TwentyNineBotPlay, WaitsAsData) {
    EXPECT_EQ(PlayWait(false, false), BotWait::PlayingCard);
    EXPECT_EQ(PlayWait(false, true), BotWait::TrumpRevealAnim);
    EXPECT_EQ(PlayWait(true, true), BotWait::MarriageAnim);
    EXPECT_DOUBLE_EQ(ThinkTime(1, 3, 0.25), 1.5);
}

}  // namespace
}  // namespace TwentyNine
