// The Bhabhi table as a player sees it: the deal, the turns, the panels, the round's end and the
// match's end.
#include "tests/support/tables_as_seen.h"
#include "games/shedding/bhabhi/bhabhi_scene.h"

namespace {

using testing_support::TableLook;

class TablesAsSeen : public testing_support::TablesAsSeenTest {
protected:
    TablesAsSeen() {
        registerGame = [](engine::SceneManager& s) { Bhabhi::RegisterBhabhi(s); };
    }
    // Its scoreboard and round-end panels lie over the table.
    static TableLook Look() {
        TableLook look = SeatsOf(Bhabhi::kSceneName);
        look.meant = {{"Panels", ""}};
        return look;
    }
};

TEST_F(TablesAsSeen, Bhabhi) {
    testing_support::TableRow row{Bhabhi::kSceneName, 25, Look};
    row.ownPanels = {{"RemainingCardsButton", "RemainingCardsPanel", "CloseRemainingCardsButton"},
                     {"LastHandsButton", "LastHandsPanel", "CloseLastHandsButton"}};
    WatchRow(row);
}

// The game is one round: the last seat holding cards loses it.
TEST_F(TablesAsSeen, BhabhiRoundAndMatchEnd) {
    testing_support::TableRow row{Bhabhi::kSceneName, 90, Look};
    row.panels = false;
    row.closeSeconds = 0;
    row.looksEvery = 6;
    row.reaches = {"round end", "match end"};
    row.stopAtMatchEnd = true;
    WatchRow(row);
}

}  // namespace
