// The Twenty-Nine table as a player sees it: the deal, the turns, the panels, the round's end and
// the match's end.
#include "tests/support/tables_as_seen.h"
#include "games/trick/twenty_nine/twenty_nine_scene.h"
#include "tests/games/trick/twenty_nine/table_scene_fixture.h"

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

// A saved round resumed at its last trick, the human's side a game point from the match: its
// end panel ends the match.
TEST_F(TablesAsSeen, TwentyNineMatchEnd) {
    testing_support::TableRow row{TwentyNine::kSceneName, 60, Look};
    row.beforeStart = [] {
        engine::Prefs::SetString(TwentyNine::kSaveDataKey,
                                 TwentyNine::ToJson(twenty_nine_testing::MatchEndRecord()));
    };
    // No advert over the end panel, so the watch sees it.
    row.atStart = [] { NoInterstitials(); };
    row.panels = false;
    row.closeSeconds = 0;
    row.looksEvery = 6;
    row.reaches = {"match end"};
    row.stopAtMatchEnd = true;
    row.pictureAtStop = true;
    WatchRow(row);
}

}  // namespace
