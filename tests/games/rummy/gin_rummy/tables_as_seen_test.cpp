// The Gin Rummy table as a player sees it: the deal, the turns, the panels, the round's end and the
// match's end.
#include "tests/support/tables_as_seen.h"
#include "games/rummy/gin_rummy/game_manager.h"
#include "games/rummy/gin_rummy/gin_rummy_scene.h"

namespace {

using testing_support::TableLook;

class TablesAsSeen : public testing_support::TablesAsSeenTest {
protected:
    TablesAsSeen() {
        registerGame = [](engine::SceneManager& s) { GinRummy::RegisterGinRummy(s); };
    }
    // Its scoreboard and round-end panels lie over the table.
    static TableLook Look() {
        TableLook look = SeatsOf(GinRummy::kSceneName);
        look.meant = {{"Scoreboard", ""}, {"RoundOverBoard", ""}};
        return look;
    }
};

TEST_F(TablesAsSeen, GinRummy) {
    WatchRow({GinRummy::kSceneName, 25, Look});
}

// A match to a single point: the first round's end ends it.
TEST_F(TablesAsSeen, GinRummyRoundAndMatchEnd) {
    testing_support::TableRow row = testing_support::TableRow::ToTheEnd(
        GinRummy::kSceneName, 60, Look, {"round end", "match end"});
    row.atStart = [] { GinRummy::GameManager::instance->mGameOverPointCount = 1; };
    row.stopAtMatchEnd = true;
    WatchRow(row);
}

}  // namespace
