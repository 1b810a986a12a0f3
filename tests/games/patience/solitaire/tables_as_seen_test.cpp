// The Solitaire table as a player sees it: the deal, the turns, the panels, the round's end and the
// match's end.
#include "tests/support/tables_as_seen.h"
#include "games/patience/solitaire/solitaire_scene.h"

namespace {

using testing_support::TableLook;

class TablesAsSeen : public testing_support::TablesAsSeenTest {
protected:
    TablesAsSeen() {
        registerGame = [](engine::SceneManager& s) { Solitaire::RegisterSolitaire(s); };
    }
    static TableLook Look() { return SeatsOf(Solitaire::kSceneName); }
};

TEST_F(TablesAsSeen, Solitaire) {
    WatchRow({Solitaire::kSceneName, 25, Look});
}

// A deal played to its end, won or given up.
TEST_F(TablesAsSeen, SolitaireMatchEnd) {
    testing_support::TableRow row =
        testing_support::TableRow::ToTheEnd(Solitaire::kSceneName, 90, Look, {"match end"});
    row.roundEnd = {"NoMoreMovesPanel", "GameOverPanel"};
    row.stopAtMatchEnd = true;
    WatchRow(row);
}

}  // namespace
