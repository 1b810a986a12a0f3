// The Teen Patti table as a player sees it: the deal, the turns, the panels, the round's end and
// the match's end.
#include "tests/support/tables_as_seen.h"
#include "games/betting/teen_patti/teen_patti_scene.h"

namespace {

using testing_support::TableLook;

class TablesAsSeen : public testing_support::TablesAsSeenTest {
protected:
    TablesAsSeen() {
        registerGame = [](engine::SceneManager& s) { TeenPatti::RegisterTeenPatti(s); };
    }
    // The human's balance is its score: nothing of the bar above it may cover it.
    static TableLook Look() {
        TableLook look = SeatsOf(TeenPatti::kSceneName);
        const engine::SceneObject* balance = engine::SceneObject::FindByName("Balance");
        if (balance && !look.seats.empty()) look.seats[0].guarded.push_back(balance);
        return look;
    }
};

// Each hand is a match of its own, shown by its result.
TEST_F(TablesAsSeen, TeenPatti) {
    testing_support::TableRow row{TeenPatti::kSceneName, 30, Look};
    row.reaches = {"deal", "turn", "match end"};
    WatchRow(row);
}

}  // namespace
