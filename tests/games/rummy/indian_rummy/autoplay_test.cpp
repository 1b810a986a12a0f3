// Autoplay plays the human's seat through the table's own controls and cards: a control it needs
// that cannot be pressed gives an error line and the game plays on by the seat's handlers, and
// every card of the row takes a touch where it shows.
#include "card_kit/cards_animation.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/screen_space.h"
#include "tests/games/rummy/indian_rummy/flow_fixture.h"

namespace indian_rummy_testing {
namespace {

using Commons::AutoplaySeat;

class AutoplayControls : public RummyFlowTest {};

TEST_F(AutoplayControls, ADisabledGroupButtonIsReportedAndTheGamePlaysOn) {
    GameManager::SetForcedPlayerCount(2);
    ASSERT_TRUE(StartMatch(kSceneName, 3));
    ASSERT_TRUE(PlayUntil([] { return PlayerUIManager::instance.get() != nullptr; }, 100));
    PlayerUIManager::instance->mGroupButtonTrans->gameObject()
        .GetComponent<engine::Button>()
        ->SetEnabled(false);
    // A few of the human's turns are enough; then the stock is called out.
    GameManager::onTurnStart = [this](GameManager& g, int seat) {
        OnTurnStart(g, seat);
        if (engine::Log::Count("autoplay: IndianRummy: group: ") >= 3) g.CallForGameOver(-1);
    };
    ASSERT_TRUE(PlayUntil([this] { return GameEnded(); }, 200000));
    const int groupErrors = engine::Log::Count("autoplay: IndianRummy: group: group ");
    EXPECT_GE(groupErrors, 1);
    EXPECT_EQ(engine::Log::ErrorCount(), groupErrors) << "only the group choices failed";
    EXPECT_EQ(engine::Log::Count("Group is not interactable"), groupErrors);
    EXPECT_EQ(MatchResults().size(), 1u);
    // The other choices went through the screen.
    EXPECT_GT(engine::Log::Count("autoplay: drag "), 0);
}

TEST_F(AutoplayControls, EveryCardTakesATouchWhereItShows) {
    GameManager::SetForcedPlayerCount(2);
    ASSERT_TRUE(OpenScene(kSceneName));
    ASSERT_TRUE(PlayUntil([] { return Human() && Human()->mIsTakingCard; }, 20000));
    PlayUntil([] { return false; }, 40);
    // The row overlaps: pressed near its left edge, which the next card leaves showing, each
    // card takes it.
    for (const CardPair& p : Human()->playerCardTransToCardList) {
        const engine::SceneObject& card = p.View()->gameObject();
        EXPECT_EQ(AutoplaySeat::WhyNotPressable(&card, AutoplaySeat::PointOn(card, {0.2f, 0.5f})),
                  "")
            << p.card->ToString();
    }
    // A printed joker takes a touch on its face as any card does.
    CardPair joker;
    for (const CardPair& p : Board()->AllCards())
        if (p.card->IrCardType == IrCardType::JOKER && p.View()) joker = p;
    ASSERT_TRUE(joker);
    engine::RectTransform& v = *joker.View();
    v.gameObject().SetParent(&Human()->mCardHolderTrans->gameObject(), false);
    v.gameObject().SetAsLastSibling();
    v.anchoredPosition = {0, 300};
    v.localScale = {1, 1, 1};
    v.localEulerAngles = {0, 0, 0};
    Commons::CardsAnimation::instance->FlipCard(v.gameObject(), 0);
    rt->Frame(0);
    const engine::SceneObject* hit =
        engine::EventSystem::RaycastTop(engine::ScreenPointOf(v.gameObject()));
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit == &v.gameObject() || hit->IsChildOf(&v.gameObject())) << hit->name;
}

TEST_F(AutoplayControls, UndoDrawOnTheScreenShowsTheAdvertAndPutsTheCardBack) {
    GameManager::SetForcedPlayerCount(2);
    Commons::AutoplaySeat::SetOn(true);
    PlaySeat0([] {});
    ASSERT_TRUE(OpenScene(kSceneName));
    ASSERT_TRUE(PlayUntil([] { return Human() && Human()->mIsTakingCard; }, 20000));
    PlayUntil([] { return false; }, 30);
    const CardPair top = Board()->StockTop();
    InputHandler::instance->OnPointerDown(top);
    InputHandler::instance->OnPointerUp();
    ASSERT_EQ(Human()->handCount(), 14);
    PlayerUIManager& ui = *PlayerUIManager::instance;
    ASSERT_TRUE(ui.IsOn(ui.mRevertButtonTrans.get())) << "no rewarded advert to undo with";
    // A person presses Undo Draw, watches the advert to its reward and closes it.
    Commons::AutoplayChoice c;
    c.phase = "test";
    c.choice = "undo the draw";
    c.actions.push_back(Commons::AutoplayAction::Tap(
        [&ui]() -> engine::SceneObject* { return &ui.mRevertButtonTrans->gameObject(); }));
    c.done = [] { return Human()->handCount() == 13 && Human()->mIsTakingCard; };
    c.wait = 60;
    AutoplaySeat::Instance->Play(std::move(c));
    ASSERT_TRUE(PlayUntil([] { return !AutoplaySeat::Instance->busy(); }, 20000));
    EXPECT_EQ(Human()->handCount(), 13);
    EXPECT_EQ(Board()->StockTop().card, top.card) << "the card went back on the stock";
    EXPECT_EQ(engine::Log::Count("autoplay: press Revert"), 1);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
    // A new draw is taken once the card has landed.
    ASSERT_TRUE(PlayUntil([] { return InputHandler::instance->_isInputActive; }, 600));
}

}  // namespace
}  // namespace indian_rummy_testing
