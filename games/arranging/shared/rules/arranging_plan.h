// The bot's arrangement for the human seat, as the presses a player makes on the arranging
// board: one sort to see the hand in order, then the bot's groups tapped and grouped from the
// last to the first, so that they end up in order at the front (a group already in its place is
// left alone), Hazari's odd card of the four-card group dragged to the end, and play.
#pragma once

#include <string>
#include <vector>

#include "games/arranging/shared/rules/hand_arranging.h"

namespace Arranging {

struct ArrangingStep {
    enum class Kind { Sort, Tap, Group, Drag, Play };
    Kind kind = Kind::Play;
    // Tap and Drag: the card pressed; Drag: the position it is dropped at.
    Card card;
    int to = -1;
    // The hand once the step took effect (a tap only selects).
    Hand after;
};

struct ArrangingPlan {
    // The groups the steps make, in play order.
    Hand target;
    std::vector<ArrangingStep> steps;
};

// The plan for a hand with nothing selected; nextSortIsByValue tells what the sort button does.
ArrangingPlan PlanHumanArranging(Game game, const Hand& hand, bool nextSortIsByValue);

// "sort", "tap AS", "group", "drag 3D to 12", "play": for log lines.
std::string StepText(const ArrangingStep& step);

// Whether two hands hold the same cards in each group, whatever the order inside a group.
bool SameGroups(Game game, const Hand& a, const Hand& b);

}  // namespace Arranging
