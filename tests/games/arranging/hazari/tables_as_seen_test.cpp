// The Hazari table as a player sees it: the deal, the turns, the panels, the round's end and the
// match's end.
#include "tests/support/tables_as_seen.h"
#include "games/arranging/hazari/hazari_game.h"
#include "games/arranging/hazari/hazari_scene.h"

namespace {

using testing_support::TableLook;

class TablesAsSeen : public testing_support::TablesAsSeenTest {
protected:
    TablesAsSeen() {
        registerGame = [](engine::SceneManager& s) { Hazari::RegisterHazari(s); };
    }
    // Its scoreboard lies over the table.
    static TableLook Look() {
        TableLook look = SeatsOf(Hazari::kSceneName);
        look.meant = {{"Scoreboard", ""}};
        return look;
    }
};

TEST_F(TablesAsSeen, Hazari) {
    WatchRow({Hazari::kSceneName, 25, Look});
}

// Every seat near 1000: the first deal's scoreboard ends the game.
TEST_F(TablesAsSeen, HazariRoundAndMatchEnd) {
    testing_support::TableRow row{Hazari::kSceneName, 60, Look};
    row.panels = false;
    row.closeSeconds = 0;
    row.looksEvery = 6;
    row.atStart = [] { Hazari::HazariScore::instance->playerScore = {960, 950, 970, 940}; };
    row.reaches = {"round end", "match end"};
    row.stopAtMatchEnd = true;
    WatchRow(row);
}

}  // namespace
