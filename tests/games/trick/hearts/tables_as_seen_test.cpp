// The Hearts table as a player sees it: the deal, the turns, the panels, the round's end and the
// match's end.
#include "tests/support/tables_as_seen.h"
#include "games/trick/hearts/game_manager.h"
#include "games/trick/hearts/hearts_scene.h"

namespace {

using testing_support::TableLook;

class TablesAsSeen : public testing_support::TablesAsSeenTest {
protected:
    TablesAsSeen() {
        registerGame = [](engine::SceneManager& s) { Hearts::RegisterHearts(s); };
    }
    ~TablesAsSeen() override { Hearts::GameManager::onTableStart = nullptr; }
    // Its scoreboard lies over the table.
    static TableLook Look() {
        TableLook look = SeatsOf(Hearts::kSceneName);
        look.meant = {{"Scoreboard", ""}};
        return look;
    }
};

TEST_F(TablesAsSeen, Hearts) {
    testing_support::TableRow row{Hearts::kSceneName, 25, Look};
    row.roundEnd = {"ScoreboardPanel"};
    WatchRow(row);
}

// Every seat a few points from 100: the first round's scoreboard ends the match.
TEST_F(TablesAsSeen, HeartsRoundAndMatchEnd) {
    Hearts::GameManager::onTableStart = [](Hearts::GameManager& g) {
        g._gamePlayerScores = {95, 97, 90, 96};
    };
    testing_support::TableRow row = testing_support::TableRow::ToTheEnd(
        Hearts::kSceneName, 120, Look, {"round end", "match end"});
    row.frame = 1.0 / 30;
    row.roundEnd = {"ScoreboardPanel"};
    // No advert over the end panel, so the watch sees it.
    row.atStart = [] { NoInterstitials(); };
    StayAtTheEndPanel(row);
    WatchRow(row);
}

}  // namespace
