// The Twenty-Nine table as a player sees it: the deal, the turns, the panels, the round's end and
// the match's end.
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
    testing_support::TableRow row{TwentyNine::kSceneName, 25, Look};
    row.ownPanels = {{"EmojiButton", "EmojiPanel", ""}};
    WatchRow(row);
}

}  // namespace
