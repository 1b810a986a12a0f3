// The human's arranging board on the real table: drags by pointer, taps and Group, sorts and
// undo through the controls, and a hand that lost a card never played.
#include <gtest/gtest.h>

#include "engine/log.h"
#include "games/arranging/hazari/hazari_game.h"
#include "games/arranging/hazari/hazari_scene.h"
#include "tests/support/whole_match.h"

namespace {

using namespace Hazari;
using Arranging::Hand;

// Each test opens the real table, then calls the hand's and the controls' handlers directly, so no
// input events or autoplay come between a step and its check.
class ArrangingBoard : public testing_support::WholeMatchTest {
protected:
    ArrangingBoard() {
        registerGame = [](engine::SceneManager& scenes) { RegisterHazari(scenes); };
        MatchCount() = 0;
    }
    // Opens the table and stops when arranging opens; seat 0 then does nothing by itself.
    Arranging::PlayerCards* OpenArranging() {
        bool open = false;
        PlaySeat0([&open] { open = true; });
        EXPECT_TRUE(StartMatch(kSceneName, 2));
        EXPECT_TRUE(PlayUntil([&] { return open; }, 200000));
        // The first callback holds a reference to the local flag, so it must be replaced before
        // this method returns.
        PlaySeat0([] {});
        return HazariGame::instance->playerPool->Seat(0);
    }
    void Settle() {
        // Sixty frames of 1/60 make one second of table time, enough for cards to reach their
        // places before positions are read.
        for (int i = 0; i < 60; ++i) rt->Frame(1.0 / 60);
    }
    static engine::Vec2 ScreenOf(engine::RectTransform* t) {
        const engine::Vec3 p = t->position();
        return {p.x, p.y};
    }
};

TEST_F(ArrangingBoard, DragAcrossThreePlacesAndUndo) {
    Arranging::PlayerCards* hand = OpenArranging();
    Arranging::UserInputs* inputs = Arranging::UserInputs::instance.get();
    Settle();
    // A copy, since allCards() returns a reference to the hand that the drag reorders.
    const Hand dealt = hand->allCards();
    const Arranging::Card dragged = dealt[2];
    engine::Vec2 pointer = ScreenOf(hand->ViewAt(2));
    hand->OnCardDragStart(2, pointer);
    int at = 2;
    for (int target = 3; target <= 5; ++target) {
        // Aims 6 units right of the centre of the card now standing at the target place.
        pointer = ScreenOf(hand->ViewAt(target)) + engine::Vec2{6, 0};
        hand->OnCardDrag(at, pointer);
        // The drag moves the card within the hand, so its index is looked up again; the next drag
        // call and the drag's end both need the current one.
        at = static_cast<int>(std::find(hand->allCards().begin(), hand->allCards().end(), dragged) -
                              hand->allCards().begin());
        // The neighbours must stop sliding first, or the next target's position would be read
        // mid-move.
        Settle();
    }
    EXPECT_EQ(at, 5);
    hand->OnCardDragEnd(at);
    EXPECT_TRUE(inputs->isUndoButtonOn);
    Hand expected = dealt;
    expected.erase(expected.begin() + 2);
    // The index counts after the removal: a b c d e f g without c, then c put in at 5, gives a b d
    // e f c g.
    expected.insert(expected.begin() + 5, dragged);
    EXPECT_EQ(hand->allCards(), expected);
    // One undo takes back the whole drag, though it crossed three places.
    inputs->OnUndoButtonClick();
    EXPECT_EQ(hand->allCards(), dealt);
    EXPECT_FALSE(inputs->isUndoButtonOn);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(ArrangingBoard, SortLabelsAndUndo) {
    Arranging::PlayerCards* hand = OpenArranging();
    Arranging::UserInputs* inputs = Arranging::UserInputs::instance.get();
    const Hand dealt = hand->allCards();
    // The label names the sort that the next press will do, not the order now shown.
    EXPECT_EQ(inputs->sortButtonText->text, "VALUE SORT");
    inputs->OnSortButtonClicked();
    EXPECT_EQ(inputs->sortButtonText->text, "COLOR SORT");
    const Hand byValue = hand->allCards();
    inputs->OnSortButtonClicked();
    EXPECT_EQ(inputs->sortButtonText->text, "VALUE SORT");
    // Suits in blocks, Diamonds first, each block highest first.
    const Hand& bySuit = hand->allCards();
    for (std::size_t i = 1; i < bySuit.size(); ++i) {
        // Suits compare by their enum number, which may only stay or fall along the row.
        const int a = static_cast<int>(bySuit[i - 1].cardType),
                  b = static_cast<int>(bySuit[i].cardType);
        EXPECT_GE(a, b);
        if (a == b) {
            EXPECT_GE(bySuit[i - 1].value, bySuit[i].value);
        }
    }
    // Undo brings back the label along with the cards, one sort per press.
    inputs->OnUndoButtonClick();
    EXPECT_EQ(inputs->sortButtonText->text, "COLOR SORT");
    EXPECT_EQ(hand->allCards(), byValue);
    inputs->OnUndoButtonClick();
    EXPECT_EQ(hand->allCards(), dealt);
    EXPECT_FALSE(inputs->isUndoButtonOn);
    // Labels name the groups as they stand.
    for (int k = 0; k < 4; ++k) {
        // Both sorts are undone by now, so the groups are worked out from the dealt order.
        std::string name =
            Arranging::ReturnComboName(Arranging::GroupValue(Arranging::Game::Hazari, dealt, k));
        // toupper is undefined for negative values, hence the cast to unsigned char.
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(hand->comboNames[static_cast<std::size_t>(k)]->text, name);
    }
}

TEST_F(ArrangingBoard, CardsTappedWhileTheRowSlidesGoToTheirPlaces) {
    // Group sends three cards from the back to the front and the rest slide one group along;
    // cards tapped mid-slide were left where the tap found them, over a neighbour.
    Arranging::PlayerCards* hand = OpenArranging();
    Arranging::UserInputs* inputs = Arranging::UserInputs::instance.get();
    Settle();
    for (int i : {10, 11, 12}) hand->OnCardClick(i);
    inputs->OnGroupButtonClicked();
    // A single frame of 0.1 leaves the row still sliding when the next taps come.
    rt->Frame(0.1);
    hand->OnCardClick(5);
    hand->OnCardClick(7);
    // The second tap lowers the card again, so of the two tapped places only 5 ends raised.
    hand->OnCardClick(7);
    Settle();
    for (int i = 0; i < hand->CardCount(); ++i) {
        const engine::Vec2 at = hand->ViewAt(i)->anchoredPosition;
        EXPECT_FLOAT_EQ(at.x, hand->cardPosition[static_cast<std::size_t>(i)].x) << i;
        EXPECT_FLOAT_EQ(at.y, i == 5 ? hand->_cardsYPositionInGroup : hand->_cardsIntialPositionY)
            << i;
    }
}

TEST_F(ArrangingBoard, AHandWithACardMissingIsNeverPlayed) {
    Arranging::PlayerCards* hand = OpenArranging();
    Arranging::UserInputs* inputs = Arranging::UserInputs::instance.get();
    const Hand dealt = hand->allCards();
    Hand broken = dealt;
    // Doubling a card keeps the count at 13, so counting alone would not notice the lost one.
    broken[4] = broken[3];
    hand->SetAllCards(broken);
    // The first press is refused with one logged error and puts the dealt cards back; the second
    // then starts play.
    inputs->OnReadyButtonClicked();
    EXPECT_FALSE(HazariGame::instance->isPlaying);
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
    EXPECT_TRUE(hand->IsPlayable());
    EXPECT_TRUE(Arranging::IsSameCards(hand->allCards(), dealt));
    inputs->OnReadyButtonClicked();
    EXPECT_TRUE(HazariGame::instance->isPlaying);
}

}  // namespace
