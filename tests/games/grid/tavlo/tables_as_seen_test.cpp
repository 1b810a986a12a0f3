// The Tavlo table as a player sees it: the deal, the turns, the panels and the round's end.
#include "tests/support/tables_as_seen.h"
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
    WatchRow({Tavlo::kSceneName, 50, Look});
}

}  // namespace
