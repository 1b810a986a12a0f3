// The Indian Rummy table as a player sees it: the deal, the turns, the panels, the round's end and
// the match's end.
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
    WatchRow({IndianRummy::kSceneName, 25, Look});
}

// A game is one round: its declare ends the match. Seed 5 seats two, and the human declares
// after five turns, twenty game seconds in.
TEST_F(TablesAsSeen, IndianRummyRoundAndMatchEnd) {
    testing_support::TableRow row = testing_support::TableRow::ToTheEnd(
        IndianRummy::kSceneName, 40, Look, {"round end", "match end"});
    row.stopAtMatchEnd = true;
    WatchRow(row, 5);
    EXPECT_EQ(engine::Log::Count("__SetPlayerCount: playerCount = 2"), 1);
    EXPECT_EQ(engine::Log::Count("__CallForGameOver: playerIndex = 0"), 1) << "the human declares";
}

}  // namespace
