// The 2-3-5 table as a player sees it: the deal, the turns, the panels, the round's end and the
// match's end.
#include "tests/support/tables_as_seen.h"
#include "games/trick/two_three_five/game_manager.h"
#include "games/trick/two_three_five/two_three_five_scene.h"

namespace {

using testing_support::TableLook;

class TablesAsSeen : public testing_support::TablesAsSeenTest {
protected:
    TablesAsSeen() {
        registerGame = [](engine::SceneManager& s) { TwoThreeFive::RegisterTwoThreeFive(s); };
    }
    // Its score card lies over the table.
    static TableLook Look() {
        TableLook look = SeatsOf(TwoThreeFive::kSceneName);
        look.meant = {{"ScoreCard", ""}, {"ScoreCardBackdrop", ""}};
        return look;
    }
};

TEST_F(TablesAsSeen, TwoThreeFive) {
    WatchRow({TwoThreeFive::kSceneName, 25, Look});
}

// The match's last round: its score card ends the match.
TEST_F(TablesAsSeen, TwoThreeFiveRoundAndMatchEnd) {
    testing_support::TableRow row = testing_support::TableRow::ToTheEnd(
        TwoThreeFive::kSceneName, 70, Look, {"round end", "match end"});
    row.atStart = [] {
        TwoThreeFive::GameManager::instance->mRoundCount =
            TwoThreeFive::GameManager::MaxRoundCount - 1;
    };
    row.roundEnd = {"ScoreCard"};
    row.stopAtMatchEnd = true;
    WatchRow(row);
}

}  // namespace
