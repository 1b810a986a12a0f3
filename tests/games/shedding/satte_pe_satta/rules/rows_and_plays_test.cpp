// Where a card may go on the suit rows, the opening on the seven of hearts, the bot's pick, and
// the deck's values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/shedding/satte_pe_satta/rules/satte_pe_satta_rules.h"

namespace SattePeSatta {
namespace {

// The short names let a hand or row read as data in the tables below, such as {H, 7}.
constexpr CardType S = CardType::Spade, H = CardType::Heart, C = CardType::Club,
                   D = CardType::Diamond;
using P = StackCardPosition;

// Rows laid from (suit, low, high); the others empty.
SuitRows RowsOf(std::initializer_list<SuitRow> laid) {
    SuitRows rows;
    // The suit's enum value is the index into the rows, so diamonds land in slot 3, and a suit
    // listed twice would keep only its last entry.
    for (const SuitRow& r : laid) rows.rows[static_cast<std::size_t>(r.suit)] = r;
    return rows;
}

TEST(SuitRows, WhereACardGoes) {
    // The cases hold references to these three row sets, so they must outlive the loop.
    const SuitRows empty;
    const SuitRows hearts = RowsOf({{H, 7, 7}});
    // Hearts lack just the king and the ace, one card at each end, while spades stop at five and
    // nine. An ace given as 14 counts as 1, so it fits below the hearts' two (2 - 1), but the
    // spades' five takes only a four.
    const SuitRows grown = RowsOf({{H, 2, 12}, {S, 5, 9}});
    const struct {
        const char* name;
        const SuitRows& rows;
        SattePeSattaCard card;
        P expected;
    } cases[] = {
        {"a seven on its empty row", empty, {C, 7}, P::CENTER},
        {"any other card on an empty row", empty, {C, 8}, P::NONE},
        {"the eight above a lone seven", hearts, {H, 8}, P::TOP},
        {"the six below a lone seven", hearts, {H, 6}, P::BOTTOM},
        {"two away from the seven", hearts, {H, 9}, P::NONE},
        {"the same suit's seven again", hearts, {H, 7}, P::NONE},
        {"another suit's eight needs its own seven", hearts, {S, 8}, P::NONE},
        {"the king only above the queen", grown, {H, 13}, P::TOP},
        {"the ace (14 kept as 1) only below the two", grown, {H, 14}, P::BOTTOM},
        {"the ace below a row that stops at five", grown, {S, 14}, P::NONE},
        {"the ten above nine", grown, {S, 10}, P::TOP},
        {"the four below five", grown, {S, 4}, P::BOTTOM},
        {"a card of no suit", grown, {CardType::None, 7}, P::NONE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.rows.GetCardPlayPosition(c.card), c.expected) << c.name;
    }
}

TEST(SuitRows, LayingGrowsEachEndOneCardAtATime) {
    SuitRows rows;
    // The seven has to come first, since each later card joins an end of the row. Low goes 7, 6, 5
    // and high goes 7, 8, which makes 8 - 5 + 1 = 4 cards.
    rows.PlayCard(SattePeSattaCard{D, 7}, P::CENTER);
    rows.PlayCard(SattePeSattaCard{D, 8}, P::TOP);
    rows.PlayCard(SattePeSattaCard{D, 6}, P::BOTTOM);
    rows.PlayCard(SattePeSattaCard{D, 5}, P::BOTTOM);
    rows.PlayCard(SattePeSattaCard{D, 9}, P::NONE);  // a pass lays nothing
    EXPECT_EQ(rows.rows[3].low, 5);
    EXPECT_EQ(rows.rows[3].high, 8);
    EXPECT_EQ(rows.CardCount(), 4);
    // The nine passed with NONE left high at 8, so it can still be laid on top.
    EXPECT_EQ(rows.GetCardPlayPosition(SattePeSattaCard{D, 9}), P::TOP);
    rows.Reset();
    EXPECT_EQ(rows.CardCount(), 0);
    EXPECT_EQ(rows.GetCardPlayPosition(SattePeSattaCard{D, 9}), P::NONE);
}

// Each handIndex points into the hand given to GetPlayableCards, so the same hand must be passed
// here. An ace built as 14 reads as 1, as in "Club 1 BOTTOM".
std::vector<std::string> Names(const Hand& hand, const std::vector<PlayableCard>& playable) {
    std::vector<std::string> out;
    for (const PlayableCard& p : playable) {
        const SattePeSattaCard& c = hand[static_cast<std::size_t>(p.handIndex)];
        out.push_back(c.ToString() + " " + std::string(PositionName(p.position)));
    }
    return out;
}

TEST(PlayableCards, TheOpeningTheRowsAndTheOrder) {
    const Hand hand = {{S, 7}, {H, 6}, {H, 7}, {S, 8}, {H, 8}, {C, 14}, {D, 7}};
    const SuitRows empty;
    const SuitRows opened = RowsOf({{H, 7, 7}});
    const SuitRows spades = RowsOf({{H, 7, 7}, {S, 7, 7}, {C, 2, 7}});
    using V = std::vector<std::string>;
    const struct {
        const char* name;
        const SuitRows& rows;
        // While true, the sevens of spades and diamonds are held back too, though their empty rows
        // would take them.
        bool waiting;
        V expected;
    } cases[] = {
        {"only the seven of hearts opens", empty, true, V{"Heart 7 CENTER"}},
        {"after the opening: sevens and the hearts next to it, highest first", opened, false,
         V{"Heart 8 TOP", "Spade 7 CENTER", "Diamond 7 CENTER", "Heart 6 BOTTOM"}},
        {"two eights playable: both, in hand order; the ace under the two", spades, false,
         V{"Spade 8 TOP", "Heart 8 TOP", "Diamond 7 CENTER", "Heart 6 BOTTOM", "Club 1 BOTTOM"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Names(hand, GetPlayableCards(hand, c.rows, c.waiting)), c.expected) << c.name;
    }
    // A hand without the seven of hearts can lay nothing while it is awaited: it passes.
    EXPECT_TRUE(GetPlayableCards(Hand{{S, 7}, {D, 7}}, empty, true).empty());
}

TEST(BotPlay, TheHighestPlayableCardTheFirstDealtBetweenEquals) {
    const Hand hand = {{H, 6}, {S, 8}, {H, 8}};
    const SuitRows rows = RowsOf({{H, 7, 7}, {S, 7, 7}});
    // Both eights fit on top of their sevens and tie at the highest value, so hand order decides:
    // index 1 comes before index 2.
    const auto choice = ChooseBotPlay(GetPlayableCards(hand, rows, false));
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->handIndex, 1) << "the eight of spades, dealt before the eight of hearts";
    EXPECT_EQ(choice->position, P::TOP);
    // The clubs row is empty and takes only its seven, so nothing is playable and the choice is
    // empty.
    EXPECT_FALSE(ChooseBotPlay(GetPlayableCards(Hand{{C, 2}}, rows, false))) << "a pass";
}

TEST(Deck, FiftyTwoCardsWithTheAceLow) {
    const Hand deck = FullDeck();
    ASSERT_EQ(deck.size(), 52u);
    EXPECT_EQ(deck.front().ToString(), "Spade 2");
    // Spades come first, running from 2 up to the ace, which puts the ace at index 12.
    EXPECT_EQ(deck[12].value(), kAceValue) << "the kit's ace of spades, stored as 1";
    // Each suit adds 1 + 2 + ... + 13 = 91, so four suits make 364; aces counted as 14 would give
    // 416.
    EXPECT_EQ(GetTotalCardValue(deck), 4 * (13 * 14 / 2));
    EXPECT_EQ(CardsPerSeat(52, 4), 13);
    // With no seats the share is zero, not a division by zero.
    EXPECT_EQ(CardsPerSeat(52, 0), 0);
}

}  // namespace
}  // namespace SattePeSatta
