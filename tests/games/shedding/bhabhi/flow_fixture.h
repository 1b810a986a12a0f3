// The Bhabhi table through the real scene on the manual clock, with the invariants checked as
// the game goes: every card played in turn, legal by the rules and held by its seat; before
// every hand the 52 cards all there once (in the hands or thrown away) with the pile, the
// remaining-cards panel and the previous-hands viewer agreeing; only seats out of cards
// ranked, and none of them asked to play; and a complete ranking at the end.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/log.h"
#include "games/shedding/bhabhi/ai.h"
#include "games/shedding/bhabhi/bhabhi_scene.h"
#include "games/shedding/bhabhi/card_stack_manager.h"
#include "games/shedding/bhabhi/game_manager.h"
#include "games/shedding/bhabhi/last_hand_manager.h"
#include "games/shedding/bhabhi/player.h"
#include "games/shedding/bhabhi/remaining_cards_panel_manager.h"
#include "games/shedding/bhabhi/rules/bhabhi_rules.h"
#include "games/shedding/bhabhi/scoreboard_manager.h"
#include "tests/support/whole_match.h"

namespace bhabhi_testing {

using namespace Bhabhi;

class FlowTest : public testing_support::WholeMatchTest {
protected:
    FlowTest() {
        registerGame = [](engine::SceneManager& scenes) { RegisterBhabhi(scenes); };
        ResetMatchCount();
        GameManager::onCardPlayed = [this](GameManager& g, int seat, const BhabhiCard& card) {
            CheckPlay(g, seat, card);
        };
        GameManager::onHandResolved = [this](GameManager& g, const PlayResolution& r) {
            CheckResolution(g, r);
        };
        GameManager::onHandStart = [this](GameManager& g) { CheckHandStart(g); };
        GameManager::onRoundEnd = [this](GameManager& g) { CheckRoundEnd(g); };
    }
    ~FlowTest() override {
        GameManager::onCardPlayed = nullptr;
        GameManager::onHandResolved = nullptr;
        GameManager::onHandStart = nullptr;
        GameManager::onRoundEnd = nullptr;
    }

    static GameManager* Game() { return GameManager::instance.get(); }
    static Player* Human() { return Game() ? dynamic_cast<Player*>(Game()->Seat(0)) : nullptr; }
    static ScoreboardManager* Board() { return ScoreboardManager::instance.get(); }
    static LastHandManager* Viewer() { return Game() ? Game()->lastHandManager.get() : nullptr; }
    static RemainingCardsPanelManager* Remaining() {
        return Game() ? Game()->remainingCardsPanelManager.get() : nullptr;
    }

    // It is that seat's turn, the seat holds the card and the rules allow it.
    void CheckPlay(GameManager& g, int seat, const BhabhiCard& card) {
        ++plays;
        const PlayerAndAI* s = g.Seat(seat);
        ASSERT_TRUE(s);
        const std::size_t k = g._playedCards.size();
        ASSERT_LT(k, g._handSequence.size());
        EXPECT_EQ(g._handSequence[k], seat) << "out of turn";
        EXPECT_TRUE(IsPlayable(s->distributedCards, g._playedCards, card))
            << "seat " << seat << " played " << card.ToString() << " on " << k << " cards";
        if (k == 0 && g._handCount == 1) {
            EXPECT_EQ(seat, g._currRoundAceOfSpadesHolder) << "the ace of spades leads first";
        }
    }

    void CheckResolution(GameManager& g, const PlayResolution& r) {
        if (r.outcome == PlayOutcome::Cut) {
            ++cuts;
            if (r.backToLeader) ++backToLeader;
            EXPECT_NE(g._playedCards.back().cardType(), g._playedCards.front().cardType());
            EXPECT_EQ(g._handWinnerIndex, r.seat);
        } else {
            ++fullHands;
            EXPECT_EQ(g._playedCards.size(), g._handSequence.size());
            for (const BhabhiCard& c : g._playedCards)
                EXPECT_TRUE(discarded.insert(c.ToString()).second)
                    << "thrown twice: " << c.ToString();
        }
    }

    // Every card once, the panels in step with the pile, ranked seats out of cards and out of
    // the hand.
    void CheckHandStart(GameManager& g) {
        ++hands;
        std::set<std::string> seen = discarded;
        std::size_t count = discarded.size();
        for (int s = 0; s < kSeatCount; ++s) {
            const PlayerAndAI* seat = g.Seat(s);
            ASSERT_TRUE(seat);
            EXPECT_EQ(seat->distributedCards.size(), seat->distributedCardTransList.size());
            Hand sorted = seat->distributedCards;
            SortHand(sorted);
            EXPECT_EQ(sorted, seat->distributedCards) << "seat " << s << " keeps its hand sorted";
            for (const BhabhiCard& c : seat->distributedCards) {
                EXPECT_TRUE(seen.insert(c.ToString()).second) << "twice: " << c.ToString();
                ++count;
            }
            const bool ranked = std::find(g._playersRanking.begin(), g._playersRanking.end(), s) !=
                                g._playersRanking.end();
            if (ranked) {
                EXPECT_TRUE(seat->distributedCards.empty()) << "seat " << s;
            }
            EXPECT_EQ(std::find(g._handSequence.begin(), g._handSequence.end(), s) !=
                          g._handSequence.end(),
                      !ranked);
        }
        EXPECT_EQ(count, 52u);
        EXPECT_EQ(seen.size(), 52u);
        EXPECT_EQ(g.cardStackManager->cardCount(), static_cast<int>(discarded.size()));
        EXPECT_EQ(Remaining()->_remainingCards.size(), 52u - discarded.size());
        EXPECT_EQ(Viewer()->pictureCount(), fullHands);
        EXPECT_GE(g._handSequence.size(), 2u);
    }

    void CheckRoundEnd(GameManager& g) {
        ++rounds;
        const std::vector<int>& r = g._playersRanking;
        ASSERT_EQ(r.size(), 4u);
        EXPECT_EQ(std::set<int>(r.begin(), r.end()).size(), 4u);
        EXPECT_TRUE(IsRoundOver(g.HeldCounts()));
        // Those still holding cards follow in order of how few they hold.
        const SeatCounts held = g.HeldCounts();
        for (std::size_t i = 1; i < r.size(); ++i) {
            const int before = held[static_cast<std::size_t>(r[i - 1])];
            if (before > 0) {
                EXPECT_LE(before, held[static_cast<std::size_t>(r[i])]);
            }
        }
    }

    // Starts the table with the human on autoplay and plays until the scoreboard shows.
    bool PlayGame(std::uint64_t seed, int stepCap = 400000) {
        if (!StartMatch(kSceneName, seed)) return false;
        return PlayUntil([] { return MatchCount() >= 1 && Board() && Board()->isShown(); },
                         stepCap);
    }

    // Opens the table without autoplay and runs until the condition holds.
    bool OpenUntil(std::uint64_t seed, const std::function<bool()>& until, int stepCap = 40000) {
        Commons::SetBeforeTableHook([seed](const std::string&) { engine::Random::Seed(seed); });
        if (!OpenScene(kSceneName)) return false;
        return PlayUntil(until, stepCap);
    }

    // Forgets what the checks counted, for a second game in the same test.
    void ForgetCounts() {
        discarded.clear();
        plays = hands = cuts = backToLeader = fullHands = rounds = 0;
    }

    std::set<std::string> discarded;
    int plays = 0, hands = 0, cuts = 0, backToLeader = 0, fullHands = 0, rounds = 0;
};

}  // namespace bhabhi_testing
