// 2-3-5 through the real scene on the manual clock: the table's components at hand, and the
// invariants checked at every card, every deal, every trading phase and every round's end.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string>

#include "engine/log.h"
#include "games/trick/two_three_five/card_trading_manager.h"
#include "games/trick/two_three_five/deck_manager.h"
#include "games/trick/two_three_five/game_manager.h"
#include "games/trick/two_three_five/hand_manager.h"
#include "games/trick/two_three_five/player.h"
#include "games/trick/two_three_five/player_and_ai.h"
#include "games/trick/two_three_five/rules/two_three_five_rules.h"
#include "games/trick/two_three_five/score_card_manager.h"
#include "games/trick/two_three_five/two_three_five_scene.h"
#include "tests/support/whole_match.h"

namespace two_three_five_testing {

using namespace TwoThreeFive;

// Drives the real table scene and checks it from inside. The constructor hangs lambdas on static
// hooks of the hand, game and trading managers, and these run while the inherited driver steps the
// clock. They fill shared counters and the list of trades, which the checks compare with the
// managers' own state and with the pure rules functions. A test opens the table through
// StartMatch, PlayMatch or OpenUntil and may then read the counters. The hooks hold a pointer to
// the fixture, so they must not outlive it.
class FlowTest : public testing_support::WholeMatchTest {
protected:
    FlowTest() {
        registerGame = [](engine::SceneManager& scenes) { RegisterTwoThreeFive(scenes); };
        ResetMatchCount();
        HandManager::onCardPlayed = [this](HandManager& h, int seat, const CardPair& card) {
            CheckCardPlayed(h, seat, card);
        };
        HandManager::onTrickEnd = [this](HandManager&, int) { ++tricks; };
        // The hands are checked before the deal is counted. A deal that breaks off and is dealt
        // again counts once, when it completes.
        GameManager::onDealt = [this](GameManager& g) {
            CheckHands(g, "deal");
            ++deals;
        };
        GameManager::onTradesDone = [this](GameManager& g) { CheckTrades(g); };
        GameManager::onRoundScored = [this](GameManager& g, const SeatCounts& row) {
            CheckRound(g, row);
        };
        CardTradingManager::onTradeStart = [this](CardTradingManager&, const TradeRecord& r) {
            trades.push_back(r);
        };
    }
    ~FlowTest() override {
        HandManager::onCardPlayed = nullptr;
        HandManager::onTrickEnd = nullptr;
        GameManager::onDealt = nullptr;
        GameManager::onTradesDone = nullptr;
        GameManager::onRoundScored = nullptr;
        // The constructor does not set this one. A test may, with a lambda that refers to its own
        // locals, so it is cleared here with the rest.
        GameManager::beforeSecondStageShare = nullptr;
        CardTradingManager::onTradeStart = nullptr;
    }

    static GameManager* Game() { return GameManager::instance.get(); }
    // Null until the table exists, so conditions polled while the scene opens can call it.
    static Player* Human() { return Game() ? dynamic_cast<Player*>(Game()->Seat(0)) : nullptr; }
    static ScoreCardManager* ScoreCard() { return Game() ? Game()->mScoreCardManager : nullptr; }

    // Every one of the 30 cards once among the hands, the trick and the tricks already taken.
    void ExpectCardsAccountedFor(GameManager& g, int inTrick, const char* when) {
        // Cards are told apart by address, so one card object held by two seats fails even when
        // the totals add up.
        std::set<const TwoThreeFive::Card*> seen;
        int held = 0;
        for (int s = 0; s < kSeatCount; ++s) {
            for (const CardPair& p : g.Seat(s)->mPlayingCards) {
                ASSERT_TRUE(p.card && p.view) << when;
                EXPECT_TRUE(seen.insert(p.card.get()).second)
                    << when << ": twice " << CardName(*p.card);
                ++held;
            }
        }
        // Taken tricks count as three cards each and are not looked at one by one. After four
        // tricks, with one card lying in the fifth, the hands must hold 30 - 12 - 1 = 17.
        const int taken = 3 * g.mHandManager->trickCompleteCount();
        EXPECT_EQ(held + inTrick + taken, kDeckSize) << when;
        EXPECT_EQ(g.mDeckManager->_usingCardTransToScripts.size(),
                  static_cast<std::size_t>(kDeckSize));
    }

    // Serves after the trades as well as after the deal, since each take is matched by a give and
    // every hand must be back at its full size.
    void CheckHands(GameManager& g, const char* when) {
        for (int s = 0; s < kSeatCount; ++s) {
            EXPECT_EQ(g.Seat(s)->mPlayingCards.size(), static_cast<std::size_t>(kCardsPerSeat))
                << when << " seat " << s;
        }
        std::set<const TwoThreeFive::Card*> seen;
        for (int s = 0; s < kSeatCount; ++s)
            for (const CardPair& p : g.Seat(s)->mPlayingCards) seen.insert(p.card.get());
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(kDeckSize)) << when;
        // The pile the deal draws from must be used up, while the list of all the round's cards
        // stays at full size.
        EXPECT_TRUE(g.mDeckManager->_currRoundUsingCardTransToScripts.empty()) << when;
    }

    void CheckCardPlayed(HandManager& h, int seat, const CardPair& card) {
        ++cardsPlayed;
        if (seat != 0) ++botCardsPlayed;
        GameManager& g = *Game();
        PlayerAndAI* s = g.Seat(seat);
        ASSERT_TRUE(s);
        // The hook runs while the card is still in the hand and not yet in the trick. Legality is
        // therefore judged on the hand the seat chose from, and the position found here is what
        // LegalPlays returns.
        const int at = IndexOfCard(s->mPlayingCards, card.card.get());
        ASSERT_GE(at, 0) << "seat " << seat << " played a card it does not hold";
        const std::vector<int> legal =
            LegalPlays(CardsOf(s->mPlayingCards), h.CurrTrickHand(), g._trumpCardType);
        EXPECT_NE(std::find(legal.begin(), legal.end(), at), legal.end())
            << "seat " << seat << " played " << CardName(*card.card);
        const auto inTrick = static_cast<int>(h.mCurrTrickCards.size());
        // The number of cards already lying gives the place in the playing order: in the order 2,
        // 0, 1 with one card down, seat 0 must be playing.
        EXPECT_EQ(h.trickPlayerSequence()[static_cast<std::size_t>(inTrick)], seat);
        ExpectCardsAccountedFor(g, inTrick, "a card played");
    }

    void CheckTrades(GameManager& g) {
        CheckHands(g, "trades");
        const std::vector<TradeRecord> expected = TradeRecords(g.tradeWon(), g.tradeTarget());
        // The list grows over the whole match, so only the part added since the last trading phase
        // is compared. Order counts too: 7, 2, 1 tricks won against targets 5, 3, 2 must give seat
        // 0 taking one from seat 1, then one from seat 2.
        const std::vector<TradeRecord> made(trades.begin() + tradesBefore, trades.end());
        EXPECT_EQ(made, expected);
        tradesBefore = trades.size();
        // In the first round no round has been scored yet, so there is no last row to read.
        if (g.mRoundCount > 0) {
            // The trades settle the round just scored.
            EXPECT_EQ(g.tradeWon(), g._roundIPlayerJScoreCount.back());
            EXPECT_EQ(std::accumulate(g.tradeTarget().begin(), g.tradeTarget().end(), 0), 10);
        }
    }

    void CheckRound(GameManager& g, const SeatCounts& row) {
        ++rounds;
        EXPECT_EQ(std::accumulate(row.begin(), row.end(), 0), kMaxTrickCount);
        EXPECT_EQ(g.mHandManager->trickCompleteCount(), kMaxTrickCount);
        // This count is never reset, unlike the hand manager's, which starts again each round:
        // after round 3 it must stand at three rounds' worth of tricks.
        EXPECT_EQ(tricks, kMaxTrickCount * rounds);
        for (int s = 0; s < kSeatCount; ++s) EXPECT_TRUE(g.Seat(s)->mPlayingCards.empty());
    }

    bool PlayMatch(std::uint64_t seed, int stepCap = 400000) {
        if (!StartMatch(kSceneName, seed)) return false;
        // The constructor reset the match count, so the first match to finish ends the run.
        return PlayUntil([] { return MatchCount() >= 1; }, stepCap);
    }

    // Opens the table without autoplay and runs until done holds.
    bool OpenUntil(std::uint64_t seed, const std::function<bool()>& done) {
        // Seeding just before the table opens makes its first deal repeatable.
        Commons::SetBeforeTableHook([seed](const std::string&) { engine::Random::Seed(seed); });
        if (!OpenScene(kSceneName)) return false;
        return PlayUntil(done, 40000);
    }

    int tricks = 0, rounds = 0, deals = 0, cardsPlayed = 0, botCardsPlayed = 0;
    std::vector<TradeRecord> trades;
    // Index of the first trade that no trading phase has checked yet.
    std::size_t tradesBefore = 0;
};

}  // namespace two_three_five_testing
