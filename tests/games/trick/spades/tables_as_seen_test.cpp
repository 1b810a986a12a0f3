// The Spades table as a player sees it: the deal, the turns, the panels, the round's end and
// the match's end.
#include "tests/support/tables_as_seen.h"
#include "games/trick/spades/game_manager.h"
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
    testing_support::TableRow row{Spades::kSceneName, 25, Look};
    row.ownPanels = {
        {"SpadesSettingsButton", "SettingsLayer/SettingsPanel", "CloseSettingsButton"}};
    WatchRow(row);
}

// Both partnerships a round from 500: the first round's scoreboard ends the match.
TEST_F(TablesAsSeen, SpadesRoundAndMatchEnd) {
    testing_support::TableRow row = testing_support::TableRow::ToTheEnd(
        Spades::kSceneName, 90, Look, {"round end", "match end"});
    row.frame = 1.0 / 30;
    // No advert over the end panel, so the watch sees it.
    row.atStart = [] {
        NoInterstitials();
        Spades::GameManager::instance->clientTeamScoreCount = 490;
        Spades::GameManager::instance->opponentTeamScoreCount = 490;
    };
    row.roundEnd = {"Scoreboard"};
    StayAtTheEndPanel(row);
    WatchRow(row);
}

}  // namespace
