// The Blackjack table as a player sees it: the deal, the turns, the panels and the round's end.
#include "tests/support/tables_as_seen.h"
#include "games/betting/blackjack/blackjack_scene.h"

namespace {

using testing_support::TableLook;

class TablesAsSeen : public testing_support::TablesAsSeenTest {
protected:
    TablesAsSeen() {
        registerGame = [](engine::SceneManager& s) { Blackjack::RegisterBlackjack(s); };
    }
    static TableLook Look() { return SeatsOf(Blackjack::kSceneName); }
};

TEST_F(TablesAsSeen, Blackjack) {
    WatchRow({Blackjack::kSceneName, 90, Look});
}

}  // namespace
