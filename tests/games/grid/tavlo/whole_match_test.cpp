// Seeded whole games through the table scene with the human seat on autoplay.
#include "tests/games/grid/tavlo/flow_fixture.h"
#include "tests/support/log_copy.h"

namespace tavlo_testing {
namespace {

// The first game is dealt from the scripted deck, the second from a shuffled one; each fills the
// board in 22 placements whose matches add up to the seats' scores.
TEST_F(FlowTest, TheFirstGameIsScriptedAndTheNextShuffled) {
    std::vector<std::vector<Face>> openingHands;
    std::vector<std::vector<Face>> centres;
    auto seeOpening = [&] {
        Player* h = Human();
        if (!h || !h->isGivingCard || h->turnsAsked() != 1 ||
            openingHands.size() >= static_cast<std::size_t>(MatchCount() + 1))
            return;
        std::vector<Face> hand;
        for (const auto& c : h->cards) hand.push_back(FaceOf(*c));
        openingHands.push_back(hand);
        std::vector<Face> centre;
        for (int i = 0; i < kCenterCards; ++i) centre.push_back(*Grid()->board().at(CenterSlot(i)));
        centres.push_back(centre);
    };
    ASSERT_FALSE(engine::Prefs::HasKey(kFirstGameKey));
    ASSERT_TRUE(StartMatch(kSceneName, 3));
    ASSERT_TRUE(PlayUntil([] { return MatchCount() >= 2; }, 200000, seeOpening));
    EXPECT_EQ(games, 2);
    ASSERT_EQ(openingHands.size(), 2u);
    using C = Commons::CardType;
    EXPECT_EQ(centres[0], (std::vector<Face>{{C::Spade, 14}, {C::Heart, 14}, {C::Spade, 13}}));
    EXPECT_EQ(openingHands[0],
              (std::vector<Face>{{C::Club, 14}, {C::Diamond, 14}, {C::Spade, 12}, {C::Heart, 12}}));
    EXPECT_NE(centres[1], centres[0]);
    EXPECT_EQ(engine::Prefs::GetInt(kFirstGameKey), 1);

    const std::vector<std::string> results = MatchResults();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_NE(results[1].find("game=Tavlo match=2 winner=seat"), std::string::npos) << results[1];
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(FlowTest, ALaterGameEndsOnItsPanelWithTheScores) {
    engine::Prefs::SetInt(kFirstGameKey, 1);
    const testing_support::LogCopy log;
    ASSERT_TRUE(PlayGames(11, 1));
    GameManager* g = Game();
    GameEndManager* end = End();
    ASSERT_TRUE(g && end);
    EXPECT_EQ(games, 1);
    EXPECT_TRUE(end->isShown());
    const int a = g->Seat(0)->scoreCount, b = g->Seat(1)->scoreCount;
    const std::string expected =
        engine::Cat("game=Tavlo match=1 winner=seat", Winner(a, b), " scores=", a, ",", b);
    const std::vector<std::string> results = MatchResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NE(results[0].find(expected), std::string::npos) << results[0];
    EXPECT_EQ(end->mWinnerText->text, a >= b ? "You Win!" : "You Lose!");
    EXPECT_EQ(engine::Log::ErrorCount(), 0);

    // The log tells the way the game went: the human's slots lit on each turn, one count-up
    // per scoring placement that covers its points, the matches of one suit named.
    EXPECT_EQ(log.Count("GiveCard(_)"), 2 * kMaxRoundCount);
    int counted = 0;
    for (const std::string& line : log.Lines()) {
        const std::string_view said = "__IncrementScore: difference = ";
        if (line.starts_with(said)) counted += std::stoi(line.substr(said.size()));
    }
    EXPECT_EQ(log.CountStarting("__IncrementScore: difference = "), scoringPlacements);
    EXPECT_EQ(counted, a + b);
    EXPECT_GE(log.CountStarting("__GetMatch: Color Matched = "), sameSuitMatches);
}

TEST_F(FlowTest, SameSeedSameLog) {
    ExpectSameSeedSameLog([this] {
        ResetChecks();
        if (!StartMatch(kSceneName, 7)) return false;
        return PlayUntil([this] { return placements >= 8; }, 100000);
    });
}

// A control autoplay needs that cannot be pressed logs the error line and the game goes on.
TEST_F(FlowTest, AnUnpressableHandLogsTheAutoplayErrorAndPlaysOn) {
    engine::Prefs::SetInt(kFirstGameKey, 1);
    ASSERT_TRUE(StartMatch(kSceneName, 5));
    ASSERT_TRUE(PlayUntil([] { return Human() && Human()->isGivingCard; }, 40000));
    engine::SceneObject* hand = Human()->cardSlotTransforms[0]->gameObject().parent();
    auto* cg = hand->AddComponent<engine::CanvasGroup>();
    cg->interactable = false;
    Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get();
    ASSERT_TRUE(seat);
    ASSERT_TRUE(PlayUntil([seat] { return seat->failures() >= 1; }, 40000));
    bool logged = false;
    for (const engine::LogLine& line : engine::Log::Lines())
        logged = logged || line.text.find("autoplay: Tavlo: place: place ") != std::string::npos;
    EXPECT_TRUE(logged);
    // The card was placed by the seat's handler, and the game goes on.
    const int before = placements;
    cg->interactable = true;
    ASSERT_TRUE(PlayUntil([this, before] { return placements >= before + 3; }, 40000));
    EXPECT_EQ(seat->failures(), 1);
}

}  // namespace
}  // namespace tavlo_testing
