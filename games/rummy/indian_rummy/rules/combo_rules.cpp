/*
 * Classifies groups of cards, applies the life rule across a hand and adds up the points that
 * still count. GetCardGroupCombo judges one group alone, GetComboList runs it over the hand and
 * passes the kinds to UpdateCombo, and GetScore reads the result. Kinds and groups are matched by
 * index throughout, so neither list may be reordered between these steps. An empty log function
 * switches the logging off and does not change the result.
 */
#include "games/rummy/indian_rummy/rules/combo_rules.h"

#include <algorithm>

#include "games/rummy/indian_rummy/rules/utilities.h"

namespace IndianRummy {

std::string ComboTypeName(ComboType type) {
    switch (type) {
        case ComboType::NONE:
            return "NONE";
        case ComboType::NOT_CORRECT:
            return "NOT_CORRECT";
        case ComboType::FIRST_LIFE_NEEDED:
            return "FIRST_LIFE_NEEDED";
        case ComboType::SECOND_LIFE_NEEDED:
            return "SECOND_LIFE_NEEDED";
        case ComboType::FIRST_LIFE:
            return "FIRST_LIFE";
        case ComboType::SECOND_LIFE:
            return "SECOND_LIFE";
        case ComboType::SET:
            return "SET";
        case ComboType::IMPURE_SEQUENCE:
            return "IMPURE_SEQUENCE";
        case ComboType::PURE_SEQUENCE:
            return "PURE_SEQUENCE";
    }
    return "NONE";
}

// Relies on the numeric order of ComboType: a new kind must be placed on the correct side of
// FIRST_LIFE.
bool IsMeld(ComboType type) {
    return static_cast<int>(type) >= static_cast<int>(ComboType::FIRST_LIFE);
}

namespace {

// Tries pure sequence, then sequence with jokers, then set. Each meld needs a run or set of at
// least 3 cards that covers the whole group, so a group of fewer than three cards is always
// NOT_CORRECT.
ComboType Classify(const CardList& cards, const RuleLog& log, const char* said) {
    const auto N = cards.size();
    const bool dbl = Utilities::IsThereDoubleCards(cards);
    const bool oneSuit = Utilities::IsSameTypeCard(cards);
    const auto n = Utilities::SequenceCheck(cards, log).size();
    const auto sj = Utilities::SequenceJokerCheck(cards).size();
    if (log) {
        log(std::string(said) + "cards len = " + std::to_string(N) + ", sequence len = " +
            std::to_string(n) + ", joker sequence len = " + std::to_string(sj) + ", double = " +
            (dbl ? "True" : "False") + ", same type = " + (oneSuit ? "True" : "False"));
    }
    const bool anyJoker =
        std::any_of(cards.begin(), cards.end(), [](const CardPtr& c) { return c->IsJokerCard; });
    // One joker is enough to fail this test; the group can still pass as SECOND_LIFE below.
    if (n >= 3 && n == N && oneSuit && !dbl && !anyJoker) return ComboType::FIRST_LIFE;
    // Once some run of three exists, the group is never tried as a set. With 4 cards, n = 3 and sj
    // = 4 give SECOND_LIFE if there is no double, while n = 3 and sj = 3 leave a card over and
    // give NOT_CORRECT.
    if (n >= 3 || sj >= 3) {
        return sj >= 3 && sj == N && !dbl ? ComboType::SECOND_LIFE : ComboType::NOT_CORRECT;
    }
    if (dbl) return ComboType::NOT_CORRECT;
    const auto s = Utilities::SetCheck(cards).size();
    const auto sjl = Utilities::SetJokerCheck(cards).size();
    if (log) {
        log(std::string(said) + "set len = " + std::to_string(s) +
            ", joker set len = " + std::to_string(sjl));
    }
    if ((s >= 3 && s == N) || (sjl >= 3 && sjl == N)) return ComboType::SET;
    return ComboType::NOT_CORRECT;
}

}  // namespace

ComboType GetCardGroupCombo(const CardList& group, const RuleLog& log, bool isBot) {
    const char* said = isBot ? "__AIGetCardGroupCombo: " : "__GetCardGroupCombo: ";
    // The group is put in SuitOrder first, and all the checks in Classify work on that ordered
    // list.
    const ComboType kind = Classify(Utilities::SuitOrder(group), log, said);
    if (log) log(std::string(said) + "combo = " + ComboTypeName(kind));
    return kind;
}

// SECOND_LIFE and SET are enough here because the kind comes straight from GetCardGroupCombo,
// before the life rule can rename it.
bool OpenDeckCheck(const CardList& group) {
    const ComboType k = GetCardGroupCombo(group);
    return k == ComboType::FIRST_LIFE || k == ComboType::SECOND_LIFE || k == ComboType::SET;
}

// Works in three steps, and the first two can end it early. For example SET, FIRST_LIFE,
// FIRST_LIFE, SECOND_LIFE becomes SET, FIRST_LIFE, SECOND_LIFE, IMPURE_SEQUENCE: the second pure
// sequence serves as the second life, so the joker sequence after it is an extra one.
ComboTypes& UpdateCombo(ComboTypes& kinds) {
    // Remembers which second lives were pure sequences, since the kind alone no longer tells once
    // it is overwritten.
    std::vector<bool> wasPure(kinds.size(), false);
    bool firstSeen = false;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i] != ComboType::FIRST_LIFE) continue;
        if (firstSeen) {
            kinds[i] = ComboType::SECOND_LIFE;
            wasPure[i] = true;
        }
        firstSeen = true;
    }
    // Without a pure sequence no other meld counts, so sequences and sets alike are marked as
    // waiting for the first life.
    if (!firstSeen) {
        for (ComboType& k : kinds) {
            if (k != ComboType::NOT_CORRECT) k = ComboType::FIRST_LIFE_NEEDED;
        }
        return kinds;
    }
    // Extra pure sequences have already become SECOND_LIFE, so only sets can be left to mark here:
    // FIRST_LIFE, SET becomes FIRST_LIFE, SECOND_LIFE_NEEDED, and the set's points count.
    if (std::find(kinds.begin(), kinds.end(), ComboType::SECOND_LIFE) == kinds.end()) {
        for (ComboType& k : kinds) {
            if (k != ComboType::NOT_CORRECT && k != ComboType::FIRST_LIFE)
                k = ComboType::SECOND_LIFE_NEEDED;
        }
        return kinds;
    }
    // The first second life keeps its name; later ones are named by what they were made of.
    bool secondSeen = false;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i] != ComboType::SECOND_LIFE) continue;
        if (secondSeen) {
            kinds[i] = wasPure[i] ? ComboType::PURE_SEQUENCE : ComboType::IMPURE_SEQUENCE;
        }
        secondSeen = true;
    }
    return kinds;
}

ComboTypes GetComboList(const CardGroups& groups, const RuleLog& log, bool isBot) {
    // Only the human's copy speaks for itself; the bots' says what each group is.
    const bool speaks = log && !isBot;
    if (speaks) log("__GetComboList: groups len = " + std::to_string(groups.size()));
    ComboTypes kinds;
    kinds.reserve(groups.size());
    for (const CardList& g : groups) kinds.push_back(GetCardGroupCombo(g, log, isBot));
    // Has to wait until every group is classified, because a life found in the last group changes
    // the kinds of earlier ones.
    UpdateCombo(kinds);
    if (speaks) {
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            log("__GetComboList: group " + std::to_string(i) + " = " + ComboTypeName(kinds[i]));
        }
    }
    return kinds;
}

int GetSumScore(const CardList& cards) {
    int sum = 0;
    for (const CardPtr& c : cards) sum += c->Point;
    return sum;
}

// Groups worth 27 and 15 points with kinds FIRST_LIFE and NOT_CORRECT score 15. If the lists
// differ in length, the surplus entries are ignored.
int GetScore(const ComboTypes& kinds, const CardGroups& groups) {
    int score = 0;
    for (std::size_t i = 0; i < kinds.size() && i < groups.size(); ++i) {
        const ComboType k = kinds[i];
        if (k == ComboType::NOT_CORRECT || k == ComboType::FIRST_LIFE_NEEDED ||
            k == ComboType::SECOND_LIFE_NEEDED)
            score += GetSumScore(groups[i]);
    }
    return score;
}

int ScoreOfGroups(const CardGroups& groups, const RuleLog& log, bool isBot) {
    return GetScore(GetComboList(groups, log, isBot), groups);
}

std::string GetComboText(ComboType type, int cardCount) {
    // Such a small group is always NOT_CORRECT, and this keeps that label off pairs and single
    // cards.
    if (cardCount < 3) return "";
    switch (type) {
        case ComboType::NONE:
            return "";
        case ComboType::NOT_CORRECT:
            return "Not Correct";
        case ComboType::FIRST_LIFE_NEEDED:
            return "1st Life Needed";
        case ComboType::SECOND_LIFE_NEEDED:
            return "2nd Life Needed";
        case ComboType::FIRST_LIFE:
            return "1st Life";
        case ComboType::SECOND_LIFE:
            return "2nd Life";
        case ComboType::SET:
            return "Set";
        case ComboType::IMPURE_SEQUENCE:
            return "Impure Sequence";
        case ComboType::PURE_SEQUENCE:
            return "Pure Sequence";
    }
    // Reached only by a value that is none of the enumerators.
    return " ";
}

}  // namespace IndianRummy
