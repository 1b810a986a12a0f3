/*
 * Runs the demo scene from its first frame to its resting state and checks the shuffled deck, the
 * running riffle and the card drawn out at the end. The two advances add up to 8 s, and the checks
 * after each depend on that timing.
 */
#include <gtest/gtest.h>

#include <string>

#include "card_kit/playing_card_demo.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "tests/card_kit/card_kit_fixture.h"

using engine::SceneObject;
using engine::Vec2;

namespace {

using PlayingCardDemoTest = card_kit_testing::DemoSceneTest;

TEST_F(PlayingCardDemoTest, ShufflesRifflesThenDrawsTheFirstCardOutFaceUpAndGreen) {
    ASSERT_NE(demo, nullptr);
    rt->Frame(0);  // Start runs
    const Commons::CardVisualList& visuals = demo->visuals();
    ASSERT_EQ(visuals.size(), 52u);
    ASSERT_EQ(demo->cards().size(), 52u);
    bool inDeckOrder = true;
    for (std::size_t k = 0; k < 52; ++k) {
        const auto& card = *demo->cards()[k];
        EXPECT_EQ(visuals[k]->gameObject().name,
                  std::string(Commons::CardTypeName(card.cardType())) + " " +
                      std::to_string(card.value()));
        EXPECT_EQ(card.point(), 0);
        // Suit * 13 + value - 2 is the card's place in an unshuffled deck, so the heart 9 belongs
        // at 13 + 7 = 20. One card elsewhere is enough to clear the flag.
        inDeckOrder = inDeckOrder && static_cast<int>(card.cardType()) * 13 + card.value() - 2 ==
                                         static_cast<int>(k);
    }
    EXPECT_FALSE(inDeckOrder) << "both lists were shuffled together";

    engine::RectTransform& first = *visuals.front();
    Advance(6.1);
    EXPECT_EQ(first.anchoredPosition, Vec2(0, 0)) << "still on the pile while the riffle runs";
    Advance(1.9);
    EXPECT_EQ(first.anchoredPosition, Vec2(0, 200));
    SceneObject& card = first.gameObject();
    EXPECT_FLOAT_EQ(card.GetChild(2)->transform().localScale.x, 1);
    EXPECT_FLOAT_EQ(card.GetChild(3)->transform().localScale.x, 0);
    EXPECT_EQ(card.GetChild(2)->GetChild(0)->GetComponent<engine::Image>()->color,
              engine::Color(0, 1, 0, 1));
    // Starts at 1 because card 0 has left the pile. The others keep the offsets of their list
    // positions and their faces stay hidden.
    for (std::size_t k = 1; k < 52; ++k) {
        EXPECT_EQ(visuals[k]->anchoredPosition,
                  Commons::CardsAnimation::instance->GetCardPos(static_cast<int>(k)));
        EXPECT_FLOAT_EQ(visuals[k]->gameObject().GetChild(2)->transform().localScale.x, 0);
    }
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

}  // namespace
