// Teen Patti hands as one number: each kind of hand (high card up to trail) owns a band of
// evaluation numbers, the bands following each other without gaps, so one comparison of numbers
// ranks any two hands of different kinds. Within a colour or a run only the value sum counts.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "games/betting/teen_patti/rules/teen_patti_card.h"
#include "games/betting/teen_patti/rules/teen_patti_rules.h"

namespace TeenPatti {

// Weakest first.
enum class HandRank {
    HIGH_CARD = 0,
    PAIR = 1,
    COLOR = 2,
    SEQUENCE = 3,
    PURE_SEQUENCE = 4,
    TRAIL = 5
};
inline constexpr int kHandRankCount = 6;

class CardEvaluator {
public:
    // The table's evaluator: set by the table when it starts, cleared when it goes.
    static inline CardEvaluator* mInstance = nullptr;

    // The raw range (min, max) of each kind, in HandRank order; the offsets follow them.
    std::array<std::pair<int, int>, kHandRankCount> mHandRankIValueMinMax{
        {{6, 38}, {4, 28}, {10, 38}, {9, 39}, {9, 39}, {6, 42}}};

    CardEvaluator() { Start(); }
    // Builds the offsets afresh from the ranges.
    void Start();
    const std::array<int, kHandRankCount>& offsets() const { return _handRankIValue; }

    // The hand's number (6 to 191 with the default ranges). Sorts cards in place by ascending
    // value. A list that is not three cards gives 0 and an error line. Lines to log go to said
    // (the sum and the branch taken too, when isLogging).
    int GetCardGroupEvaluation(Hand& cards, bool isLogging = false,
                               RuleLines* said = nullptr) const;
    HandRank GetHandRankOfEval(int eval, RuleLines* said = nullptr) const;
    static std::string GetHandRankString(HandRank handRank);
    // 0 to 100; sorts cards in place as GetCardGroupEvaluation does.
    int GetCardWinPercentage(Hand& cards, RuleLines* said = nullptr) const;
    // Whether hand1 is strictly better than hand2. Both are copied first; a tie is false. Each
    // card compared between two high cards is a line to said.
    bool IsFirstHandBetter(const Hand& hand1, const Hand& hand2, RuleLines* said = nullptr) const;
    // The show-down: the position of the best hand, walking the hands in playing order with
    // the best so far as the first hand, so that a tie goes to the later hand; -1 for none.
    int BestHandIndex(const std::vector<Hand>& hands, RuleLines* said = nullptr) const;

private:
    int Offset(HandRank r) const { return _handRankIValue[static_cast<std::size_t>(r)]; }
    std::array<int, kHandRankCount> _handRankIValue{};
};

}  // namespace TeenPatti
