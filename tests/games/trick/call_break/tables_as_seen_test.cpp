// The Call Break table as a player sees it: the deal, the turns, the panels and the round's end.
#include "tests/support/tables_as_seen.h"
#include "games/trick/call_break/call_break_scene.h"

namespace {

using testing_support::TableLook;

class TablesAsSeen : public testing_support::TablesAsSeenTest {
protected:
    TablesAsSeen() {
        registerGame = [](engine::SceneManager& s) { CallBreak::RegisterCallBreak(s); };
    }
    // The bid panel over the human's hand and seat, the scoreboard over the table.
    static TableLook Look() {
        TableLook look = SeatsWith(CallBreak::kSceneName, {"TrickLabel"});
        look.meant = {{"BidPanel", "Seat0"}, {"BidPanel", "TrickLabel0"}, {"Scoreboard", ""}};
        return look;
    }
};

TEST_F(TablesAsSeen, CallBreak) {
    WatchRow({CallBreak::kSceneName, 90, Look});
}

TEST_F(TablesAsSeen, CallBridge) {
    WatchRow({CallBreak::kSceneName, 90, Look, "Call Bridge"});
}

}  // namespace
