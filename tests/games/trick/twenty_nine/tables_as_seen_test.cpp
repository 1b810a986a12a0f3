// The Twenty-Nine table as a player sees it: the deal, the turns, the panels and the round's end.
#include "tests/support/tables_as_seen.h"
#include "games/trick/twenty_nine/twenty_nine_scene.h"

namespace {

using testing_support::TableLook;

class TablesAsSeen : public testing_support::TablesAsSeenTest {
protected:
    TablesAsSeen() {
        registerGame = [](engine::SceneManager& s) { TwentyNine::RegisterTwentyNine(s); };
    }
    static TableLook Look() { return SeatsOf(TwentyNine::kSceneName); }
};

TEST_F(TablesAsSeen, TwentyNine) {
    WatchRow({TwentyNine::kSceneName, 90, Look});
}

}  // namespace
