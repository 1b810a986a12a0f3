// The previous-hands viewer and the remaining-cards panel, fed hands directly while the table
// waits for the human's first card (no hand has been followed yet).
#include "engine/time.h"
#include "tests/games/shedding/bhabhi/flow_fixture.h"
#include "tests/games/shedding/bhabhi/rules/cards_fixture.h"

namespace bhabhi_testing {
namespace {

class HandViewers : public FlowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(OpenUntil(3, [] { return Human() && Human()->IsAwaitingCard(); }));
        ASSERT_EQ(Viewer()->pictureCount(), 0);
    }
    void RunFor(float seconds) {
        const float until = engine::Time::time() + seconds;
        PlayUntil([until] { return engine::Time::time() >= until; }, 100000);
    }
    static float PrevCover() { return Viewer()->prevButtonDarkOverlayCg->alpha; }
    static float NextCover() { return Viewer()->nextButtonDarkOverlayCg->alpha; }
    static bool Shown(int picture) {
        return Viewer()
            ->_handIPlayedCardsHolderTrans[static_cast<std::size_t>(picture)]
            ->gameObject()
            .activeSelf();
    }
    static int ShownCount() {
        int n = 0;
        for (int i = 0; i < Viewer()->pictureCount(); ++i) n += Shown(i) ? 1 : 0;
        return n;
    }
};

TEST_F(HandViewers, ThePreviousHandsViewerStepsThroughItsPicturesOneAtATime) {
    LastHandManager* v = Viewer();
    // No picture yet: Next and Previous do nothing, and both stay covered.
    v->OnNextHandButtonClick();
    v->OnPrevHandButtonClick();
    v->ShowPanel();
    v->OnNextHandButtonClick();
    EXPECT_FALSE(v->_isAnimatingCardHolder);
    EXPECT_EQ(PrevCover(), 1);
    EXPECT_EQ(NextCover(), 1);

    // One hand: each card at its player's place, face up; both buttons still covered.
    v->OnHandComplete(H("D2 D9 DK D3"), {1, 2, 3, 0});
    RunFor(0.4f);
    ASSERT_EQ(v->pictureCount(), 1);
    engine::RectTransform* first = v->_handIPlayedCardsHolderTrans[0].get();
    ASSERT_EQ(first->gameObject().childCount(), 4);
    const engine::SceneObject* king = first->gameObject().GetChild(2);
    EXPECT_EQ(king->name, "Diamond 13");
    EXPECT_EQ(king->transform().anchoredPosition,
              v->playerIPlayedCardPosTrans[3]->anchoredPosition);
    EXPECT_FALSE(Commons::IsCardFaceDown(*king, nullptr));
    EXPECT_EQ(v->_cardTransforms.size(), 48u) << "taken from the viewer's own pool";
    EXPECT_EQ(v->_currHandIndex, 0) << "the open viewer shows the new hand";
    EXPECT_EQ(PrevCover(), 1);
    EXPECT_EQ(NextCover(), 1);

    // Three hands: it opens on the newest, Next covered.
    v->HidePanel();
    v->OnHandComplete(H("C5 C4 CA C2"), {0, 1, 2, 3});
    v->OnHandComplete(H("H2 H3 H4 H5"), {2, 3, 0, 1});
    v->ShowPanel();
    EXPECT_EQ(v->_currHandIndex, 2);
    EXPECT_EQ(ShownCount(), 1);
    EXPECT_TRUE(Shown(2));
    EXPECT_EQ(PrevCover(), 0);
    EXPECT_EQ(NextCover(), 1);

    // Previous slides back; a second tap during the slide is ignored.
    v->OnPrevHandButtonClick();
    v->OnPrevHandButtonClick();
    EXPECT_EQ(v->_currHandIndex, 1);
    RunFor(0.4f);
    EXPECT_FALSE(v->_isAnimatingCardHolder);
    EXPECT_EQ(PrevCover(), 0);
    EXPECT_EQ(NextCover(), 0);
    const engine::RectTransform* middle = v->_handIPlayedCardsHolderTrans[1].get();
    EXPECT_EQ(middle->anchoredPosition, v->handCardsHolderPosTrans->anchoredPosition);

    // A hand recorded meanwhile keeps the shown picture and stays behind it; Next finds it.
    v->OnHandComplete(H("S2 S3 S4 S5"), {3, 0, 1, 2});
    EXPECT_EQ(v->_currHandIndex, 1);
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(Shown(3));
    v->OnNextHandButtonClick();
    RunFor(0.4f);
    v->OnNextHandButtonClick();
    RunFor(0.4f);
    EXPECT_EQ(v->_currHandIndex, 3);
    EXPECT_EQ(NextCover(), 1);
    v->OnNextHandButtonClick();
    EXPECT_EQ(v->_currHandIndex, 3) << "the newest has no next";
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// The rows close up as full hands leave, one gap a card from each row's start.
TEST_F(HandViewers, TheRemainingCardsRowsCloseUpAsFullHandsLeave) {
    RemainingCardsPanelManager* r = Remaining();
    ASSERT_EQ(r->_remainingCards.size(), 52u);
    r->OnHandSuccessfulEnd(H("S2 S3 H14 D9"));
    EXPECT_EQ(r->_remainingCards.size(), 48u);
    std::array<float, 4> x{};
    for (int s = 0; s < 4; ++s)
        x[static_cast<std::size_t>(s)] = r->suitIRemainingCardInitPos[s]->anchoredPosition.x;
    std::array<int, 4> perRow{};
    for (std::size_t i = 0; i < r->_remainingCards.size(); ++i) {
        const auto suit = static_cast<std::size_t>(r->_remainingCards[i]->cardType());
        const engine::RectTransform* view = r->_remainingCardTransforms[i].get();
        perRow[suit] += 1;
        EXPECT_EQ(view->anchoredPosition.x,
                  x[suit] + r->xGapPerRemainingCard * static_cast<float>(perRow[suit]))
            << view->gameObject().name;
        EXPECT_EQ(view->gameObject().parent(), &r->suitCardHolderTrans[suit]->gameObject());
        EXPECT_FALSE(Commons::IsCardFaceDown(view->gameObject(), nullptr));
    }
    EXPECT_EQ(perRow, (std::array<int, 4>{11, 12, 13, 12}));
    EXPECT_EQ(r->_remainingCardTransforms.front()->gameObject().name, "Spade 4");
}

}  // namespace
}  // namespace bhabhi_testing
