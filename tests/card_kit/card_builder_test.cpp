#include <gtest/gtest.h>

#include <string>

#include "card_kit/card_builder.h"
#include "card_kit/cards_helper.h"
#include "engine/log.h"
#include "engine/ui/graphic.h"
#include "tests/card_kit/card_kit_fixture.h"

using Commons::CardBuilder;
using Commons::CardType;
using engine::Color;
using engine::Image;
using engine::SceneObject;
using engine::Text;

namespace {

class CardBuilderTest : public card_kit_testing::CardKitTest {
protected:
    // Goes by the builder's index rather than a name, so the tests follow the same child order as
    // the code under test.
    SceneObject* Face(SceneObject& card) { return card.GetChild(kit.builder->cardFrontIndex); }
    SceneObject* FacePart(SceneObject& card, int index) { return Face(card)->GetChild(index); }
};

TEST_F(CardBuilderTest, TheStaticInstancesAreTheNewestComponents) {
    EXPECT_EQ(CardBuilder::instance.get(), kit.builder);
    EXPECT_EQ(Commons::CardsAnimation::instance.get(), kit.animation);
    EXPECT_EQ(Commons::CardsHelper::instance.get(), kit.helper);
    // Adding a second builder is enough to take over the static instance; the first one still
    // exists but is no longer the one found there.
    auto* newer = SceneObject::Create("another table")->AddComponent<CardBuilder>();
    EXPECT_EQ(CardBuilder::instance.get(), newer);
}

TEST_F(CardBuilderTest, ANewVisualIsPlacedNamedAndShowsOnlyItsBack) {
    CardBuilder& b = *kit.builder;
    b.cardInitPos = {30, -40};
    b.cardInitEulerAngles = {0, 0, 15};
    b.cardScale = {0.8f, 0.8f, 1};
    b.cardPivot = {0.5f, 0};
    engine::RectTransform* rt = b.GetCardVisual(CardType::Club, 12);
    // Everything below goes through rt, so a null result has to end the test here.
    ASSERT_NE(rt, nullptr);
    SceneObject& card = rt->gameObject();
    EXPECT_EQ(card.name, "Club 12");
    EXPECT_EQ(card.parent(), layer);
    EXPECT_TRUE(card.activeInHierarchy());
    EXPECT_EQ(rt->anchoredPosition, engine::Vec2(30, -40));
    EXPECT_EQ(rt->localEulerAngles, engine::Vec3(0, 0, 15));
    EXPECT_EQ(rt->localScale, engine::Vec3(0.8f, 0.8f, 1));
    EXPECT_EQ(rt->pivot, engine::Vec2(0.5f, 0));
    EXPECT_EQ(rt->sizeDelta, engine::Vec2(150, 210));

    ASSERT_EQ(card.childCount(), 5);
    // Face down is expressed by scale, not by activity: the face is squeezed to zero width while
    // the back keeps its full width. IsCardFaceDown and the flips depend on this.
    EXPECT_EQ(Face(card)->transform().localScale, engine::Vec3(0, 1, 1));
    SceneObject* back = card.GetChild(b.cardBackIndex);
    EXPECT_EQ(back->transform().localScale, engine::Vec3(1, 1, 1));
    EXPECT_TRUE(back->activeInHierarchy());
    EXPECT_FALSE(card.GetChild(b.cardLeftShadowIndex)->activeSelf());
    EXPECT_TRUE(card.GetChild(b.cardOverallShadowIndex)->activeSelf());
    EXPECT_FALSE(card.GetChild(b.darkOverlayIndex)->activeSelf());

    // The back's image: the card less the padding, the back sprite, tinted #e14d0c.
    auto* backImage = back->GetChild(0)->GetComponent<Image>();
    // The card is 150 by 210, so the default padding takes 10 off each dimension.
    EXPECT_EQ(backImage->transform().sizeDelta, engine::Vec2(140, 200));
    EXPECT_EQ(backImage->sprite, art.back);
    EXPECT_EQ(backImage->color, Color::Bytes(0xe1, 0x4d, 0x0c));

    auto* left = FacePart(card, b._cardTypeSmLeftIndex)->GetComponent<Image>();
    auto* right = FacePart(card, b._cardTypeSmRightIndex)->GetComponent<Image>();
    // Index 2 is the club, as the sprite arrays follow the order of CardType.
    EXPECT_EQ(left->sprite, art.suitSymbols[2]);
    EXPECT_EQ(right->sprite, art.suitSymbols[2]);
    SceneObject& pattern = b.uiCardPr->gameObject();
    EXPECT_FALSE(pattern.activeSelf()) << "the template itself stays hidden";
    // The template's face keeps its full width, so the squeeze seen above was applied to the copy
    // alone.
    EXPECT_EQ(pattern.GetChild(b.cardFrontIndex)->transform().localScale, engine::Vec3(1, 1, 1));
}

// Values 11 to 13 show a court picture and no large suit, while 2, 10 and the ace at 14 show the
// large suit and no picture. The 15 is out of range: it still yields a card, but with an empty
// rank and neither picture.
TEST_F(CardBuilderTest, RankTextAndPictureFollowTheValue) {
    struct Case {
        CardType suit;
        int value;
        std::string rank;
        bool court, largeSuit;
    };
    const Case cases[] = {
        {CardType::Spade, 14, "A", false, true},    {CardType::Heart, 11, "J", true, false},
        {CardType::Club, 12, "Q", true, false},     {CardType::Diamond, 13, "K", true, false},
        {CardType::Diamond, 10, "10", false, true}, {CardType::Spade, 2, "2", false, true},
        {CardType::Heart, 15, "", false, false},
    };
    CardBuilder& b = *kit.builder;
    for (const Case& c : cases) {
        // The suit's numeric value doubles as the index into the sprite arrays.
        const auto s = static_cast<std::size_t>(c.suit);
        SceneObject& card = b.GetCardVisual(c.suit, c.value)->gameObject();
        EXPECT_EQ(FacePart(card, b._pointsOrTypeIndex)->GetComponent<Text>()->text, c.rank)
            << card.name;
        SceneObject* court = FacePart(card, b._kqjIndex);
        SceneObject* large = FacePart(card, b._cardTypeLgIndex);
        EXPECT_EQ(court->activeSelf(), c.court) << card.name;
        EXPECT_EQ(large->activeSelf(), c.largeSuit) << card.name;
        if (c.largeSuit) {
            EXPECT_EQ(large->GetComponent<Image>()->sprite, art.suitSymbols[s]);
        }
        if (c.court) {
            const auto& pictures =
                c.value == 11 ? art.jacks : (c.value == 12 ? art.queens : art.kings);
            EXPECT_EQ(court->GetComponent<Image>()->sprite, pictures[s]) << card.name;
        }
    }
}

TEST_F(CardBuilderTest, HeartsAndDiamondsAreRedSpadesAndClubsBlack) {
    CardBuilder& b = *kit.builder;
    // The cast walks the four suits in enum order; the 7 is an arbitrary plain card, as colour
    // must not depend on rank.
    for (int s = 0; s < 4; ++s) {
        const auto suit = static_cast<CardType>(s);
        const Color ink = (suit == CardType::Heart || suit == CardType::Diamond)
                              ? Color(1, 0, 0, 1)
                              : Color(0, 0, 0, 1);
        SceneObject& card = b.GetCardVisual(suit, 7)->gameObject();
        EXPECT_EQ(FacePart(card, b._pointsOrTypeIndex)->GetComponent<Text>()->color, ink) << s;
        EXPECT_EQ(FacePart(card, b._borderIndex)->GetComponent<Image>()->color, ink) << s;
    }
}

TEST_F(CardBuilderTest, TheBackTakesTheScenesPaddingAndColour) {
    CardBuilder& b = *kit.builder;
    b.cardBackgroundWhitePadding = {20, 30};
    b._cardBackgroundColorCode = "#204080";
    SceneObject& card = b.GetCardVisual(CardType::Heart, 3)->gameObject();
    auto* backImage = card.GetChild(b.cardBackIndex)->GetChild(0)->GetComponent<Image>();
    // The padding is the total for each axis, not for each side: 150 - 20 = 130 and 210 - 30 =
    // 180.
    EXPECT_EQ(backImage->transform().sizeDelta, engine::Vec2(130, 180));
    EXPECT_EQ(backImage->color, Color::Bytes(0x20, 0x40, 0x80));
}

TEST_F(CardBuilderTest, WithoutATemplateThereIsNoVisualAndAnErrorLine) {
    kit.builder->uiCardPr = nullptr;
    EXPECT_EQ(kit.builder->GetCardVisual(CardType::Spade, 5), nullptr);
    EXPECT_TRUE(kit.helper->GetDeckVisual(true, true).empty());
    // The two calls leave two lines in all, so the deck request does not log one for each of its
    // 52 cards.
    EXPECT_EQ(engine::Log::ErrorCount(), 2);
}

TEST_F(CardBuilderTest, DeckVisualsComeInDeckOrderStackedOrOnOneSpot) {
    kit.builder->cardInitPos = {10, 20};
    for (bool stacked : {false, true}) {
        for (bool active : {false, true}) {
            // Each of the four combinations asks for a fresh deck, so activity and stacking are
            // checked independently.
            const Commons::CardVisualList deck = kit.helper->GetDeckVisual(active, stacked);
            ASSERT_EQ(deck.size(), 52u);
            const Commons::CardList cards = Commons::CardsHelper::GetCards();
            for (std::size_t k = 0; k < 52; ++k) {
                EXPECT_EQ(deck[k]->gameObject().name, cards[k]->ToString());
                EXPECT_EQ(deck[k]->gameObject().activeSelf(), active);
                // A stacked card lies 2 units above the one before it. From the start at y = 20,
                // card 3 sits at 26 and the last, card 51, at 122.
                const float step = stacked ? 2.0f * static_cast<float>(k) : 0.0f;
                EXPECT_EQ(deck[k]->anchoredPosition, engine::Vec2(10, 20 + step)) << k;
            }
        }
    }
}

// A new visual is face down; the kit's turns decide by the back's width, and the shadows and
// the dark overlay are switched by their indexes.
TEST_F(CardBuilderTest, FaceDownIsReadFromTheBacksWidth) {
    SceneObject& card = kit.builder->GetCardVisual(CardType::Heart, 9)->gameObject();
    EXPECT_TRUE(Commons::IsCardFaceDown(card, kit.builder));
    EXPECT_TRUE(Commons::IsCardFaceDown(card, nullptr)) << "the default indexes";
    // With a duration of 0 the turn is complete when the call returns, so the state can be read
    // without advancing time.
    kit.animation->FlipCard(card, 0);
    EXPECT_FALSE(Commons::IsCardFaceDown(card, kit.builder));
    kit.animation->HideCard(card, 0);
    EXPECT_TRUE(Commons::IsCardFaceDown(card, kit.builder));
    // An object without the card's children is reported as not face down, rather than causing a
    // failure.
    EXPECT_FALSE(Commons::IsCardFaceDown(*SceneObject::Create("bare"), kit.builder));

    Commons::ShowCardChild(card, kit.builder->darkOverlayIndex, true);
    EXPECT_TRUE(card.GetChild(kit.builder->darkOverlayIndex)->activeSelf());
    Commons::ShowCardChild(card, kit.builder->darkOverlayIndex, false);
    EXPECT_FALSE(card.GetChild(kit.builder->darkOverlayIndex)->activeSelf());
    Commons::ShowCardChild(card, 99, true);  // no such child: nothing
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

}  // namespace
