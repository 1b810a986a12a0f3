// The Satte Pe Satta table as a player sees it: the deal, the turns, the panels, the round's end
// and the match's end.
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
    WatchRow({SattePeSatta::kSceneName, 25, Look});
}

TEST_F(TablesAsSeen, SattePeSattaRoundEnd) {
    testing_support::TableRow row =
        testing_support::TableRow::ToTheEnd(SattePeSatta::kSceneName, 60, Look, {"round end"});
    row.stopAtRoundEnd = true;
    WatchRow(row);
}

}  // namespace
