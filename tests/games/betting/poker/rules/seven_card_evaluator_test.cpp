// The seven-card evaluator: every hand of the deck counted by rank against the combinatorics
// of seven cards, and its answers against the evaluators it stands in for, on sampled hands.
#include "games/betting/poker/rules/seven_card_evaluator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <random>

#include "games/betting/poker/rules/card_evaluator.h"

namespace Poker {
namespace {

const SevenCardEvaluator& Seven() {
    return SevenCardEvaluator::Get();
}

// All 133,784,560 hands, by rank: high card, pair, two pairs, three of a kind, straight,
// flush, full house, four of a kind, straight flush and royal flush.
TEST(SevenCardEvaluator, EveryHandOfTheDeckCountedByRank) {
    const std::array<std::int64_t, 10> expected{23294460, 58627800, 31433400, 6461620, 6180020,
                                                4047644,  3473184,  224848,   37260,   4324};
    EXPECT_EQ(Seven().CountEveryHandByRank(), expected);
    EXPECT_EQ(std::accumulate(expected.begin(), expected.end(), std::int64_t{0}), 133784560);
    // Seven cards fall on thirteen values in C(19, 7) ways.
    EXPECT_EQ(Seven().countVectors(), 50388);
    EXPECT_LE(Seven().countVectors(), SevenCardEvaluator::slots());
}

std::array<std::uint8_t, 7> Codes(const Cards& cards) {
    std::array<std::uint8_t, 7> out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = CardCode(cards[i]);
    return out;
}

// The strength of seven different cards is that of their best five, as the showdown chose it
// before: by the value masks on many hands, by trying all 21 fives on fewer.
TEST(SevenCardEvaluator, StrengthIsThatOfTheBestFive) {
    std::mt19937 rng(41);
    std::array<std::uint8_t, 52> deck{};
    std::iota(deck.begin(), deck.end(), std::uint8_t{0});
    for (int trial = 0; trial < 300000; ++trial) {
        std::shuffle(deck.begin(), deck.end(), rng);
        ASSERT_EQ(Seven().Strength(deck.data()), MaskHandStrength(deck.data(), 7)) << trial;
        if (trial % 30 != 0) continue;
        Cards hand;
        for (int i = 0; i < 7; ++i)
            hand.emplace_back(static_cast<Commons::CardType>(deck[static_cast<std::size_t>(i)] & 3),
                              (deck[static_cast<std::size_t>(i)] >> 2) + 2);
        ASSERT_EQ(Seven().Strength(deck.data()),
                  CardEvaluator::StandardStrength(CardEvaluator::GetBestCardCombo(hand)));
    }
    for (const char* h : {"Ah Kh Qh Jh Th 2c 3d", "9s 8s 7s 6s 5s 9d 9c", "Ah 2h 3h 4h 5h Ad Ac",
                          "7s 7d 7h 7c Ks Kd Kh", "Ks Kd Kh 5s 5d 2c 2d", "As 2d 3h 4c 5s 5d 5c",
                          "2h 3h 4h 5h 7h 8h 9h"}) {
        const Cards hand = ParseCards(h);
        EXPECT_EQ(Seven().Strength(Codes(hand).data()),
                  CardEvaluator::StandardStrength(CardEvaluator::GetBestCardCombo(hand)))
            << h;
    }
}

// The estimate's evaluation number, on cards drawn with repeats as the estimate draws them.
TEST(SevenCardEvaluator, EvaluationIsTheQuickRulesOnCardsThatMayRepeat) {
    std::mt19937 rng(43);
    std::uniform_int_distribution<int> card(0, 51);
    std::array<std::uint8_t, 7> codes{};
    for (int trial = 0; trial < 300000; ++trial) {
        for (auto& c : codes) c = static_cast<std::uint8_t>(card(rng));
        ASSERT_EQ(Seven().Evaluation(codes.data()),
                  CardEvaluator::EvaluateSevenCodes(codes.data(), 7).evaluation)
            << trial;
    }
    // Repeats past what a deck holds: five aces, a suited four of a kind, a royal flush twice
    // over, seven of one card.
    for (const char* h : {"As Ad Ah Ac As Kd 2c", "As As As As Ks 2s 3d", "Th Jh Qh Kh Ah Ah Th",
                          "7c 7c 7c 7c 7c 7c 7c", "Th Jh Qh Kh Ah Kd Qd"}) {
        const auto c = Codes(ParseCards(h));
        EXPECT_EQ(Seven().Evaluation(c.data()),
                  CardEvaluator::EvaluateSevenCodes(c.data(), 7).evaluation)
            << h;
    }
}

}  // namespace
}  // namespace Poker
