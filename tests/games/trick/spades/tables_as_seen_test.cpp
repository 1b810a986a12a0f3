// The Spades table as a player sees it: the deal, the turns, the panels and the round's end.
#include "tests/support/tables_as_seen.h"
#include "games/trick/spades/spades_scene.h"

namespace {

using testing_support::TableLook;

class TablesAsSeen : public testing_support::TablesAsSeenTest {
protected:
    TablesAsSeen() {
        registerGame = [](engine::SceneManager& s) { Spades::RegisterSpades(s); };
    }
    // The bots' fans under their widgets; the bid panel over the human's hand and seat, the
    // scoreboard and the settings over the table.
    static TableLook Look() {
        TableLook look = SeatsWith(Spades::kSceneName, {"BidLabel"}, {"Fan"});
        look.meant = {{"BidPanelPlace", "Seat0"},
                      {"BidPanelPlace", "BidLabel0"},
                      {"Scoreboard", ""},
                      {"SettingsLayer", ""}};
        return look;
    }
};

TEST_F(TablesAsSeen, Spades) {
    WatchRow({Spades::kSceneName, 90, Look});
}

}  // namespace
