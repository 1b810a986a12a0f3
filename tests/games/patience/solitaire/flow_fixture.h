// The Solitaire table through the real scene on the manual clock, with the invariants checked
// as the game goes: every move legal by the rules on the board it was made on, the 52 cards each
// in one place after it, and every undo giving back exactly the board from before its move.
#pragma once

#include <gtest/gtest.h>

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
            boardsBefore.push_back(before);
        };
        BoardManager::onUndo = [this](BoardManager& b, const MoveData&, const Board&) {
            ++undos;
            ASSERT_FALSE(boardsBefore.empty());
            EXPECT_EQ(b.board(), boardsBefore.back()) << "undo restores the board exactly";
            boardsBefore.pop_back();
        };
    }
    ~FlowTest() override {
        BoardManager::onMove = nullptr;
        BoardManager::onUndo = nullptr;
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
        Commons::AutoplaySeat::SetOn(autoplay);
        Commons::SetBeforeTableHook([seed](const std::string&) { engine::Random::Seed(seed); });
        return OpenScene(kSceneName);
    }
    bool OpenDealt(std::uint64_t seed, bool autoplay = false) {
        return Open(seed, autoplay) && PlayUntil([] { return Dealt(); }, 20000);
    }
    // Runs the table for a while of game time.
    void Wait(double seconds) { rt->AdvanceBy(seconds); }

    int moves = 0;
    int undos = 0;
    std::vector<Board> boardsBefore;
};

}  // namespace solitaire_testing
