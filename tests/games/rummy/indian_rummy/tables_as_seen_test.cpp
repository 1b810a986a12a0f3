// The Indian Rummy table as a player sees it: the deal, the turns, the panels and the round's end.
#include "tests/support/tables_as_seen.h"
#include "games/rummy/indian_rummy/indian_rummy_scene.h"

namespace {

using testing_support::TableLook;

class TablesAsSeen : public testing_support::TablesAsSeenTest {
protected:
    TablesAsSeen() {
        registerGame = [](engine::SceneManager& s) { IndianRummy::RegisterIndianRummy(s); };
    }
    // Its scoreboard and round-end panels lie over the table.
    static TableLook Look() {
        TableLook look = SeatsOf(IndianRummy::kSceneName);
        look.meant = {{"Scoreboard", ""}, {"WinnerEffect", ""}};
        return look;
    }
};

TEST_F(TablesAsSeen, IndianRummy) {
    WatchRow({IndianRummy::kSceneName, 45, Look});
}

}  // namespace
