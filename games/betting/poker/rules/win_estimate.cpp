/*
 * Estimates a hand by sampling: the known cards' key sum is extended with random cards up to
 * seven, evaluated and averaged, and the mean is then scaled to a percentage.
 */
#include "games/betting/poker/rules/win_estimate.h"

#include <algorithm>
#include <cmath>

#include "games/betting/poker/rules/seven_card_evaluator.h"

namespace Poker {

double WinEstimate::MeanEvaluation(const Cards& cards, std::uint64_t seed) {
    std::uint8_t codes[MaxCardCount];
    const int known = static_cast<int>(std::min<std::size_t>(cards.size(), MaxCardCount));
    const SevenCardEvaluator& seven = SevenCardEvaluator::Get();
    // The known cards' keys are summed once; each completion adds only its random cards'.
    std::uint64_t knownSum = SevenCardEvaluator::kSuitStart;
    for (int i = 0; i < known; ++i) {
        codes[i] = CardCode(cards[static_cast<std::size_t>(i)]);
        knownSum += seven.Key(codes[i]);
    }
    // Seven known cards need no sampling, so the seed plays no part.
    if (known == MaxCardCount) return seven.EvaluationOf(knownSum, codes);
    EstimateRng rng(seed);
    long long sum = 0;
    for (int loop = 0; loop < LoopCount; ++loop) {
        std::uint64_t keySum = knownSum;
        for (int i = known; i < MaxCardCount; ++i) {
            // Suit 0 to 3 and value 2 to 14 from one draw.
            const std::uint64_t r = rng.Next();
            const int suit = static_cast<int>(r & 3);
            const int value = 2 + static_cast<int>((r >> 2) % 13);
            // A draw ending in the bits of 27 shows the split: suit 3, then 6 gives value 8,
            // packed as 6 * 4 + 3 = 27.
            codes[i] = static_cast<std::uint8_t>((value - 2) * 4 + suit);
            keySum += seven.Key(codes[i]);
        }
        sum += seven.EvaluationOf(keySum, codes);
    }
    return static_cast<double>(sum) / LoopCount;
}

int WinEstimate::GetWinPercentage(double currCardsEval) {
    // A mean of 154.5 gives 14750 / 295 = 50.
    const double scaled = std::ceil((currCardsEval - CardEvaluator::mMinEvaluation) * 100.0);
    return static_cast<int>(static_cast<long long>(scaled) /
                            (CardEvaluator::mMaxEvaluation - CardEvaluator::mMinEvaluation));
}

Cards WinEstimate::SetRandomCards(const Cards& cards, EstimateRng& rng) {
    Cards out = cards;
    // Each card takes two draws here and one in MeanEvaluation, so the same seed gives different
    // cards.
    while (out.size() < MaxCardCount) {
        const int suit = rng.Range(0, 3);
        const int value = rng.Range(2, 14);
        out.emplace_back(static_cast<Commons::CardType>(suit), value);
    }
    return out;
}

}  // namespace Poker
