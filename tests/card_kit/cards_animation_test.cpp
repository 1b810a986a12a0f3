/*
 * Checks the card animations by starting a tween, advancing the clock and comparing transforms,
 * colours and callbacks with worked-out values. The turn tests watch the x scales of a card's face
 * and back, while the riffle tests follow a deck through gathering, splitting, rounds of groups
 * and settling. Times add up from one Advance to the next within a test, so a changed step shifts
 * the checks after it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "card_kit/card_builder.h"
#include "card_kit/cards_animation.h"
#include "engine/log.h"
#include "engine/math.h"
#include "engine/ui/graphic.h"
#include "tests/card_kit/card_kit_fixture.h"

using Commons::CardType;
using Commons::CardVisualList;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

namespace {

class CardsAnimationTest : public card_kit_testing::CardKitTest {
protected:
    Commons::CardsAnimation& anim() { return *kit.animation; }
    SceneObject& NewCard() { return kit.builder->GetCardVisual(CardType::Heart, 9)->gameObject(); }
    // A side is hidden at an x scale of 0 and shown at 1. The face is found as child 2 and the
    // back as child 3, so reordering a card's children breaks these lookups.
    float FaceX(SceneObject& c) { return c.GetChild(2)->transform().localScale.x; }
    float BackX(SceneObject& c) { return c.GetChild(3)->transform().localScale.x; }
    CardVisualList Deck(int n) {
        // Cuts the deck down to its first n cards, with 0 giving an empty list. An n above the
        // deck's own size would append empty entries instead of cards.
        CardVisualList deck = kit.helper->GetDeckVisual(false, false);
        deck.resize(static_cast<std::size_t>(n));
        return deck;
    }
    // Runs the riffle and returns the time from the call to shuffleEnded (-1: never).
    double Riffle(const CardVisualList& deck, bool sideways, bool scaling = false,
                  double limit = 20) {
        const double start = Now();
        double endedAt = -1;
        int calls = 0;
        anim().ShuffleDeckAnim(
            deck, sideways,
            [&] {
                // The callback has to note the time itself, because Advance returns only after the
                // full limit has passed. A riffle longer than the limit therefore also reads as
                // -1.
                endedAt = Now();
                ++calls;
            },
            scaling);
        Advance(limit);
        EXPECT_LE(calls, 1);
        return endedAt < 0 ? -1 : endedAt - start;
    }
};

TEST_F(CardsAnimationTest, FlipTurnsTheBackAwayThenTheFaceIn) {
    SceneObject& card = NewCard();
    bool done = false;
    // The 0.4 s fall into two halves: the back narrows from 1 to 0 in the first 0.2 s, then the
    // face widens from 0 to 1.
    anim().FlipCard(card, 0.4f)->OnComplete([&] { done = true; });
    EXPECT_FLOAT_EQ(BackX(card), 1);
    EXPECT_FLOAT_EQ(FaceX(card), 0);
    Advance(0.2);
    EXPECT_NEAR(BackX(card), 0, 1e-4);
    EXPECT_NEAR(FaceX(card), 0, 1e-4);
    Advance(0.1);
    // At 0.3 s the face is halfway through its own 0.2 s, where OutExpo gives 1 - 2^-5, about
    // 0.97.
    EXPECT_GT(FaceX(card), 0.9f) << "OutExpo widens the face quickly";
    Advance(0.1);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(FaceX(card), 1);
    EXPECT_FLOAT_EQ(BackX(card), 0);

    // Flipping a face-up card replays the turn from the back.
    anim().FlipCard(card, 0.4f);
    EXPECT_FLOAT_EQ(BackX(card), 1);
    EXPECT_FLOAT_EQ(FaceX(card), 0);
    Advance(0.4);
    EXPECT_FLOAT_EQ(FaceX(card), 1);

    anim().HideCard(card, 0.4f);
    EXPECT_FLOAT_EQ(FaceX(card), 1);
    EXPECT_FLOAT_EQ(BackX(card), 0);
    Advance(0.1);
    // Hiding turns the face away first. Halfway through its 0.2 s InExpo has covered 2^-5 of the
    // way, so the face is still about 0.97 wide.
    EXPECT_LT(FaceX(card), 1);
    EXPECT_GT(FaceX(card), 0.5f) << "InExpo starts slowly";
    Advance(0.3);
    EXPECT_FLOAT_EQ(FaceX(card), 0);
    EXPECT_FLOAT_EQ(BackX(card), 1);
}

TEST_F(CardsAnimationTest, AZeroDurationTurnsAtOnce) {
    SceneObject& card = NewCard();
    anim().FlipCard(card, 0);
    EXPECT_FLOAT_EQ(FaceX(card), 1);
    EXPECT_FLOAT_EQ(BackX(card), 0);
    // The final scales were set within the call; this frame shows that no leftover tween moves
    // them again.
    rt->Frame(0);
    EXPECT_FLOAT_EQ(FaceX(card), 1);
    anim().HideCard(card, 0);
    EXPECT_FLOAT_EQ(FaceX(card), 0);
    EXPECT_FLOAT_EQ(BackX(card), 1);
}

// A table that resets its cards while a turn is still running must end with the side it asked
// for, and the callback chained on the earlier turn still runs.
TEST_F(CardsAnimationTest, ALaterTurnReplacesOneStillRunning) {
    struct Case {
        bool firstFaceUp;
        float secondDuration;
    };
    // Each direction is interrupted once by an instant turn and once by a timed one. After an
    // instant turn, a leftover of the first turn would overwrite the result in later frames.
    for (const Case c : {Case{true, 0}, Case{true, 0.4f}, Case{false, 0}, Case{false, 0.4f}}) {
        SCOPED_TRACE(testing::Message()
                     << "first face up " << c.firstFaceUp << ", then " << c.secondDuration << " s");
        SceneObject& card = NewCard();
        if (!c.firstFaceUp) anim().FlipCard(card, 0);
        bool firstDone = false;
        auto first = c.firstFaceUp ? anim().FlipCard(card, 0.4f) : anim().HideCard(card, 0.4f);
        first->OnComplete([&] { firstDone = true; });
        // This is inside the first half of the first turn, so its second half could still bring in
        // the wrong side.
        Advance(0.1);
        if (c.firstFaceUp) {
            anim().HideCard(card, c.secondDuration);
        } else {
            anim().FlipCard(card, c.secondDuration);
        }
        // Outlasts both the 0.3 s left of the first turn and the 0.4 s of the second, so a late
        // write by either would show.
        Advance(1);
        EXPECT_TRUE(firstDone);
        EXPECT_FLOAT_EQ(FaceX(card), c.firstFaceUp ? 0 : 1);
        EXPECT_FLOAT_EQ(BackX(card), c.firstFaceUp ? 1 : 0);
    }
}

TEST_F(CardsAnimationTest, WithoutABuilderATurnLogsAndStillCompletes) {
    SceneObject& card = NewCard();
    Commons::CardBuilder::instance = nullptr;
    bool done = false;
    // The call still returns a tween to chain on, and it completes within 0.1 s although 0.3 s
    // were asked for. A caller waiting for the callback goes on, but the card keeps its old side.
    anim().FlipCard(card, 0.3f)->OnComplete([&] { done = true; });
    Advance(0.1);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(FaceX(card), 0);
    EXPECT_TRUE(engine::Log::Contains("CardsAnimation.FlipCard"));
}

TEST_F(CardsAnimationTest, MoveRotateAndColour) {
    SceneObject& card = NewCard();
    // The short way from 350 to 10 is 20 degrees, so the linear turn stands at 360, which is 0,
    // after half its time.
    card.transform().localEulerAngles = {0, 0, 350};
    anim().MoveCardTo(card, {100, 50}, {-10, 5}, 0.35f);
    anim().RotateCard(card, {0, 0, 10}, 0.35f)->SetEase(engine::Ease::Linear);
    anim().ColorCard(card, engine::Color::Green(), 0.35f);
    Advance(0.175);
    EXPECT_NEAR(engine::mathf::Repeat360(card.transform().localEulerAngles.z), 0, 1e-2)
        << "through 0, not back through 180";
    Advance(0.175);
    // The second vector is an offset added to the target: (100, 50) + (-10, 5) = (90, 55).
    EXPECT_EQ(card.transform().anchoredPosition, Vec2(90, 55));
    EXPECT_NEAR(engine::mathf::Repeat360(card.transform().localEulerAngles.z), 10, 1e-3);
    auto* background = card.GetChild(2)->GetChild(0)->GetComponent<engine::Image>();
    EXPECT_EQ(background->color, engine::Color::Green());

    engine::RectTransform& rtf = card.transform();
    anim().MoveCardTo(rtf, {0, 0}, {0, 200}, 0.35f);
    Advance(0.35);
    EXPECT_EQ(rtf.anchoredPosition, Vec2(0, 200));
}

TEST_F(CardsAnimationTest, PileOffsets) {
    struct Case {
        float xGap, yGap;
        int cap, index;
        Vec2 offset;
    };
    const Case cases[] = {
        {0, 2, 3, -5, {0, 0}},  {0, 2, 3, 0, {0, 0}},  {0, 2, 3, 1, {0, 0}}, {0, 2, 3, 2, {0, 2}},
        {0, 2, 3, 4, {0, 2}},   {0, 2, 3, 5, {0, 4}},  {0, 2, 3, 7, {0, 4}}, {0, 2, 3, 51, {0, 34}},
        {3, 2, 1, 4, {15, 10}}, {0, 2, 0, 51, {0, 0}},
    };
    // The pile rises by (index + 1) / cap steps in whole numbers. With cap 3, index 4 gives 5 / 3
    // = 1 step and (0, 2), and index 51 gives 52 / 3 = 17 steps and (0, 34). A negative index or a
    // cap of 0 gives no offset.
    for (const Case& c : cases) {
        anim().cardXGap = c.xGap;
        anim().cardYGap = c.yGap;
        anim().capPerCardCount = c.cap;
        EXPECT_EQ(anim().GetCardPos(c.index), c.offset) << c.cap << " " << c.index;
    }
}

TEST_F(CardsAnimationTest, RiffleTakesItsTimeByDeckSize) {
    struct Case {
        int cards;
        double seconds;
    };
    // 0.25 gather + 0.5 split + 0.4 per round of groups + 0.1 last move + 0.1 settle.
    const Case cases[] = {{52, 6.15}, {0, 0.95}, {1, 1.35}, {3, 1.35}, {5, 1.75}};
    // The fixed parts make 0.95 s. The larger half sets the number of rounds, at two cards per
    // group: 52 splits into 26 and 26, so 13 rounds and 0.95 + 5.2 = 6.15; 5 splits into 2 and 3,
    // so 2 rounds and 1.75. An empty deck still runs the fixed parts and reports its end.
    for (const Case& c : cases) {
        EXPECT_NEAR(Riffle(Deck(c.cards), false), c.seconds, 1e-3) << c.cards;
    }
}

TEST_F(CardsAnimationTest, RiffleEndsStackedInListOrderAndLeavesTheListAlone) {
    // A pile away from the origin shows that the final places are measured from the pile's own
    // position.
    pile->transform().anchoredPosition = {100, -50};
    anim().shuffleCardsScale = {0.5f, 0.5f, 1};
    CardVisualList deck = kit.helper->GetDeckVisual(false, false);
    // ShuffleLists needs a partner of equal length; the numbers in it do not matter here.
    std::vector<int> ids(deck.size());
    Commons::CardsHelper::ShuffleLists(deck, ids);
    const CardVisualList before = deck;
    // Reverse the drawing order, so the settle has something to put right.
    for (auto& card : deck) card->gameObject().SetAsFirstSibling();

    EXPECT_GT(Riffle(deck, true), 0);
    EXPECT_EQ(deck, before);
    for (std::size_t k = 0; k < deck.size(); ++k) {
        engine::RectTransform& card = *deck[k];
        EXPECT_TRUE(card.gameObject().activeSelf());
        EXPECT_EQ(card.anchoredPosition, Vec2(100, -50) + anim().GetCardPos(static_cast<int>(k)));
        EXPECT_EQ(card.localScale, Vec3(0.5f, 0.5f, 1));
        EXPECT_EQ(card.localEulerAngles, Vec3(0, 0, 0)) << "sideways riffles do not turn";
        // Later in the list means drawn later: the last card lies on top.
        if (k > 0) {
            EXPECT_GT(card.gameObject().GetSiblingIndex(),
                      deck[k - 1]->gameObject().GetSiblingIndex());
        }
    }
}

TEST_F(CardsAnimationTest, AnUprightRiffleSplitsAboveAndBelowAndKeepsTheQuarterTurn) {
    CardVisualList deck = Deck(52);
    anim().ShuffleDeckAnim(deck, false, nullptr, false);
    Advance(0.75);
    // At the end of the split: the first half above the pile, the second below.
    EXPECT_EQ(deck[0]->anchoredPosition, Vec2(0, 150));
    // Offsets are counted within each half: card 25 has 26 / 3 = 8 steps of 2, card 26 starts the
    // second half at 0, and card 30, the fifth of its half, has one step.
    EXPECT_EQ(deck[25]->anchoredPosition, Vec2(0, 150 + 2 * 8));
    EXPECT_EQ(deck[26]->anchoredPosition, Vec2(0, -150));
    EXPECT_EQ(deck[30]->anchoredPosition, Vec2(0, 2 - 150));
    Advance(6);
    for (const auto& card : deck) {
        EXPECT_NEAR(engine::mathf::Repeat360(card->localEulerAngles.z), 270, 1e-3);
    }
}

TEST_F(CardsAnimationTest, ASingleCardGoesToTheSecondHandAndBack) {
    CardVisualList deck = Deck(1);
    anim().ShuffleDeckAnim(deck, true, nullptr, false);
    // Half of one card is 0, so the first hand stays empty. This moment is 0.1 s into the only
    // round, which starts at 0.75 s; the riffle is over at 1.35 s.
    Advance(0.85);
    EXPECT_EQ(deck[0]->anchoredPosition, Vec2(150, 0)) << "the right hand, waiting its turn";
    Advance(1);
    EXPECT_EQ(deck[0]->anchoredPosition, Vec2(0, 0));
}

TEST_F(CardsAnimationTest, RiffleScalesWhenAsked) {
    anim().shuffleCardsScale = {0.5f, 0.5f, 1};
    anim().shuffleHandCardsScale = {0.7f, 0.7f, 1};
    CardVisualList deck = Deck(6);
    for (auto& card : deck) card->anchoredPosition = {300, 300};
    anim().ShuffleDeckAnim(deck, true, nullptr, true);
    EXPECT_EQ(deck[5]->anchoredPosition, Vec2(300, 300)) << "tweened, not set";
    Advance(0.25);
    EXPECT_EQ(deck[5]->anchoredPosition, anim().GetCardPos(5));
    EXPECT_EQ(deck[5]->localScale, Vec3(0.5f, 0.5f, 1));
    // The hand scale is reached at the end of the split, 0.75 s in. The deck scale is back once
    // the riffle ends after 0.95 + 2 * 0.4 = 1.75 s.
    Advance(0.5);
    EXPECT_EQ(deck[5]->localScale, Vec3(0.7f, 0.7f, 1));
    Advance(2);
    EXPECT_EQ(deck[5]->localScale, Vec3(0.5f, 0.5f, 1));
}

// A zero stacking count or group size must neither divide by zero nor spin for ever.
TEST_F(CardsAnimationTest, RiffleEndsWithoutStackingStepsOrGroupSize) {
    anim().capPerCardCount = 0;
    CardVisualList deck = Deck(52);
    EXPECT_NEAR(Riffle(deck, false), 6.15, 1e-3);
    for (const auto& card : deck) EXPECT_EQ(card->anchoredPosition, Vec2(0, 0));

    anim().capPerCardCount = 3;
    anim().cardMoveCount = 0;
    // One card per group: 26 rounds of 0.4 s.
    EXPECT_NEAR(Riffle(deck, true), 0.95 + 26 * 0.4, 1e-3);
    EXPECT_EQ(deck[51]->anchoredPosition, Vec2(0, 34));
}

}  // namespace
