// The Poker table as a player sees it: the deal, the turns, the panels and the round's end.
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
    WatchRow({Poker::kSceneName, 90, Look});
}

}  // namespace
