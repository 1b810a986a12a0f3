#include "games/arranging/shared/rules/arranging_plan.h"

#include <algorithm>

#include "games/arranging/shared/rules/hand_model.h"

namespace Arranging {

namespace {

int PositionOf(const Hand& hand, const Card& c) {
    const auto it = std::find(hand.begin(), hand.end(), c);
    return it == hand.end() ? -1 : static_cast<int>(it - hand.begin());
}

Hand GroupOf(Game game, const Hand& hand, int k) {
    const int s = GroupStart(k);
    const int e = std::min(s + GroupSize(game, k), static_cast<int>(hand.size()));
    Hand g(hand.begin() + std::min(s, e), hand.begin() + e);
    std::sort(g.begin(), g.end(), [](const Card& a, const Card& b) { return a.Id() < b.Id(); });
    return g;
}

}  // namespace

bool SameGroups(Game game, const Hand& a, const Hand& b) {
    if (a.size() != b.size()) return false;
    for (int k = 0; k < GroupCount(game); ++k) {
        if (GroupOf(game, a, k) != GroupOf(game, b, k)) return false;
    }
    return true;
}

ArrangingPlan PlanHumanArranging(Game game, const Hand& hand, bool nextSortIsByValue) {
    ArrangingPlan plan;
    HandModel m;
    m.allCards = hand;
    auto add = [&plan, &m](ArrangingStep::Kind kind, Card card = {}, int to = -1) {
        plan.steps.push_back({kind, card, to, m.allCards});
    };

    if (nextSortIsByValue) {
        SortByValue(m.allCards);
    } else {
        SortBySuit(m.allCards);
    }
    add(ArrangingStep::Kind::Sort);
    plan.target = m.allCards;
    ArrangeBotHand(game, plan.target);

    // Grouping moves the tapped cards to the front and leaves every card behind the last tapped
    // one where it is, so the groups at the back that already stand in place need no taps.
    int first = -1;
    for (int k = GroupCount(game) - 1; k >= 0; --k) {
        if (GroupOf(game, m.allCards, k) != GroupOf(game, plan.target, k)) {
            first = std::min(k, GroupCount(game) - 2);
            break;
        }
    }
    for (int k = first; k >= 0; --k) {
        for (int i = 0; i < 3; ++i) {
            const Card c = plan.target[static_cast<std::size_t>(GroupStart(k) + i)];
            m.OnCardClick(PositionOf(m.allCards, c));
            add(ArrangingStep::Kind::Tap, c);
        }
        m.OnGroupButtonClicked();
        add(ArrangingStep::Kind::Group);
    }

    // Hazari's four-card group is valued on its first three cards: the one the best three leave
    // out goes to the end, one place at a time as a drag swaps it past its neighbours.
    if (game == Game::Hazari && m.allCards.size() == 13) {
        const int out = 9 + BestOfFour({m.allCards.begin() + 9, m.allCards.end()}).second;
        if (out != 12) {
            const Card c = m.allCards[static_cast<std::size_t>(out)];
            m.OnCardDragStart();
            int at = out;
            while (at < 12) at = m.OnCardDragMoved(at, 1);
            m.OnCardDragEnd(at);
            add(ArrangingStep::Kind::Drag, c, 12);
        }
    }
    add(ArrangingStep::Kind::Play);
    return plan;
}

std::string StepText(const ArrangingStep& step) {
    switch (step.kind) {
        case ArrangingStep::Kind::Sort:
            return "sort";
        case ArrangingStep::Kind::Tap:
            return "tap " + CardText(step.card);
        case ArrangingStep::Kind::Group:
            return "group";
        case ArrangingStep::Kind::Drag:
            return "drag " + CardText(step.card) + " to " + std::to_string(step.to);
        case ArrangingStep::Kind::Play:
            return "play";
    }
    return "play";
}

}  // namespace Arranging
