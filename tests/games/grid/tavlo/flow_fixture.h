// Tavlo through the real scene on the manual clock: the table's components at hand, and the
// invariants checked at every placement and at the game's end.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "engine/log.h"
#include "engine/prefs.h"
#include "games/grid/tavlo/game_end_manager.h"
#include "games/grid/tavlo/game_manager.h"
#include "games/grid/tavlo/grid_manager.h"
#include "games/grid/tavlo/hint_manager.h"
#include "games/grid/tavlo/player.h"
#include "games/grid/tavlo/player_and_ai.h"
#include "games/grid/tavlo/tavlo_scene.h"
#include "games/grid/tavlo/ui_manager.h"
#include "tests/support/whole_match.h"

namespace tavlo_testing {

using namespace Tavlo;

class FlowTest : public testing_support::WholeMatchTest {
protected:
    FlowTest() {
        registerGame = [](engine::SceneManager& scenes) { RegisterTavlo(scenes); };
        ResetMatchCount();
        GridManager::onPlacement = [this](GridManager& g, int seat, SlotIndex s,
                                          const std::vector<MatchData>& matches) {
            CheckPlacement(g, seat, s, matches);
        };
        GameManager::onGameEnd = [this](GameManager& g) { CheckGameEnd(g); };
    }
    ~FlowTest() override {
        GridManager::onPlacement = nullptr;
        GameManager::onGameEnd = nullptr;
    }

    static GameManager* Game() { return GameManager::instance.get(); }
    static GridManager* Grid() { return Game() ? Game()->gridManager : nullptr; }
    static Player* Human() { return Game() ? dynamic_cast<Player*>(Game()->Seat(0)) : nullptr; }
    static HintManager* Hints() { return Human() ? Human()->hintManager : nullptr; }
    static GameEndManager* End() { return Game() ? Game()->gameEndManager : nullptr; }

    // Every slot filled once, by the seat on turn, with the matches the rules find; each seat's
    // points kept for the check at the end.
    void CheckPlacement(GridManager& g, int seat, SlotIndex s, const std::vector<MatchData>& m) {
        ++placements;
        EXPECT_TRUE(filled.insert(s.y * kRows + s.x).second)
            << "slot filled twice: " << SlotName(s);
        EXPECT_EQ(g.board().filled(), kCenterCards + placements);
        const PlayerAndAi* onTurn = g.gameManager->CurrentSeat();
        ASSERT_TRUE(onTurn);
        EXPECT_EQ(onTurn->playerIndex, seat);
        EXPECT_EQ(GetTotalPoints(m), GetTotalPoints(DetectMatch(g.board(), s)));
        points[static_cast<std::size_t>(seat)] += GetTotalPoints(m);
        if (GetTotalPoints(m) > 0) ++scoringPlacements;
        for (const MatchData& match : m) {
            if (match.type == MatchType::COLOR || match.type == MatchType::PURE_SEQ)
                ++sameSuitMatches;
        }
        // The human's card lands on the slot autoplay dragged it to.
        if (seat == 0) {
            std::string aimed;
            int drags = 0;
            for (const engine::LogLine& line : engine::Log::Lines()) {
                const auto at = line.text.find(" to Slot: ");
                if (line.text.rfind("autoplay: drag ", 0) != 0 || at == std::string::npos) continue;
                aimed = line.text.substr(at + 4);
                ++drags;
            }
            if (drags > humanDrags) {
                EXPECT_EQ(aimed, SlotName(s));
            }
            humanDrags = drags;
        }
        // Between turns each seat holds four cards; the placing seat has let one go.
        for (int i = 0; i < kSeatCount; ++i) {
            const PlayerAndAi* p = g.gameManager->Seat(i);
            EXPECT_EQ(p->cards.size(), static_cast<std::size_t>(i == seat ? 3 : 4));
            EXPECT_EQ(p->cards.size(), p->cardTransforms.size());
        }
    }

    void CheckGameEnd(GameManager& g) {
        ++games;
        EXPECT_EQ(placements, 2 * kMaxRoundCount);
        EXPECT_EQ(g.roundCount, kMaxRoundCount + 1);
        EXPECT_EQ(g.gridManager->board().filled(), kSlotCount);
        for (int i = 0; i < kSeatCount; ++i) {
            EXPECT_EQ(g.Seat(i)->scoreCount, points[static_cast<std::size_t>(i)]) << "seat " << i;
            EXPECT_EQ(g.Seat(i)->turnsAsked(), kMaxRoundCount);
        }
        ResetChecks();
    }

    void ResetChecks() {
        placements = 0;
        filled.clear();
        points = {};
    }

    bool PlayGames(std::uint64_t seed, int count, int stepCap = 200000) {
        if (!StartMatch(kSceneName, seed)) return false;
        return PlayUntil([count] { return MatchCount() >= count; }, stepCap);
    }

    // Opens the table without autoplay and runs until done holds.
    bool OpenUntil(std::uint64_t seed, const std::function<bool()>& done, int stepCap = 40000) {
        Commons::SetBeforeTableHook([seed](const std::string&) { engine::Random::Seed(seed); });
        if (!OpenScene(kSceneName)) return false;
        return PlayUntil(done, stepCap);
    }

    bool RunFor(double seconds) {
        const engine::Micros until = rt->time().time + engine::ToMicros(seconds);
        return PlayUntil([this, until] { return rt->time().time >= until; }, 100000);
    }

    int placements = 0, games = 0, humanDrags = 0;
    // Over every game: the placements that scored, and the matches of three of one suit.
    int scoringPlacements = 0, sameSuitMatches = 0;
    std::set<int> filled;
    std::array<int, kSeatCount> points{};
};

}  // namespace tavlo_testing
