// Seeded rounds through the table scene with the human seat on autoplay (it splits aces and
// eights, doubles on 10 and 11 and hits below 17).
#include "tests/games/betting/blackjack/flow_fixture.h"

#include "shell/services/ad_manager.h"
#include "shell/services/autoplay.h"

namespace blackjack_testing {
namespace {

class WholeRounds : public FlowTest, public testing::WithParamInterface<int> {};

TEST_P(WholeRounds, EachRoundSettlesPaysAndLogsItsResult) {
    // The choices the seat explored by the time of each settlement: the policy holds for the
    // hands played by the bot alone.
    std::vector<int> explored;
    GameManager::onHandSettled = [this, &explored](const HandSettlement& s) {
        settled.push_back(s);
        const Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get();
        explored.push_back(seat ? seat->explored() : 0);
    };
    ASSERT_TRUE(Open(static_cast<std::uint64_t>(GetParam()), true));
    ASSERT_TRUE(WaitRounds(12));
    const std::vector<std::string> results = MatchResults();
    ASSERT_EQ(results.size(), 12u);
    EXPECT_NE(results[0].find("game=Blackjack match=1 winner="), std::string::npos);
    EXPECT_NE(results[11].find("match=12 "), std::string::npos);
    ASSERT_GE(settled.size(), 12u);
    for (std::size_t i = 0; i < settled.size(); ++i) {
        const HandSettlement& s = settled[i];
        const bool byTheBot = explored[i] == (i == 0 ? 0 : explored[i - 1]);
        const int p = GameData::GetCardsPoints(s.playerCards);
        const int d = GameData::GetCardsPoints(s.dealerCards);
        // The autoplay policy: hit below 17, but a doubled hand takes exactly one card.
        const bool doubled = s.playerCards.size() == 3 &&
                             GameData::GetCardsPoints({s.playerCards[0], s.playerCards[1]}) >= 10 &&
                             GameData::GetCardsPoints({s.playerCards[0], s.playerCards[1]}) <= 11;
        if (!doubled && byTheBot) {
            EXPECT_GE(p, 17);
        }
        if (p > 21) {
            EXPECT_EQ(s.amount, 0);
        }
        if (p <= 21 && (d > 21 || p > d)) {
            EXPECT_GE(s.amount, 2 * s.bet);
        }
        if (p <= 21 && d <= 21 && p == d) {
            EXPECT_EQ(s.amount, s.bet);
        }
        // The dealer stands on 17 or more, and draws to it unless the player busted or holds
        // a natural.
        if (p <= 21 && !GameData::IsBlackjack(s.playerCards)) {
            EXPECT_GE(d, 17);
        }
    }
    // The first interstitial is asked for after the 4th round's restart (the later ones wait
    // out the adverts' spacing).
    const std::vector<std::string> lines = LogTexts();
    auto first = [&lines](const std::string& part) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find(part) != std::string::npos) return static_cast<int>(i);
        }
        return -1;
    };
    const int advert = first("Show Interstitial Ad");
    EXPECT_GT(advert, first("match=4 "));
    EXPECT_LT(advert, first("match=5 "));
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeRounds, testing::Values(1, 2, 3));

TEST_F(FlowTest, SameSeedSameLog) {
    ExpectSameSeedSameLog([this] {
        ResetAutoplayRoundCount();
        startBalance.reset();
        return Open(7, true) && WaitRounds(4);
    });
}

}  // namespace
}  // namespace blackjack_testing

namespace blackjack_testing {
namespace {

// Seat 0 doubles and splits whenever offered and bets big, so that splits, doubles and refills
// come often; the invariants hold at every step.
TEST_F(FlowTest, RoundsWithDoublesSplitsAndRefillsKeepEveryChipAndCard) {
    // The test's choices alone: it takes the advert service away, which an advert explored
    // on the way would need.
    Commons::AutoplaySeat::SetExploring(0);
    PlaySeat0([] {
        Player* seat = Player::Instance.get();
        if (!seat) return;
        if (seat->IsRefillPanelOpen()) {
            // No rewarded advert: the refill comes at once.
            Commons::AdManager::Instance = nullptr;
            seat->OnWatchAdForCoinsButtonClick(true);
            return;
        }
        ChipBetManager* bet = Game()->mChipBetManager.get();
        if (bet->IsTakingInput()) {
            if (bet->TotalBet() == 0) bet->OnChipBetButtonClick(4);
            bet->OnDealButtonClick();
            return;
        }
        PlayerUIManager* bar = seat->mPlayerUIManager.get();
        if (!bar->IsTakingInput()) return;
        const TurnOptions& o = bar->Offered();
        if (o.split) {
            bar->OnTurnButtonClick(static_cast<int>(PlayerTurn::SPLIT));
        } else if (o.doubleDown) {
            bar->OnTurnButtonClick(static_cast<int>(PlayerTurn::DOUBLE));
        } else {
            seat->PlayForHuman();
        }
    });
    ASSERT_TRUE(Open(11, true));
    ASSERT_TRUE(WaitRounds(40));
    int splits = 0, doubles = 0;
    for (std::size_t i = 0; i < settled.size(); ++i) {
        if (settled[i].bet > 1000) ++doubles;
        if (i > 0 && settled[i].dealerCards == settled[i - 1].dealerCards) ++splits;
    }
    EXPECT_GT(splits, 0);
    EXPECT_GT(doubles, 0);
    EXPECT_GT(Chips_()->RefilledChips(), 0);
    EXPECT_EQ(static_cast<int>(MatchResults().size()), 40);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

}  // namespace
}  // namespace blackjack_testing

namespace blackjack_testing {
namespace {

// A Deal button that cannot be pressed: each deal autoplay makes logs the error line, is made
// by the handler instead, and the rounds play on.
TEST_F(FlowTest, ADealButtonThatCannotBePressedLogsTheErrorAndTheRoundsPlayOn) {
    ASSERT_TRUE(Open(5, true));
    ASSERT_TRUE(Until(
        [] {
            if (Player* seat = Seat()) {
                if (engine::Button* deal = seat->mDealButton.get()) deal->interactable = false;
            }
            return Game() && Game()->RoundsPlayed() >= 2;
        },
        400000));
    const int failures = Commons::AutoplaySeat::Instance->failures();
    EXPECT_GE(failures, 2);
    EXPECT_EQ(engine::Log::ErrorCount(), failures);
    EXPECT_TRUE(engine::Log::Contains("DealButton is not interactable"));
    EXPECT_TRUE(engine::Log::Contains("autoplay: Blackjack: bet: "));
}

}  // namespace
}  // namespace blackjack_testing

namespace blackjack_testing {
namespace {

// A long session stays as light as the first round: as the eleventh round is bet, no more scene
// objects and tweens are alive than as the second was.
TEST_F(FlowTest, TenRoundsLeaveNoMoreObjectsOrTweensThanOne) {
    ASSERT_TRUE(Open(6, true));
    testing_support::LiveCounts afterOne, afterTen;
    // Sampled when a bet is asked for, the same moment of every round.
    ASSERT_TRUE(LiveAt(
        []() -> std::optional<int> {
            if (!Game() || !Bet() || !Bet()->IsTakingInput()) return std::nullopt;
            return Game()->RoundsPlayed();
        },
        1, 10, 400000, afterOne, afterTen));
    EXPECT_EQ(afterTen, afterOne);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

}  // namespace
}  // namespace blackjack_testing
