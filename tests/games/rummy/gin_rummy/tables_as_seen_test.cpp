// The Gin Rummy table as a player sees it: the deal, the turns, the panels and the round's end.
#include "tests/support/tables_as_seen.h"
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
    WatchRow({GinRummy::kSceneName, 70, Look});
}

}  // namespace
