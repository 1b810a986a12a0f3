// The Call Break table through the real scene on the manual clock, opened by either lobby tile,
// with the invariants checked as the match goes: every card played legal by the rules, the 52
// cards all there after every trick, thirteen tricks a round and the scores as the rules give
// them.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/log.h"
#include "games/trick/call_break/ai.h"
#include "games/trick/call_break/call_break_scene.h"
#include "games/trick/call_break/card_view.h"
#include "games/trick/call_break/game_manager.h"
#include "games/trick/call_break/player.h"
#include "games/trick/call_break/player_bid_manager.h"
#include "games/trick/call_break/rules/call_break_rules.h"
#include "games/trick/call_break/scoreboard_manager.h"
#include "tests/support/whole_match.h"

namespace call_break_testing {

using namespace CallBreak;

class FlowTest : public testing_support::WholeMatchTest {
protected:
    FlowTest() {
        registerGame = [](engine::SceneManager& scenes) { RegisterCallBreak(scenes); };
        ResetMatchCount();
        GameManager::onCardPlayed = [this](GameManager& g, int seat, const CallBreakCard& card) {
            CheckPlay(g, seat, card);
        };
        GameManager::onTrickEnd = [this](GameManager& g) { CheckTrick(g); };
        GameManager::onRoundEnd = [this](GameManager& g, const SeatTenths& scores) {
            CheckRound(g, scores);
        };
    }
    ~FlowTest() override {
        GameManager::onCardPlayed = nullptr;
        GameManager::onTrickEnd = nullptr;
        GameManager::onRoundEnd = nullptr;
    }

    static GameManager* Game() { return GameManager::instance.get(); }
    static Player* Human() { return Game() ? dynamic_cast<Player*>(Game()->Seat(0)) : nullptr; }
    static ScoreboardManager* Board() {
        return Game() ? Game()->mScoreboardManager.get() : nullptr;
    }
    static PlayerBidManager* BidPanel() {
        engine::SceneObject* o = engine::SceneObject::FindByName("BidPanel");
        return o ? o->GetComponent<PlayerBidManager>() : nullptr;
    }

    // The seat holds the card and the rules allow it on the trick so far.
    void CheckPlay(GameManager& g, int seat, const CallBreakCard& card) {
        ++plays;
        const PlayerAndAI* s = g.Seat(seat);
        ASSERT_TRUE(s);
        EXPECT_TRUE(
            IsPlayable(s->distributedCards, g._playedCards, g.mode(), card, g.playerCardsCount))
            << "seat " << seat << " played " << card.ToString() << " on " << g._playedCards.size()
            << " cards";
        ++playsBySeat[static_cast<std::size_t>(seat)];
        if (seat != 0 && g._playedCards.empty()) ++botLeads;
    }

    // Every card once: in the hands or among the round's finished tricks; the hands even.
    void CheckTrick(GameManager& g) {
        ++tricks;
        ++tricksThisRound;
        std::set<std::string> seen;
        std::size_t count = 0;
        auto add = [&](const Hand& cards) {
            for (const CallBreakCard& c : cards) {
                EXPECT_TRUE(seen.insert(c.ToString()).second) << "twice: " << c.ToString();
                ++count;
            }
        };
        for (int s = 0; s < kSeatCount; ++s) {
            const PlayerAndAI* seat = g.Seat(s);
            EXPECT_EQ(seat->distributedCards.size(),
                      static_cast<std::size_t>(kCardsPerSeat - tricksThisRound))
                << "seat " << s;
            EXPECT_EQ(seat->distributedCards.size(), seat->distributedCardTransList.size());
            add(seat->distributedCards);
        }
        add(g.mPrevRoundDeck);
        EXPECT_EQ(count, 52u);
        EXPECT_EQ(seen.size(), 52u);
        // The trick lies face up in the middle, the bots' cards turned over in their flight.
        for (const auto& view : g._playedCardsTransList) {
            ASSERT_TRUE(view);
            EXPECT_TRUE(view->gameObject().activeInHierarchy());
            EXPECT_FALSE(IsFaceDown(view->gameObject(), g.cardBuilder.get()))
                << view->gameObject().name;
        }
    }

    void CheckRound(GameManager& g, const SeatTenths& scores) {
        ++rounds;
        if (g._roundCount == 1) totals = startTotals;  // a new match
        EXPECT_EQ(tricksThisRound, kCardsPerSeat) << "round " << g._roundCount;
        tricksThisRound = 0;
        const SeatCounts bids = g.Bids();
        const SeatCounts won = g.TricksWon();
        int tricksWon = 0;
        for (int t : won) tricksWon += t;
        humanTricks += won[0];
        EXPECT_EQ(tricksWon, kCardsPerSeat);
        for (int s = 0; s < kSeatCount; ++s) {
            const auto at = static_cast<std::size_t>(s);
            if (HasBids(g.mode(), g._roundCount)) {
                if (won[at] < bids[at]) ++missedBids;
                EXPECT_GE(bids[at], kMinBid);
                EXPECT_LE(bids[at], kMaxBid);
            } else {
                EXPECT_EQ(bids[at], kNoBid);
            }
            EXPECT_EQ(scores[at], GetRoundScore(g.mode(), g._roundCount, bids[at], won[at]));
            totals[at] += scores[at];
            EXPECT_EQ(g._playerPointsSum[at], totals[at]);
        }
    }

    // Starts the table as the named tile opens it, the human on autoplay, and plays the match.
    bool PlayMatch(const std::string& tile, std::uint64_t seed, int stepCap = 400000) {
        gameName = tile;
        if (!StartMatch(kSceneName, seed)) return false;
        return PlayUntil([] { return MatchCount() >= 1; }, stepCap);
    }

    // Opens the table without autoplay and runs until the human is asked for something.
    bool OpenUntil(const std::string& tile, std::uint64_t seed, const std::function<bool()>& until,
                   int stepCap = 40000) {
        gameName = tile;
        Commons::SetBeforeTableHook([seed](const std::string&) { engine::Random::Seed(seed); });
        if (!OpenScene(kSceneName)) return false;
        return PlayUntil(until, stepCap);
    }

    // Starts the table's totals (before its first round ends) where a test wants them.
    void PresetTotals(GameManager& g, const SeatTenths& sums) {
        g._playerPointsSum = sums;
        startTotals = sums;
    }

    int plays = 0, tricks = 0, tricksThisRound = 0, rounds = 0, humanTricks = 0, botLeads = 0,
        missedBids = 0;
    SeatTenths startTotals{};
    std::array<int, kSeatCount> playsBySeat{};
    SeatTenths totals{};
};

}  // namespace call_break_testing
