// The estimate's arithmetic: percentages of mean evaluation numbers, and the sampled mean.
#include "games/betting/poker/rules/win_estimate.h"

#include <gtest/gtest.h>

namespace Poker {
namespace {

TEST(WinEstimate, PercentagesFromMeanEvaluations) {
    EXPECT_EQ(WinEstimate::GetWinPercentage(7), 0);
    EXPECT_EQ(WinEstimate::GetWinPercentage(302), 100);
    EXPECT_EQ(WinEstimate::GetWinPercentage(362), 120);
    EXPECT_EQ(WinEstimate::GetWinPercentage(388), 129);
    EXPECT_EQ(WinEstimate::GetWinPercentage(37.001), 10);  // ceil(3000.1) / 295
    // Seven known cards: one evaluation, no sampling, the same every time.
    const auto seven = ParseCards("Th Jh Qh Kh Ah Kd Qd");
    EXPECT_EQ(WinEstimate::MeanEvaluation(seven, 1), 387);
    EXPECT_EQ(WinEstimate::MeanEvaluation(seven, 2), 387);
    // Sampling: the same seed gives the same mean; stronger cards a higher one.
    const auto aces = ParseCards("As Ad"), junk = ParseCards("7c 2d");
    EXPECT_EQ(WinEstimate::MeanEvaluation(aces, 9), WinEstimate::MeanEvaluation(aces, 9));
    EXPECT_GT(WinEstimate::MeanEvaluation(aces, 9), WinEstimate::MeanEvaluation(junk, 9));
    EstimateRng rng(3);
    const auto filled = WinEstimate::SetRandomCards(aces, rng);
    ASSERT_EQ(filled.size(), 7u);
    for (const auto& c : filled) {
        EXPECT_GE(c.value(), 2);
        EXPECT_LE(c.value(), 14);
    }
}

}  // namespace
}  // namespace Poker
