// The Teen Patti table as a player sees it: the deal, the turns, the panels and the round's end.
#include "tests/support/tables_as_seen.h"
#include "games/betting/teen_patti/teen_patti_scene.h"

namespace {

using testing_support::TableLook;

class TablesAsSeen : public testing_support::TablesAsSeenTest {
protected:
    TablesAsSeen() {
        registerGame = [](engine::SceneManager& s) { TeenPatti::RegisterTeenPatti(s); };
    }
    static TableLook Look() { return SeatsOf(TeenPatti::kSceneName); }
};

TEST_F(TablesAsSeen, TeenPatti) {
    WatchRow({TeenPatti::kSceneName, 90, Look});
}

}  // namespace
