// The Poker table as a player sees it: the deal, the turns, the panels, the round's end and the
// match's end.
#include "tests/support/tables_as_seen.h"
#include "games/betting/poker/poker_scene.h"

namespace {

using testing_support::TableLook;

class TablesAsSeen : public testing_support::TablesAsSeenTest {
protected:
    TablesAsSeen() {
        registerGame = [](engine::SceneManager& s) { Poker::RegisterPoker(s); };
    }
    static TableLook Look() { return SeatsOf(Poker::kSceneName); }
};

TEST_F(TablesAsSeen, Poker) {
    WatchRow({Poker::kSceneName, 25, Look});
}

// A hand to its showdown, which ends the match.
TEST_F(TablesAsSeen, PokerMatchEnd) {
    testing_support::TableRow row{Poker::kSceneName, 60, Look};
    row.panels = false;
    row.closeSeconds = 0;
    row.looksEvery = 6;
    row.reaches = {"match end"};
    row.stopAtMatchEnd = true;
    WatchRow(row);
}

}  // namespace
