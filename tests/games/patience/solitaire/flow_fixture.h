// The Solitaire table through the real scene on the manual clock, with the invariants checked
// as the game goes: every move legal by the rules on the board it was made on, the 52 cards each
// in one place after it, every undo giving back exactly the board from before its move, a score
// that adds up after each, and hints that cost what they should. PlayChecked also checks the
// clock at every step: it gains one second a second, 5 per undo and 10 per paid hint.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/random.h"
#include "games/patience/solitaire/board_manager.h"
#include "games/patience/solitaire/game_manager.h"
#include "games/patience/solitaire/hint_manager.h"
#include "games/patience/solitaire/input_handler.h"
#include "games/patience/solitaire/solitaire_scene.h"
#include "tests/support/whole_match.h"

namespace solitaire_testing {

using namespace Solitaire;

class FlowTest : public testing_support::WholeMatchTest {
protected:
    FlowTest() {
        registerGame = [](engine::SceneManager& scenes) { RegisterSolitaire(scenes); };
        GameManager::ResetMatchCount();
        BoardManager::onMove = [this](BoardManager& b, const Move& m, const Board& before) {
            ++moves;
            EXPECT_TRUE(IsLegal(before, m)) << ToString(m);
            EXPECT_TRUE(EveryCardOnce(b.board())) << ToString(m);
            EXPECT_EQ(b.board().score, ScoreOf(b.board())) << ToString(m);
            boardsBefore.push_back(before);
        };
        BoardManager::onUndo = [this](BoardManager& b, const MoveData&, const Board&) {
            ++undos;
            ASSERT_FALSE(boardsBefore.empty());
            EXPECT_EQ(b.board(), boardsBefore.back()) << "undo restores the board exactly";
            EXPECT_EQ(b.board().score, ScoreOf(b.board()));
            boardsBefore.pop_back();
        };
        // A paid hint costs one (after a refill to 3 when none was left), a free one nothing.
        HintManager::onHint = [this](HintManager&, bool charged) {
            (charged ? paidHints : freeHints)++;
            const int had = hintsSeen <= 0 ? HintManager::HintCountPerAd : hintsSeen;
            EXPECT_EQ(HintManager::RemainingHints(), charged ? had - 1 : had)
                << (charged ? "a paid hint" : "a free hint");
            hintsSeen = HintManager::RemainingHints();
        };
    }
    ~FlowTest() override {
        BoardManager::onMove = nullptr;
        BoardManager::onUndo = nullptr;
        HintManager::onHint = nullptr;
    }

    // Every card home counts 10 and every card that left the stock 5; an undo takes both back.
    static int ScoreOf(const Board& b) {
        int home = 0;
        for (const auto& f : b.foundations) home += static_cast<int>(f.size());
        return home * kFoundationPoints +
               (kStockAfterDeal - static_cast<int>(b.stock.size())) * kWastePoints;
    }

    static BoardManager* Board_() { return BoardManager::Instance.get(); }
    static GameManager* Game() { return GameManager::Instance.get(); }
    static HintManager* Hints() {
        BoardManager* b = Board_();
        return b ? b->mHintManager.get() : nullptr;
    }
    static InputHandler* Input() { return InputHandler::instance.get(); }
    static bool Dealt() { return Game() && Game()->mIsGameInitiated; }

    // Opens the table with the root seeded; a new player unless the test set the store.
    bool Open(std::uint64_t seed, bool autoplay) {
        boardsBefore.clear();
        hintsSeen = HintManager::RemainingHints();
        Commons::AutoplaySeat::SetOn(autoplay);
        Commons::SetBeforeTableHook([seed](const std::string&) { engine::Random::Seed(seed); });
        return OpenScene(kSceneName);
    }
    bool OpenDealt(std::uint64_t seed, bool autoplay = false) {
        return Open(seed, autoplay) && PlayUntil([] { return Dealt(); }, 20000);
    }
    // Runs the table for a while of game time.
    void Wait(double seconds) { rt->AdvanceBy(seconds); }

    // Plays until done(), checking the clock at every step.
    bool PlayChecked(const std::function<bool()>& done, int stepCap) {
        return PlayUntil(done, stepCap, [this] { CheckClock(); });
    }
    void CheckClock() {
        const BoardManager* b = Board_();
        const GameManager* g = Game();
        if (!b || !g) return;
        const Clock now{b->dealNumber(), g->playSeconds(), undos, paidHints};
        if (now.deal == clock.deal) {
            const int penalties = 5 * (now.undos - clock.undos) + 10 * (now.paid - clock.paid);
            const int ticked = now.seconds - clock.seconds - penalties;
            EXPECT_TRUE(ticked == 0 || ticked == 1)
                << "the clock moved by " << now.seconds - clock.seconds << " with " << penalties
                << " s of penalties";
        }
        clock = now;
    }

    int moves = 0;
    int undos = 0;
    int paidHints = 0;
    int freeHints = 0;
    int hintsSeen = HintManager::HintCountPerAd;  // the stored count after the last hint
    std::vector<Board> boardsBefore;

private:
    struct Clock {
        int deal = -1;
        int seconds = 0;
        int undos = 0;
        int paid = 0;
    };
    Clock clock;
};

}  // namespace solitaire_testing
