/*
 * Scores cards, orders seats and tests for the end of a game, using nothing but the values passed
 * in.
 */
#include "games/arranging/hazari/rules/hazari_rules.h"

#include <algorithm>
#include <numeric>

namespace Hazari {

int CardPoints(const Arranging::Card& c) {
    return c.value < 10 ? 5 : 10;
}

int CalculateScore(const Arranging::Hand& cards, int score) {
    for (const Arranging::Card& c : cards) score += CardPoints(c);
    return score;
}

std::vector<int> RankSeats(const std::vector<int>& scores) {
    std::vector<int> seats(scores.size());
    std::iota(seats.begin(), seats.end(), 0);
    // The stable sort keeps iota's ascending seat order among equal scores: {300, 450, 300, 100}
    // ranks as {1, 0, 2, 3}.
    std::stable_sort(seats.begin(), seats.end(), [&](int a, int b) {
        return scores[static_cast<std::size_t>(a)] > scores[static_cast<std::size_t>(b)];
    });
    return seats;
}

bool IsGameOver(const std::vector<int>& scores) {
    return std::any_of(scores.begin(), scores.end(), [](int s) { return s >= kTarget; });
}

}  // namespace Hazari
