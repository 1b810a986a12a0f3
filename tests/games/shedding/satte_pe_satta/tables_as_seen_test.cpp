// The Satte Pe Satta table as a player sees it: the deal, the turns, the panels and the round's
// end.
#include "tests/support/tables_as_seen.h"
#include "games/shedding/satte_pe_satta/satte_pe_satta_scene.h"

namespace {

using testing_support::TableLook;

class TablesAsSeen : public testing_support::TablesAsSeenTest {
protected:
    TablesAsSeen() {
        registerGame = [](engine::SceneManager& s) { SattePeSatta::RegisterSattePeSatta(s); };
    }
    // Its scoreboard and round-end panels lie over the table.
    static TableLook Look() {
        TableLook look = SeatsOf(SattePeSatta::kSceneName);
        look.meant = {{"Panels", ""}};
        return look;
    }
};

TEST_F(TablesAsSeen, SattePeSatta) {
    WatchRow({SattePeSatta::kSceneName, 90, Look});
}

}  // namespace
