/*
 * Drives HandModel through taps, grouping, drags, sorts and undo with no scene around it. Taps
 * collect up to three places, Group moves those cards to the front, and a drag shifts one card
 * past its neighbours. Group and a drag that moves its card record an undo step themselves, while
 * a sort needs its save calls made first. The tests read the hand back as text after each change.
 */
#include "games/arranging/shared/rules/hand_model.h"

#include <gtest/gtest.h>

#include "games/arranging/shared/rules/hand_arranging.h"
#include "tests/games/arranging/shared/rules/hand_text.h"

namespace Arranging {
namespace {

// One suit in rising order: place i holds value i + 2, so a card out of place shows at once in the
// text.
const char* kDealt = "2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS AS";

HandModel Dealt() {
    HandModel m;
    m.allCards = ParseHand(kDealt);
    return m;
}

TEST(HandModel, SelectionKeepsTheLatestThree) {
    HandModel m = Dealt();
    m.OnCardClick(1);
    m.OnCardClick(4);
    EXPECT_FALSE(m.isGroupButtonOn());
    m.OnCardClick(6);
    EXPECT_TRUE(m.isGroupButtonOn());
    // A fourth tap lowers the card tapped first, so the selection goes from 1, 4, 6 to 4, 6, 8 and
    // Group stays on.
    const auto r = m.OnCardClick(8);
    EXPECT_EQ(r.lowered, 1);
    EXPECT_EQ(r.raised, 8);
    EXPECT_TRUE(m.isGroupButtonOn());
    const auto off = m.OnCardClick(6);
    EXPECT_EQ(off.lowered, 6);
    EXPECT_EQ(std::vector<int>(m.selection().begin(), m.selection().end()),
              (std::vector<int>{4, 8}));
    EXPECT_FALSE(m.isGroupButtonOn());
    EXPECT_FALSE(m.OnGroupButtonClicked());
}

TEST(HandModel, GroupAndItsUndo) {
    HandModel m = Dealt();
    for (int i : {7, 2, 11}) m.OnCardClick(i);
    ASSERT_TRUE(m.OnGroupButtonClicked());
    // The cards tapped at 7, 2 and 11 come to the front as 4S 9S KS, not in the order of the taps,
    // and the rest close up in their old order.
    EXPECT_EQ(Text(m.allCards), "4S 9S KS 2S 3S 5S 6S 7S 8S 10S JS QS AS");
    EXPECT_TRUE(m.selection().empty());
    // The callback serves sort steps; a group step is undone without one.
    ASSERT_TRUE(m.OnUndoButtonClicked({}));
    EXPECT_EQ(Text(m.allCards), kDealt);
    EXPECT_FALSE(m.HasUndo());
    // Already at the front: nothing moves, a step is still recorded and undoes to the same.
    for (int i : {0, 1, 2}) m.OnCardClick(i);
    ASSERT_TRUE(m.OnGroupButtonClicked());
    EXPECT_EQ(Text(m.allCards), kDealt);
    EXPECT_TRUE(m.HasUndo());
    m.OnUndoButtonClicked({});
    EXPECT_EQ(Text(m.allCards), kDealt);
}

TEST(HandModel, DragUndoRestoresEveryCardItMoved) {
    HandModel m = Dealt();
    m.OnCardClick(0);
    m.OnCardDragStart();
    // The selection holds places, which a drag is about to shift.
    EXPECT_TRUE(m.selection().empty());
    // From position 2 to position 5, one neighbour at a time.
    int at = 2;
    // Each call moves the card by one place and returns where it now is, which the next call
    // needs. 4S goes from 2 to 5 while 5S, 6S and 7S each step back by one.
    for (int k = 0; k < 3; ++k) at = m.OnCardDragMoved(at, +1);
    EXPECT_EQ(at, 5);
    EXPECT_TRUE(m.OnCardDragEnd(at));
    EXPECT_EQ(Text(m.allCards), "2S 3S 5S 6S 7S 4S 8S 9S 10S JS QS KS AS");
    // One undo takes back all three moves, since the drag was recorded as a whole when it ended.
    m.OnUndoButtonClicked({});
    EXPECT_EQ(Text(m.allCards), kDealt);
    // A drag that comes back where it began records nothing.
    at = m.OnCardDragMoved(3, -1);
    at = m.OnCardDragMoved(at, +1);
    EXPECT_FALSE(m.OnCardDragEnd(at));
    EXPECT_FALSE(m.HasUndo());
    EXPECT_EQ(Text(m.allCards), kDealt);
}

TEST(HandModel, SortRunsRecordTwoSteps) {
    HandModel m;
    m.allCards = ParseHand("2S 9H KD 5C 5S QH 7D 3C AS");
    const std::string dealt = Text(m.allCards);
    std::vector<std::string> after;
    auto sort = [&](bool byValue) {
        // Both saves come before the sort, while the model still holds the hand that an undo has
        // to bring back.
        m.SavingRecentDistributedCards();
        m.SavingSortClickedInQueue();
        byValue ? SortByValue(m.allCards) : SortBySuit(m.allCards);
        after.push_back(Text(m.allCards));
    };
    sort(true);
    sort(false);
    sort(true);
    int flips = 0;
    // Sort steps are undone through this callback, which turns the sort round with ReverseSort; it
    // runs twice over the three undo calls.
    auto undo = [&] { return m.OnUndoButtonClicked([&] { ++flips, m.ReverseSort(); }); };
    ASSERT_TRUE(undo());
    EXPECT_EQ(Text(m.allCards), after[1]);  // before the third sort
    ASSERT_TRUE(undo());
    EXPECT_EQ(Text(m.allCards), after[0]);  // after the first
    // Three sorts in a row leave two steps, so undo goes back as far as the first sort's result
    // and not to the dealt hand.
    EXPECT_FALSE(m.HasUndo());
    EXPECT_FALSE(undo());
    EXPECT_EQ(flips, 2);
    // A Group step starts a new run.
    for (int i : {3, 4, 5}) m.OnCardClick(i);
    m.OnGroupButtonClicked();
    sort(false);
    // The two undos take back the sort and then the group beneath it.
    ASSERT_TRUE(undo());
    ASSERT_TRUE(undo());
    EXPECT_EQ(Text(m.allCards), after[0]);
    (void)dealt;
}

TEST(HandModel, NextDealForgetsEverything) {
    HandModel m = Dealt();
    for (int i : {7, 2, 11}) m.OnCardClick(i);
    m.OnGroupButtonClicked();
    m.OnCardClick(4);
    // The group above left an undo step and the tap a selection, so the checks below have
    // something to find cleared.
    m.ResetForNewRound();
    EXPECT_TRUE(m.allCards.empty());
    EXPECT_TRUE(m.selection().empty());
    EXPECT_FALSE(m.HasUndo());
    EXPECT_EQ(m.sortSaveCount(), 0);
}

}  // namespace
}  // namespace Arranging
