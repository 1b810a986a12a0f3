// Whole Teen Patti matches through the real scene on the manual clock, the human on autoplay,
// with the table's record checked after every step.
#pragma once

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/prefs.h"
#include "games/betting/teen_patti/client_chip_manager.h"
#include "games/betting/teen_patti/client_ui_manager.h"
#include "games/betting/teen_patti/deck_manager.h"
#include "games/betting/teen_patti/game_chip_manager.h"
#include "games/betting/teen_patti/game_loop.h"
#include "games/betting/teen_patti/game_manager.h"
#include "games/betting/teen_patti/table_tweens.h"
#include "games/betting/teen_patti/teen_patti_scene.h"
#include "tests/support/whole_match.h"

namespace teen_patti_testing {

using namespace TeenPatti;

class FlowTest : public testing_support::WholeMatchTest {
protected:
    FlowTest() {
        registerGame = [](engine::SceneManager& scenes) { RegisterTeenPatti(scenes); };
    }

    static GameManager* Game() { return GameManager::mInstance.get(); }

    // The scores of a result line, which add up to zero: chips only move between seats.
    static std::vector<double> Scores(const std::string& line) {
        std::vector<double> out;
        const std::size_t at = line.find("scores=");
        if (at == std::string::npos) return out;
        std::stringstream in(line.substr(at + 7));
        std::string part;
        while (std::getline(in, part, ',')) out.push_back(std::stod(part));
        return out;
    }

    // After every step: 52 cards once each, three distinct cards per dealt seat, the pot equal
    // to what the seats paid, the stake within its bounds, the balance stored and never below 0.
    void CheckTable() {
        GameManager* g = Game();
        if (!g) return;
        ++checks;
        const Hand& cards = g->mDeckManager->cards();
        ASSERT_EQ(cards.size(), 52u);
        std::set<int> all;
        for (const CardPtr& c : cards)
            all.insert(static_cast<int>(c->cardType()) * 16 + c->value());
        ASSERT_EQ(all.size(), 52u);
        ASSERT_EQ(g->mDeckManager->cardTransforms().size(), 52u);
        const GameChipManager& chips = *g->mGameChipManager;
        // The stake is set when the first match starts (a refill may come first).
        if (g->matchCount() > 0) {
            EXPECT_GE(chips.stake(), chips.boot());
            EXPECT_LE(chips.stake(), chips.mRules.mMaxChipBetAmount);
        }
        const int balance = g->mClientChipManager->GetChipAmount();
        EXPECT_GE(balance, 0);
        EXPECT_EQ(engine::Prefs::GetInt(ClientChipManager::ClientChipCountStoreKey), balance);
        // Show only with two seats left, side show only with more.
        const ClientUIManager* ui = g->mClientUIManager;
        if (ui->isPlayersTurn()) {
            const std::size_t left = g->mPlayingPlayers.size();
            if (IsGroupShown(ui->mShowButtonCg.get())) {
                EXPECT_EQ(left, 2u);
            }
            if (IsGroupShown(ui->mSideShowButtonCg.get())) {
                EXPECT_GT(left, 2u);
            }
        }
        if (!g->isPlaying()) return;
        std::set<int> held;
        int paid = 0;
        for (PlayerAndAI* s : g->mCurrGameAllPlayers) {
            paid += g->mGameLoop->PaidBy(s->mPlayerIndex);
            if (s->mDistributedCards.empty()) continue;
            EXPECT_EQ(s->mDistributedCards.size(), 3u);
            for (const CardPtr& c : s->mDistributedCards)
                EXPECT_TRUE(held.insert(static_cast<int>(c->cardType()) * 16 + c->value()).second)
                    << "a card is held twice";
        }
        EXPECT_EQ(chips.GetTotalChipAmount(), paid) << "the pot is what the seats paid";
        // A seat still playing is never packed, and a packed seat is out.
        for (PlayerAndAI* s : g->mPlayingPlayers) EXPECT_FALSE(s->IsPacked());
    }

    // Plays until matches results are logged (or the step cap), checking after every step.
    bool PlayMatches(std::uint64_t seed, int matches, int stepCap = 200000) {
        if (!StartMatch(kSceneName, seed)) return false;
        return PlayUntil([matches] { return static_cast<int>(MatchResults().size()) >= matches; },
                         stepCap, [this] { CheckTable(); });
    }

    int checks = 0;
};

}  // namespace teen_patti_testing
