// The 2-3-5 table as a player sees it: the deal, the turns, the panels and the round's end.
#include "tests/support/tables_as_seen.h"
#include "games/trick/two_three_five/two_three_five_scene.h"

namespace {

using testing_support::TableLook;

class TablesAsSeen : public testing_support::TablesAsSeenTest {
protected:
    TablesAsSeen() {
        registerGame = [](engine::SceneManager& s) { TwoThreeFive::RegisterTwoThreeFive(s); };
    }
    static TableLook Look() { return SeatsOf(TwoThreeFive::kSceneName); }
};

TEST_F(TablesAsSeen, TwoThreeFive) {
    WatchRow({TwoThreeFive::kSceneName, 90, Look});
}

}  // namespace
