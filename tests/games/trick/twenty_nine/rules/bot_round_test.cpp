// Seeded rounds played bot against bot through the rules layer alone: every bid and card legal,
// and every round either redealt for a rule's reason or played out over 8 tricks for 28 points.
#include <gtest/gtest.h>

#include <map>

#include "tests/games/trick/twenty_nine/rules/bot_round_driver.h"

namespace TwentyNine {
namespace {

TEST(TwentyNineBotRound, SeededRoundsAreLegalAndComplete) {
    int played = 0, redealt = 0, corrected = 0, reveals = 0;
    std::map<std::string, int> reasons;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        SeededRandom random(seed);
        GameData data;
        data.currRoundCount = 0;
        data.dealerIndex = 3;
        std::array<BotRoundState, 4> bots;
        // A match's worth of rounds, so scores and the match-long memory move as in play.
        for (int round = 0; round < 12; ++round) {
            // Every third round the bid winner hides its seventh card's suit.
            const BotRound::Outcome out = BotRound::PlayRound(data, bots, random, round % 3 == 2);
            ASSERT_TRUE(out.faults.empty())
                << "seed " << seed << " round " << round << ": " << out.faults.front();
            corrected += out.corrected;
            reveals += out.reveals;
            if (out.redealt) {
                ++redealt;
                ++reasons[out.reason];
                EXPECT_LE(out.cardsPlayed, 32);
                continue;
            }
            ++played;
            EXPECT_EQ(out.tricks, 8) << "seed " << seed << " round " << round;
            EXPECT_EQ(out.points, 28) << "seed " << seed << " round " << round;
            EXPECT_EQ(out.cardsPlayed, 32);
        }
    }
    // Most deals are played out; bots never let all four seats pass.
    EXPECT_GT(played, redealt);
    EXPECT_EQ(reasons.count("everyone passed"), 0u);
    EXPECT_GT(reveals, 0);
    std::string summary;
    for (const auto& [reason, count] : reasons)
        summary += reason + ": " + std::to_string(count) + "; ";
    RecordProperty("redeals", summary);
    RecordProperty("corrected", corrected);
}

}  // namespace
}  // namespace TwentyNine
