// The Nine-Card table as a player sees it: the deal, the turns, the panels and the round's end.
#include "tests/support/tables_as_seen.h"
#include "games/arranging/nine_card/nine_card_scene.h"

namespace {

using testing_support::TableLook;

class TablesAsSeen : public testing_support::TablesAsSeenTest {
protected:
    TablesAsSeen() {
        registerGame = [](engine::SceneManager& s) { NineCard::RegisterNineCard(s); };
    }
    static TableLook Look() { return SeatsOf(NineCard::kSceneName); }
};

TEST_F(TablesAsSeen, NineCard) {
    WatchRow({NineCard::kSceneName, 90, Look});
}

}  // namespace
