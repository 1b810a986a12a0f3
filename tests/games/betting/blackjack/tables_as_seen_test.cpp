// The Blackjack table as a player sees it: the deal, the turns, the panels, the round's end and the
// match's end.
#include "tests/support/tables_as_seen.h"
#include "games/betting/blackjack/blackjack_scene.h"

namespace {

using testing_support::TableLook;

class TablesAsSeen : public testing_support::TablesAsSeenTest {
protected:
    TablesAsSeen() {
        registerGame = [](engine::SceneManager& s) { Blackjack::RegisterBlackjack(s); };
    }
    static TableLook Look() { return SeatsOf(Blackjack::kSceneName); }
};

// Each round is a match of its own.
TEST_F(TablesAsSeen, Blackjack) {
    testing_support::TableRow row{Blackjack::kSceneName, 25, Look};
    row.reaches = {"deal", "turn", "round end", "match end"};
    WatchRow(row);
}

}  // namespace
