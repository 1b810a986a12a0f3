/*
 * Replays the presses that PlanHumanArranging returns on a bare HandModel and checks that the hand
 * ends in the plan's target groups. Apply makes the moves one step at a time and compares the hand
 * with the result recorded in each step, so a wrong plan fails at the step that breaks it. The
 * random deals go through Apply, while the two fixed tests look at a short plan and at the step
 * texts directly.
 */
#include "games/arranging/shared/rules/arranging_plan.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "games/arranging/shared/rules/deal_rules.h"
#include "games/arranging/shared/rules/hand_model.h"

namespace Arranging {
namespace {

using Kind = ArrangingStep::Kind;

// Makes the plan's presses on a hand model as the board makes them, checking each step's hand.
Hand Apply(Game game, const Hand& dealt, const ArrangingPlan& plan, bool byValue) {
    HandModel m;
    m.allCards = dealt;
    for (const ArrangingStep& s : plan.steps) {
        // Steps name a card, not a place, because sorts, groups and drags shift the places. The
        // lookup runs on the hand as the earlier steps left it, and only Tap and Drag use its
        // result.
        const auto at = std::find(m.allCards.begin(), m.allCards.end(), s.card);
        const int pos = static_cast<int>(at - m.allCards.begin());
        switch (s.kind) {
            case Kind::Sort:
                byValue ? SortByValue(m.allCards) : SortBySuit(m.allCards);
                break;
            case Kind::Tap:
                m.OnCardClick(pos);
                // Tapping a raised card lowers it, so this catches a plan that taps the same card
                // twice.
                EXPECT_TRUE(m.IsSelected(pos)) << StepText(s);
                break;
            case Kind::Group:
                EXPECT_TRUE(m.OnGroupButtonClicked());
                break;
            case Kind::Drag: {
                int now = pos;
                m.OnCardDragStart();
                while (now != s.to) now = m.OnCardDragMoved(now, s.to > now ? 1 : -1);
                // OnCardDragEnd returns false for a card that ends where it began, so a planned
                // drag has to move its card.
                EXPECT_TRUE(m.OnCardDragEnd(now));
                break;
            }
            case Kind::Play:
                break;
        }
        EXPECT_EQ(m.allCards, s.after) << StepText(s);
    }
    FinishHumanHand(game, m.allCards);
    return m.allCards;
}

TEST(ArrangingPlan, PressesMakeTheBotsGroups) {
    // Random deals, both sorts: the presses give the bot's groups in its order, Hazari's best
    // three of four first, and the plan ends with play.
    std::uint64_t s = 99;
    auto draw = [&s](int k) {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((s >> 33) % static_cast<std::uint64_t>(k));
    };
    int drags = 0;
    for (int deal = 0; deal < 200; ++deal) {
        Hand deck = FullDeck();
        ShuffleDeck(deck, draw);
        for (Game g : {Game::Hazari, Game::NineCard}) {
            // Both games deal from the front of one shuffled deck, so the Nine-Card hand is the
            // first nine of Hazari's thirteen cards.
            const Hand dealt(deck.begin(), deck.begin() + HandSize(g));
            const bool byValue = deal % 2 == 0;
            const ArrangingPlan plan = PlanHumanArranging(g, dealt, byValue);
            ASSERT_FALSE(plan.steps.empty());
            EXPECT_EQ(plan.steps.front().kind, Kind::Sort);
            EXPECT_EQ(plan.steps.back().kind, Kind::Play);
            const Hand played = Apply(g, dealt, plan, byValue);
            EXPECT_TRUE(SameGroups(g, played, plan.target));
            if (g == Game::Hazari) {
                const Hand four(played.begin() + 9, played.end());
                EXPECT_EQ(GetCombinationValue(four[0], four[1], four[2]), BestOfFour(four).first);
            }
            // Counted so that the test cannot pass with the Drag branch of Apply unused.
            for (const auto& step : plan.steps) drags += step.kind == Kind::Drag;
        }
    }
    EXPECT_GT(drags, 0);
}

TEST(ArrangingPlan, GroupsAlreadyInPlaceAreLeftAlone) {
    // A hand that a sort by value already splits into the bot's groups needs no taps.
    const Hand ordered = ParseHand("AS AH AD KS QS JS 9D 5C 2H");
    // The values run 14 14 14, 13 12 11, 9 5 2, so the sort leaves a troy, a suited run and a high
    // card, already strongest first.
    ArrangingPlan plan = PlanHumanArranging(Game::NineCard, ordered, true);
    ASSERT_EQ(plan.steps.size(), 2u);
    EXPECT_EQ(StepText(plan.steps[0]), "sort");
    EXPECT_EQ(StepText(plan.steps[1]), "play");
}

TEST(ArrangingPlan, StepTexts) {
    EXPECT_EQ(StepText({Kind::Tap, Card{Commons::CardType::Spade, 14}, -1, {}}), "tap AS");
    // Places count from 0, so 12 is the last place of a thirteen-card hand.
    EXPECT_EQ(StepText({Kind::Drag, Card{Commons::CardType::Diamond, 3}, 12, {}}), "drag 3D to 12");
    EXPECT_EQ(StepText({Kind::Group, {}, -1, {}}), "group");
}

}  // namespace
}  // namespace Arranging
