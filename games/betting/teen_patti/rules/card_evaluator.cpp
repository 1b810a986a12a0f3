/*
 * Turns three cards into one number and answers the table's questions from it: the kind of hand, a
 * strength from 0 to 100, and the better or best of several. The offsets are built from the
 * ranges, so Start must run again if the ranges change. Comparison is by number except between two
 * high-card hands, where the cards themselves are compared. Callers who need their card order pass
 * a copy, since evaluating sorts the hand it is given.
 */
#include "games/betting/teen_patti/rules/card_evaluator.h"

#include <algorithm>

namespace TeenPatti {

void CardEvaluator::Start() {
    _handRankIValue[0] = 0;
    for (int k = 1; k < kHandRankCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Puts a kind's lowest number one above the previous kind's highest. With the default
        // ranges pair gets 0 + 38 + 1 - 4 = 35, so pairs run from 39 to 63, right after the high
        // cards' 6 to 38; the six offsets are 0, 35, 54, 84, 115 and 149.
        _handRankIValue[i] = _handRankIValue[i - 1] + mHandRankIValueMinMax[i - 1].second + 1 -
                             mHandRankIValueMinMax[i].first;
    }
}

namespace {

bool ValidHand(const Hand& cards) {
    if (cards.size() != 3) return false;
    return std::none_of(cards.begin(), cards.end(), [](const CardPtr& c) { return c == nullptr; });
}

void SortAscending(Hand& cards) {
    std::stable_sort(cards.begin(), cards.end(),
                     [](const CardPtr& x, const CardPtr& y) { return x->value() < y->value(); });
}

}  // namespace

int CardEvaluator::GetCardGroupEvaluation(Hand& cards, bool isLogging, RuleLines* said) const {
    if (!ValidHand(cards)) {
        if (said)
            said->Error("__GetCardGroupEvaluation: a hand of " + std::to_string(cards.size()) +
                        " cards cannot be evaluated");
        return 0;
    }
    isLogging = isLogging && said;
    SortAscending(cards);
    const int a = cards[0]->value(), b = cards[1]->value(), c = cards[2]->value();
    const int sum = a + b + c;
    // An ace also runs below 2 and 3 but still counts 14: A-2-3 sums to 19, above 5-6-7 (18) and
    // below 6-7-8 (21).
    const bool run = (b == a + 1 && c == a + 2) || (a == 2 && b == 3 && c == 14);
    const bool oneSuit = cards[0]->cardType() == cards[1]->cardType() &&
                         cards[1]->cardType() == cards[2]->cardType();
    if (isLogging) said->Info("__GetCardGroupEvaluation: sum = " + std::to_string(sum));
    auto branch = [&](const char* name, int eval) {
        if (isLogging) said->Info(std::string("__GetCardGroupEvaluation: ") + name);
        return eval;
    };
    // The trail test comes first because three equal cards would also pass the pair test.
    if (a == b && b == c) return branch("trail", Offset(HandRank::TRAIL) + 3 * b);
    if (oneSuit) {
        return run ? branch("pure sequence", Offset(HandRank::PURE_SEQUENCE) + sum)
                   : branch("color", Offset(HandRank::COLOR) + sum);
    }
    if (run) return branch("sequence", Offset(HandRank::SEQUENCE) + sum);
    // Sorted, so a pair lies side by side: the middle card always belongs to it.
    if (a == b || b == c) return branch("pair", Offset(HandRank::PAIR) + 2 * b);
    return branch("high card", Offset(HandRank::HIGH_CARD) + sum);
}

HandRank CardEvaluator::GetHandRankOfEval(int eval, RuleLines* said) const {
    if (said) said->Info("__GetHandRankOfEval: eval = " + std::to_string(eval));
    for (int i = 0; i + 1 < kHandRankCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // A band ends where the next kind's begins, so 53 (a pair of nines, 35 + 18) misses 6 to
        // 38 and falls in 39 to 63. A number in none of the first five bands comes back as TRAIL.
        const int lower = _handRankIValue[k] + mHandRankIValueMinMax[k].first;
        const int upper = _handRankIValue[k + 1] + mHandRankIValueMinMax[k + 1].first;
        if (said) {
            said->Info("__GetHandRankOfEval: lower = " + std::to_string(lower) +
                       ", upper = " + std::to_string(upper));
        }
        if (lower <= eval && eval < upper) return static_cast<HandRank>(i);
    }
    return HandRank::TRAIL;
}

std::string CardEvaluator::GetHandRankString(HandRank handRank) {
    switch (handRank) {
        case HandRank::HIGH_CARD:
            return "High Card";
        case HandRank::PAIR:
            return "PAIR";
        case HandRank::COLOR:
            return "COLOR";
        case HandRank::SEQUENCE:
            return "SEQUENCE";
        case HandRank::PURE_SEQUENCE:
            return "PURE SEQUENCE";
        case HandRank::TRAIL:
            return "TRAIL";
    }
    return "";
}

int CardEvaluator::GetCardWinPercentage(Hand& cards, RuleLines* said) const {
    const int e = GetCardGroupEvaluation(cards, false, said);
    if (e == 0) return 0;
    // The scale runs from the lowest high-card number to three aces: a pair of nines gives (53 -
    // 6) * 100 / (191 - 6) = 25, rounded down.
    const int base = mHandRankIValueMinMax[0].first;
    Hand aces{MakeCard(CardType::Spade, 14), MakeCard(CardType::Heart, 14),
              MakeCard(CardType::Diamond, 14)};
    const int top = GetCardGroupEvaluation(aces);
    if (top <= base) return 0;
    return std::clamp((e - base) * 100 / (top - base), 0, 100);
}

bool CardEvaluator::IsFirstHandBetter(const Hand& hand1, const Hand& hand2, RuleLines* said) const {
    Hand p1 = CopyHand(hand1), p2 = CopyHand(hand2);
    if (!ValidHand(p1) || !ValidHand(p2)) {
        if (said) said->Error("__DoesPlayer1HaveBetterCards: a hand is not three cards");
        return false;
    }
    auto say = [said](const char* before, int a, const char* what, int b) {
        if (said)
            said->Info("__DoesPlayer1HaveBetterCards: " + std::string(before) + std::to_string(a) +
                       what + std::to_string(b));
    };
    const int e1 = GetCardGroupEvaluation(p1), e2 = GetCardGroupEvaluation(p2);
    // The number cannot rank two high-card hands: ace, 5, 4 sums to 23 and king, queen, 10 to 35,
    // yet the ace wins. Otherwise equal numbers give false, as with two pairs of nines whatever
    // their third cards.
    if (GetHandRankOfEval(e1, said) != HandRank::HIGH_CARD ||
        GetHandRankOfEval(e2, said) != HandRank::HIGH_CARD)
        return e1 > e2;
    // High cards: the top card decides, then the middle one; the lowest is never compared.
    for (int i = 2; i >= 1; --i) {
        const int a = p1[static_cast<std::size_t>(i)]->value();
        const int b = p2[static_cast<std::size_t>(i)]->value();
        say("compare ", a, " against ", b);
        if (a > b) {
            say("", a, " wins against ", b);
            return true;
        }
        if (a < b) {
            say("", b, " wins against ", a);
            return false;
        }
    }
    return false;
}

int CardEvaluator::BestHandIndex(const std::vector<Hand>& hands, RuleLines* said) const {
    if (hands.empty()) return -1;
    int best = 0;
    for (std::size_t i = 1; i < hands.size(); ++i) {
        if (!IsFirstHandBetter(hands[static_cast<std::size_t>(best)], hands[i], said))
            best = static_cast<int>(i);
    }
    return best;
}

}  // namespace TeenPatti
