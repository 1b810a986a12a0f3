// The Bhabhi table as a player sees it: the deal, the turns, the panels and the round's end.
#include "tests/support/tables_as_seen.h"
#include "games/shedding/bhabhi/bhabhi_scene.h"

namespace {

using testing_support::TableLook;

class TablesAsSeen : public testing_support::TablesAsSeenTest {
protected:
    TablesAsSeen() {
        registerGame = [](engine::SceneManager& s) { Bhabhi::RegisterBhabhi(s); };
    }
    // Its scoreboard and round-end panels lie over the table.
    static TableLook Look() {
        TableLook look = SeatsOf(Bhabhi::kSceneName);
        look.meant = {{"Panels", ""}};
        return look;
    }
};

TEST_F(TablesAsSeen, Bhabhi) {
    WatchRow({Bhabhi::kSceneName, 90, Look});
}

}  // namespace
