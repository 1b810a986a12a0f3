// A seat's layout of its cards, the seat count of a table, and the deck's split and deal.
#include "engine/object.h"
#include "games/betting/teen_patti/ai.h"
#include "games/betting/teen_patti/deck_manager.h"
#include "games/betting/teen_patti/player.h"
#include "tests/games/betting/teen_patti/flow_fixture.h"
#include "tests/games/betting/teen_patti/loop_fixture.h"

namespace teen_patti_testing {
namespace {

// The views' names in layout order, each view named after its dealt card.
std::string LayoutOf(ScriptSeat& seat, const std::string& dealt) {
    const Hand cards = H(dealt);
    CardViews views;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        engine::SceneObject* o =
            engine::SceneObject::Create(dealt.substr(i * 3, 2), &seat.gameObject());
        views.emplace_back(&o->transform());
    }
    seat.SetCards(views, cards);
    std::string out;
    for (const auto& v : seat.mDistributedCardTransforms)
        out += (out.empty() ? "" : " ") + v->gameObject().name;
    return out;
}

TEST_F(LoopTest, CardsAreLaidOutPairFirstOrBySuitAndValue) {
    Open(3);
    ScriptSeat& seat = *seats[1];
    const std::pair<const char*, const char*> cases[] = {
        {"9H 4C 9S", "9H 9S 4C"},  // a pair first, dealt order inside
        {"KS 9H 2S", "KS 9H 2S"},  // no suit shared by neighbours in value order: by value
        {"2S 9H 3S", "3S 2S 9H"},  // neighbours of one suit: by suit, then by value
        {"5D 6C 4H", "6C 5D 4H"},
    };
    for (auto [dealt, laid] : cases) EXPECT_EQ(LayoutOf(seat, dealt), laid) << dealt;
    // The cards of a pair keep ascending order; the dealt list given is never touched.
    LayoutOf(seat, "9H 4C 9S");
    EXPECT_EQ(seat.mDistributedCards[0]->value(), 4);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(FlowTest, TheDeckIsSplitInDealOrderAndTheUnusedViewsHidden) {
    ASSERT_TRUE(StartMatch(kSceneName, 2));
    ASSERT_TRUE(PlayUntil([] { return Game() && Game()->matchCount() == 1; }, 1000));
    const DeckManager& deck = *Game()->mDeckManager;
    const auto [views, hands] = deck.GetDistributingCards();
    const std::size_t n = Game()->mPlayingPlayers.size();
    ASSERT_EQ(hands.size(), n);
    for (std::size_t p = 0; p < n; ++p) {
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(hands[p][k], deck.cards()[3 * p + k]);
            EXPECT_EQ(views[p][k], deck.cardTransforms()[3 * p + k]);
        }
    }
    for (std::size_t i = 0; i < 52; ++i)
        EXPECT_EQ(deck.cardTransforms()[i]->gameObject().activeSelf(), i < 3 * n) << i;
    // Seats beyond the count stay hidden for the visit.
    for (std::size_t i = n; i < Game()->mAllPlayerScripts.size(); ++i)
        EXPECT_FALSE(Game()->mAllPlayerScripts[i]->gameObject().activeSelf());
    // Each seat gets its hand in turn, and play starts once all are dealt.
    ASSERT_TRUE(PlayUntil([] { return Game()->isPlaying(); }, 20000));
    for (PlayerAndAI* s : Game()->mPlayingPlayers) EXPECT_EQ(s->mDistributedCards.size(), 3u);
}

TEST_F(FlowTest, TheStrengthBarLightsOneSegmentPerTenthOfTheWinPercentage) {
    ASSERT_TRUE(StartMatch(kSceneName, 2));
    ASSERT_TRUE(PlayUntil([] { return Game() != nullptr; }, 100));
    ClientUIManager* ui = Game()->mClientUIManager;
    const std::pair<const char*, int> cases[] = {
        {"2S 3H 4D", 5}, {"2S 3H 5D", 1}, {"AS AH AD", 10}};
    for (auto [hand, lit] : cases) {
        ui->SetStrengthBar(H(hand));
        EXPECT_EQ(ui->litSegments(), lit) << hand;
    }
    ui->ResetStrengthBar();
    EXPECT_EQ(ui->litSegments(), 0);
}

}  // namespace
}  // namespace teen_patti_testing
