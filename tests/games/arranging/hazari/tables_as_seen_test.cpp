// The Hazari table as a player sees it: the deal, the turns, the panels and the round's end.
#include "tests/support/tables_as_seen.h"
#include "games/arranging/hazari/hazari_scene.h"

namespace {

using testing_support::TableLook;

class TablesAsSeen : public testing_support::TablesAsSeenTest {
protected:
    TablesAsSeen() {
        registerGame = [](engine::SceneManager& s) { Hazari::RegisterHazari(s); };
    }
    static TableLook Look() { return SeatsOf(Hazari::kSceneName); }
};

TEST_F(TablesAsSeen, Hazari) {
    WatchRow({Hazari::kSceneName, 90, Look});
}

}  // namespace
