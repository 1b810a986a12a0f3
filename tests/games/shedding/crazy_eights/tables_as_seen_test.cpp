// The Crazy Eights table as a player sees it: the deal, the turns, the panels and the round's end.
#include "tests/support/tables_as_seen.h"
#include "games/shedding/crazy_eights/crazy_eights_scene.h"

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
    WatchRow({CrazyEights::kSceneName, 90, Look});
}

}  // namespace
