// The Crazy Eights table as a player sees it: the deal, the turns, the panels, the round's end and
// the match's end.
#include "tests/support/tables_as_seen.h"
#include "games/shedding/crazy_eights/crazy_eights_scene.h"
#include "games/shedding/crazy_eights/game_manager.h"

namespace {

using testing_support::TableLook;

class TablesAsSeen : public testing_support::TablesAsSeenTest {
protected:
    TablesAsSeen() {
        registerGame = [](engine::SceneManager& s) { CrazyEights::RegisterCrazyEights(s); };
    }
    // Its scoreboard lies over the table at the round's end.
    static TableLook Look() {
        TableLook look = SeatsOf(CrazyEights::kSceneName);
        look.meant = {{"Scoreboard", ""}};
        return look;
    }
};

TEST_F(TablesAsSeen, CrazyEights) {
    WatchRow({CrazyEights::kSceneName, 25, Look});
}

// Every seat a point from the end once the round has begun: the first round's scoreboard ends the
// match.
TEST_F(TablesAsSeen, CrazyEightsRoundAndMatchEnd) {
    testing_support::TableRow row = testing_support::TableRow::ToTheEnd(
        CrazyEights::kSceneName, 60, Look, {"round end", "match end"});
    bool preset = false;
    row.eachStep = [&preset] {
        CrazyEights::GameManager* g = CrazyEights::GameManager::instance.get();
        if (preset || !g || g->roundCount() != 1) return;
        preset = true;
        g->_playerIScoreCount.assign(static_cast<std::size_t>(g->PlayingCount()),
                                     g->GetGameEndScoreCount() + 1);
    };
    row.stopAtMatchEnd = true;
    WatchRow(row);
}

}  // namespace
