// What one group is worth (pure sequence, sequence, set or nothing), the life rule across a
// hand's groups, and the hand's penalty score. The bots, the human's hand and the end scoreboard
// all classify with these same functions, so a group never reads differently in two places.
#pragma once

#include <string>
#include <vector>

#include "games/rummy/indian_rummy/rules/indian_rummy_card.h"

namespace IndianRummy {

enum class ComboType {
    NONE = 0,
    NOT_CORRECT = 1,
    FIRST_LIFE_NEEDED = 2,
    SECOND_LIFE_NEEDED = 3,
    FIRST_LIFE = 4,
    SECOND_LIFE = 5,
    SET = 6,
    IMPURE_SEQUENCE = 7,
    PURE_SEQUENCE = 8,
};
using ComboTypes = std::vector<ComboType>;

std::string ComboTypeName(ComboType type);
// Kinds 4 to 8 count nothing in the score.
bool IsMeld(ComboType type);

// The kind of one group before the life rule: NOT_CORRECT, FIRST_LIFE, SECOND_LIFE or SET. A
// first life is a pure sequence: no joker stands in it, not even one made from the wild card
// that sits below the ace of its own suit. The lines to log name the bots' copy when isBot.
ComboType GetCardGroupCombo(const CardList& group, const RuleLog& log = {}, bool isBot = false);
// True when the group classifies as a meld (the bot's test of the open card).
bool OpenDeckCheck(const CardList& group);
// The life rule, in place; returns the list.
ComboTypes& UpdateCombo(ComboTypes& kinds);
// Each group classified, then the life rule.
ComboTypes GetComboList(const CardGroups& groups, const RuleLog& log = {}, bool isBot = false);
int GetSumScore(const CardList& cards);
// The points of the groups that are not counting melds.
int GetScore(const ComboTypes& kinds, const CardGroups& groups);
// The score of a hand as its groups stand.
int ScoreOfGroups(const CardGroups& groups, const RuleLog& log = {}, bool isBot = false);

// The label a group of the human's hand shows: empty under 3 cards.
std::string GetComboText(ComboType type, int cardCount);

}  // namespace IndianRummy
