// The deck, the seat count, the winner, the bot's choices and the human's group operations.
#include <gtest/gtest.h>

#include <map>

#include "games/rummy/indian_rummy/rules/bot_rules.h"
#include "games/rummy/indian_rummy/rules/deck_rules.h"
#include "games/rummy/indian_rummy/rules/hand_groups.h"
#include "games/rummy/indian_rummy/rules/utilities.h"
#include "tests/games/rummy/indian_rummy/rules/fixtures.h"

namespace indian_rummy_testing {
namespace {

TEST(Deck, HoldsTwoDecksAndFourPrintedJokers) {
    const CardList deck = MakeDeckCards();
    ASSERT_EQ(deck.size(), 108u);
    std::map<std::pair<int, int>, int> copies;
    for (std::size_t i = 0; i < deck.size(); ++i) {
        const CardPtr& c = deck[i];
        EXPECT_EQ(c->IsJokerCard, i < 4);
        if (i < 4) {
            EXPECT_EQ(c->IrCardType, IrCardType::JOKER);
            continue;
        }
        EXPECT_EQ(c->DeckIndex, i < 56 ? 0 : 1);
        ++copies[{static_cast<int>(c->IrCardType), c->Value}];
    }
    EXPECT_EQ(copies.size(), 52u);
    for (const auto& [card, n] : copies) EXPECT_EQ(n, 2);
}

TEST(Deck, TheWildCardsValueTurnsJoker) {
    struct Case {
        int wildKitValue;
        bool printed;
        std::size_t changed;
    } cases[] = {{14, false, 8}, {7, false, 8}, {13, false, 8}, {0, true, 0}};
    for (const Case& c : cases) {
        const CardList deck = MakeDeckCards();
        CardPtr wild;
        for (const CardPtr& card : deck) {
            if (c.printed ? card->IsJokerCard
                          : card->Value == (c.wildKitValue == 14 ? 1 : c.wildKitValue)) {
                wild = card;
                break;
            }
        }
        ASSERT_TRUE(wild);
        EXPECT_EQ(TurnIntoJokers(deck, *wild).size(), c.changed);
        const auto jokers = std::count_if(deck.begin(), deck.end(),
                                          [](const CardPtr& x) { return x->IsJokerCard; });
        EXPECT_EQ(static_cast<std::size_t>(jokers), 4 + c.changed);
        EXPECT_TRUE(wild->IsJokerCard);
    }
}

TEST(Deck, TheOpenCardComesFromAnywhere) {
    EXPECT_EQ(OpenCardIndex(69, [](int n) { return n - 1; }), 68);
    EXPECT_EQ(OpenCardIndex(0, [](int) { return 0; }), -1);
    // Knowing which cards the wild card turns changes none of them.
    const CardList row = Cards("7S 7H JK 8C");
    EXPECT_EQ(Names(CardsTurnedByWild(row, *row[0])), "7S 7H");
    EXPECT_FALSE(row[1]->IsJokerCard);
}

TEST(Table, SeatCountAndWinner) {
    EXPECT_EQ(SeatCountFor(100), 4);
    EXPECT_EQ(SeatCountFor(90), 4);
    EXPECT_EQ(SeatCountFor(89), 3);
    EXPECT_EQ(SeatCountFor(70), 3);
    EXPECT_EQ(SeatCountFor(69), 2);
    EXPECT_EQ(SeatCountFor(1), 2);
    EXPECT_EQ(WinnerIndex({12, 0, 0}), 1);
    EXPECT_EQ(WinnerIndex({0, 0}), 0);
    EXPECT_EQ(RankSeats({30, 5, 30, 2}), (std::vector<int>{3, 1, 0, 2}));
    EXPECT_EQ(WinnerIndex({}), -1);
}

int First(int) {
    return 0;
}

TEST(Bot, OpenCardTest) {
    // An open joker is always wanted.
    EXPECT_TRUE(BotOpenDeckCheck(Cards("3S 4S 9H KD"), C("JK")));
    // A card the bot already holds is never wanted by this test.
    EXPECT_FALSE(BotOpenDeckCheck(Cards("3S 4S 9H KD 9C"), C("9H")));
    // A card that completes a not-correct group.
    EXPECT_TRUE(BotOpenDeckCheck(Cards("3S 4S 9H KD"), C("5S")));
    EXPECT_FALSE(BotOpenDeckCheck(Cards("3S 4S 9H KD"), C("7C")));
    // Lowering the score is enough to take it.
    EXPECT_TRUE(ShouldTakeOpenCard(Cards("3S 4S 9H KD"), C("5S"), BotScore(Cards("3S 4S 9H KD"))));
}

TEST(Bot, DiscardChoice) {
    // The highest not-correct card.
    const CardList hand = Cards("3S 4S 5S 6H 7H 8H 9C 9D 9S 2D 5C KC JK QD");
    const CardPtr chosen = ChooseDiscard(hand, nullptr, First);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(Names({chosen}), "KC");
    // The card just taken from the open pile is not thrown back while another choice exists.
    const CardPtr again = ChooseDiscard(hand, hand[11], First);
    EXPECT_NE(again, hand[11]);
    EXPECT_FALSE(again->IsJokerCard);
}

TEST(Bot, TheFallbackKeepsAJokerThatEndsTheLeftover) {
    // Fewer than two candidates: the leftover's last card that is no joker. Its very last card,
    // a joker, would break the jokers' group and leave 10 points; the king leaves 0.
    const CardList hand = Cards("2S 3S 4S 5S 6H 7H 8H 9H 9C 9D 9S KD JK JK");
    ASSERT_EQ(Names({Utilities::AiCardsCheck(hand, true).back().back()}), "JK");
    const CardPtr chosen = ChooseDiscard(hand, nullptr, First);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(Names({chosen}), "KD");
    CardList rest;
    for (const CardPtr& c : hand)
        if (c != chosen) rest.push_back(c);
    EXPECT_EQ(BotScore(rest), 0);
}

TEST(Bot, DiscardNeverLeavesTheHandOrPicksAJokerWhileOthersWait) {
    const char* hands[] = {
        "3S 4S 5S 6H 7H 8H 9C 9D 9S 2D 5C KC JK QD",
        "JK JK *S *H AS 2S 3S 4H 5H 6H 7C 8C 9C 10D",
        "AS AS 2H 2H 3D 3D 7C 8C KS KS QD QD JH JH",
    };
    for (const char* h : hands) {
        const CardList hand = Cards(h);
        for (std::size_t last = 0; last < hand.size(); ++last) {
            const CardPtr c = ChooseDiscard(hand, hand[last], First);
            ASSERT_TRUE(Contains(hand, c)) << h;
            EXPECT_FALSE(c->IsJokerCard) << h;
        }
    }
}

TEST(Bot, ChoicesForTheHumanSeat) {
    // The groups to form, last formed leftmost: runs and sets of two or more, no leftover.
    const CardList hand = Cards("3S 4S 5S 9H 9D 9C KD 2C 7H 8H JS");
    const CardGroups toForm = GroupsToForm(hand);
    ASSERT_FALSE(toForm.empty());
    for (const CardList& g : toForm) EXPECT_GE(g.size(), 2u);
    const CardGroups all = Utilities::AiCardsCheck(hand, true);
    EXPECT_EQ(Names(toForm.back()), Names(all.front()));
    // The open card is never taken twice running.
    const CardList h = Cards("3S 4S 9H KD");
    EXPECT_TRUE(ShouldTakeOpenCardForHuman(h, C("5S"), false));
    EXPECT_FALSE(ShouldTakeOpenCardForHuman(h, C("5S"), true));
    EXPECT_FALSE(ShouldTakeOpenCardForHuman(h, nullptr, false));
}

TEST(HandGroups, FormingAndAddingKeepEveryCardOnce) {
    const CardGroups groups = Groups({"3S 4S", "9H 9D 9C", "KD", "2C 7C"});
    const CardList& a = groups[0];
    const CardList& b = groups[1];
    // Two selected cards from two groups form the first group; the single left behind joins
    // the singles at the end.
    CardGroups g = HandGroups::CreateGroup(groups, {a[1], b[0]});
    std::vector<std::string> names;
    for (const CardList& x : g) names.push_back(Names(x));
    EXPECT_EQ(names, (std::vector<std::string>{"4S 9H", "9D 9C", "2C 7C", "3S KD"}));
    // A single card forms no group: it leaves (the discard).
    g = HandGroups::CreateGroup(groups, {groups[3][0]});
    names.clear();
    for (const CardList& x : g) names.push_back(Names(x));
    EXPECT_EQ(names, (std::vector<std::string>{"3S 4S", "9H 9D 9C", "KD 7C"}));
    // "+" appends in tap order at the end; a group left with one card stays.
    g = HandGroups::AddToGroup(groups, {groups[3][1], a[0]}, 1);
    names.clear();
    for (const CardList& x : g) names.push_back(Names(x));
    EXPECT_EQ(names, (std::vector<std::string>{"4S", "9H 9D 9C 7C 3S", "KD", "2C"}));
}

TEST(HandGroups, DrawnCardGoesToTheFirstGroupItCompletes) {
    const CardGroups groups = Groups({"3S 4S 5S", "9H 9D", "6S 7S", "KD"});
    // 8S completes the 6-7 pair; 6S would extend the run, which already is a meld.
    EXPECT_EQ(HandGroups::PlaceDrawnCard(groups, C("8S")), 2);
    EXPECT_EQ(HandGroups::PlaceDrawnCard(groups, C("6S")), 3);
    EXPECT_EQ(HandGroups::PlaceDrawnCard(groups, C("9C")), 1);
    EXPECT_EQ(HandGroups::PlaceDrawnCard(groups, C("2C")), 3);
}

TEST(HandGroups, MovingACardKeepsTheHand) {
    const CardGroups groups = Groups({"3S 4S 5S", "9H 9D", "KD"});
    const CardPtr k = groups[2][0];
    CardGroups g = HandGroups::MoveCard(groups, k, 0, 0);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(Names(g[0]), "KD 3S 4S 5S");
    // Outside the groups nothing moves.
    g = HandGroups::MoveCard(groups, k, 7, 0);
    EXPECT_EQ(HandGroups::Flatten(g), HandGroups::Flatten(groups));
    g = HandGroups::MoveCard(groups, C("2C"), 0, 0);
    EXPECT_EQ(HandGroups::Flatten(g), HandGroups::Flatten(groups));
}

}  // namespace
}  // namespace indian_rummy_testing
