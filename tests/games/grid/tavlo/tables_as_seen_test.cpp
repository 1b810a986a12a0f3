// The Tavlo table as a player sees it: the deal, the turns, the panels, the final round and the
// match's end.
#include "tests/support/tables_as_seen.h"
#include "games/grid/tavlo/game_manager.h"
#include "games/grid/tavlo/tavlo_scene.h"

namespace {

using testing_support::TableLook;

class TablesAsSeen : public testing_support::TablesAsSeenTest {
protected:
    TablesAsSeen() {
        registerGame = [](engine::SceneManager& s) { Tavlo::RegisterTavlo(s); };
    }
    // Its scoreboard and round-end panels lie over the table.
    static TableLook Look() {
        TableLook look = SeatsOf(Tavlo::kSceneName);
        look.meant = {{"EndOverlay", ""}, {"Scoreboard", ""}};
        return look;
    }
};

TEST_F(TablesAsSeen, Tavlo) {
    WatchRow({Tavlo::kSceneName, 25, Look});
}

// Two rounds from the end: the final round's banner, then the scoreboard.
TEST_F(TablesAsSeen, TavloFinalRoundAndMatchEnd) {
    testing_support::TableRow row =
        testing_support::TableRow::ToTheEnd(Tavlo::kSceneName, 60, Look, {"match end"});
    bool preset = false;
    row.eachStep = [&preset] {
        Tavlo::GameManager* g = Tavlo::GameManager::instance.get();
        if (preset || !g || g->roundCount != 1) return;
        preset = true;
        g->roundCount = g->maxRoundCount - 2;
    };
    row.stopAtMatchEnd = true;
    WatchRow(row);
}

}  // namespace
