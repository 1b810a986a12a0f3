// Autoplay plays the human's seat through the table's own controls and cards: a control it needs
// that cannot be pressed gives an error line and the match plays on by the seat's handlers, and
// every card of the fan takes a touch where it shows.
#include "engine/ui/button.h"
#include "tests/games/rummy/gin_rummy/flow_fixture.h"

namespace gin_rummy_testing {
namespace {

using Commons::AutoplaySeat;

TEST_F(FlowTest, ADisabledContinueButtonIsReportedAndTheMatchPlaysOn) {
    // The bot's choices alone: they take this seed's first round to its scoreboard.
    AutoplaySeat::SetExploring(0);
    ASSERT_TRUE(StartMatch(kSceneName, 2));
    ASSERT_TRUE(PlayUntil([] { return Game() != nullptr; }, 100));
    Game()->mContinueButtonGo->GetComponent<engine::Button>()->SetEnabled(false);
    ASSERT_TRUE(
        PlayUntil([] { return Game()->mRoundCount >= 2 && Human()->mIsPlayersTurn; }, 200000));
    EXPECT_EQ(engine::Log::Count("autoplay: GinRummy: scoreboard: continue: "), 1);
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
    EXPECT_EQ(engine::Log::Count("__InitRound: round 2"), 1);
}

TEST_F(FlowTest, EveryCardOfTheFanTakesATouchWhereItShows) {
    ASSERT_TRUE(OpenUntilHumanTurn(3));
    PlayUntil([] { return !Human()->mInputHandler->mIsCardMoving; }, 600);
    PlayUntil([] { return false; }, 40);
    ASSERT_EQ(Human()->PlayerCardTransToCardList.size(), 10u);
    // Pressed near its left edge, which the next card leaves showing, each card takes it.
    for (const CardPair& p : Human()->PlayerCardTransToCardList) {
        const engine::SceneObject& card = p.view->gameObject();
        EXPECT_EQ(AutoplaySeat::WhyNotPressable(&card, AutoplaySeat::PointOn(card, {0.2f, 0.5f})),
                  "")
            << p.card->ToString();
    }
}

}  // namespace
}  // namespace gin_rummy_testing
