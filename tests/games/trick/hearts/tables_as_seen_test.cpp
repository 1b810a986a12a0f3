// The Hearts table as a player sees it: the deal, the turns, the panels and the round's end.
#include "tests/support/tables_as_seen.h"
#include "games/trick/hearts/hearts_scene.h"

namespace {

using testing_support::TableLook;

class TablesAsSeen : public testing_support::TablesAsSeenTest {
protected:
    TablesAsSeen() {
        registerGame = [](engine::SceneManager& s) { Hearts::RegisterHearts(s); };
    }
    static TableLook Look() { return SeatsOf(Hearts::kSceneName); }
};

TEST_F(TablesAsSeen, Hearts) {
    WatchRow({Hearts::kSceneName, 90, Look});
}

}  // namespace
