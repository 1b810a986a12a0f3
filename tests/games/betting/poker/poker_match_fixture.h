// The Poker scene as the app opens it, on the manual clock with the human seat on autoplay,
// and the checks every step of a match must pass: chips conserved exactly, every card accounted
// for once, no stack below zero, every turn answered once.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <set>

#include "engine/log.h"
#include "games/betting/poker/card_strength.h"
#include "games/betting/poker/community_cards_manager.h"
#include "games/betting/poker/deck_manager.h"
#include "games/betting/poker/game_chip_manager.h"
#include "games/betting/poker/game_loop.h"
#include "games/betting/poker/game_manager.h"
#include "games/betting/poker/player_and_ai.h"
#include "games/betting/poker/poker_scene.h"
#include "platform/worker_pool.h"
#include "tests/support/whole_match.h"

namespace poker_testing {
using namespace Poker;

// Holds each estimate for a number of steps before running it, so results arrive while seats
// wait on their timers.
class HeldExecutor final : public platform::Executor {
public:
    // A hold of 3 runs a task in the third Step after it was posted; Post itself runs nothing.
    explicit HeldExecutor(int holdSteps) : _hold(holdSteps) {}
    bool Post(std::function<void()> task) override {
        _tasks.push_back({_hold, std::move(task)});
        return true;
    }
    // Every task starts with the same hold, so those posted earlier come due no later than those
    // behind them, and looking at the front of the queue is enough.
    void Step() {
        for (auto& t : _tasks) --t.wait;
        while (!_tasks.empty() && _tasks.front().wait <= 0) {
            // The task is moved out and popped before it runs, because it may post another one and
            // change the queue under a reference to its front.
            auto task = std::move(_tasks.front().task);
            _tasks.pop_front();
            task();
        }
    }

private:
    struct Held {
        int wait;
        std::function<void()> task;
    };
    int _hold;
    std::deque<Held> _tasks;
};

class PokerMatch : public testing_support::WholeMatchTest {
protected:
    PokerMatch() {
        registerGame = [](engine::SceneManager& scenes) { RegisterPoker(scenes); };
    }
    // The executor is set for the whole class, so one installed by a test must not stay behind for
    // the next.
    ~PokerMatch() override { CardStrength::SetExecutor(nullptr); }

    static GameManager* Game() { return GameManager::Instance.get(); }

    // Does nothing until the scene has its manager and seats; checks counts the steps that got
    // past that point. A failed ASSERT leaves only this function, not the test that is stepping.
    void CheckInvariants() {
        GameManager* g = Game();
        if (!g || g->mAllPlayerScripts.empty()) return;
        ++checks;
        const long long expected =
            5LL * PlayerChipManager::PlayerMaxChipAmount + g->RefilledChips();
        ASSERT_EQ(g->TotalChips(), expected) << "chips conserved at step " << steps;
        for (const PlayerAndAI* p : g->mAllPlayerScripts) ASSERT_GE(p->Chips(), 0);

        std::vector<PokerCard> all = g->mDeckManager->deckCards();
        const auto& board = g->mCommunityCardsManager->CommunityCards;
        all.insert(all.end(), board.begin(), board.end());
        // Until a seat holds its own cards, the deck manager is asked for the ones meant for it,
        // so cards still being dealt are counted too.
        for (const PlayerAndAI* p : g->mAllPlayerScripts) {
            const Cards held = p->DistributedCards.empty()
                                   ? g->mDeckManager->GetPlayerICards(p->mPlayerIndex)
                                   : p->DistributedCards;
            all.insert(all.end(), held.begin(), held.end());
        }
        ASSERT_EQ(all.size(), 52u) << "step " << steps;
        // The size alone would pass with one card lost and another doubled; the set of codes
        // catches that.
        std::set<int> codes;
        for (const PokerCard& c : all) codes.insert(CardCode(c));
        ASSERT_EQ(codes.size(), 52u) << "every card once, step " << steps;

        // At most one turn waits for an answer; a negative difference would mean a turn answered
        // twice.
        const int open = g->mGameLoop->turnsGiven() - g->mGameLoop->turnsAnswered();
        ASSERT_TRUE(open == 0 || open == 1) << "turns given " << g->mGameLoop->turnsGiven();
        if (g->matchesEnded() != ended) {
            ended = g->matchesEnded();
            EXPECT_EQ(g->mGameChipManager->GetTotalChipAmount(), 0) << "every pot paid out";
        }
    }

    // The step cap grows with the matches: three of them get 180,000 steps by default. The extra
    // action runs before the checks, so whatever it changes is checked within the same step.
    bool PlayMatches(std::uint64_t seed, int matches, int stepCap = 60000,
                     const std::function<void()>& extra = {}) {
        if (!StartMatch(kSceneName, seed)) return false;
        return PlayUntil([&] { return Game() && Game()->matchesEnded() >= matches; },
                         stepCap * matches,
                         [&] {
                             if (extra) extra();
                             CheckInvariants();
                         });
    }

    int checks = 0;
    int ended = 0;
};

}  // namespace poker_testing
