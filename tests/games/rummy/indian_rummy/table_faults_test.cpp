// The table's faults, each through the real scene: the game ends once, a draw takes the pile's
// top, a drag that lands nowhere leaves the hand as it was, the human declares only on its own
// turn, and leaving or replaying mid-deal leaves nothing behind.
#include "engine/tweens.h"
#include "shell/services/scene_handler.h"
#include "tests/games/rummy/indian_rummy/flow_fixture.h"
#include "tests/games/rummy/indian_rummy/rules/fixtures.h"

namespace indian_rummy_testing {
namespace {

class TableFaults : public RummyFlowTest {
protected:
    // Seat 0 plays as its bot would while humanPlays holds, else waits for the test.
    bool Start(std::uint64_t seed, int seats) {
        GameManager::SetForcedPlayerCount(seats);
        PlaySeat0([this] {
            if (humanPlays && Human()) Human()->PlayForHuman();
        });
        return StartMatch(kSceneName, seed);
    }
    bool UntilHumanDraws() {
        return PlayUntil(
            [] {
                Player* h = Human();
                return h && h->mIsPlayerTurn && h->mIsTakingCard &&
                       h->mInputHandler->_isInputActive;
            },
            100000);
    }
    static std::vector<const IndianRummyCard*> Hand() {
        std::vector<const IndianRummyCard*> out;
        for (const CardPair& p : Human()->playerCardTransToCardList) out.push_back(p.card.get());
        return out;
    }
    static std::vector<std::vector<const IndianRummyCard*>> GroupsOf() {
        std::vector<std::vector<const IndianRummyCard*>> out;
        for (const CardList& g : Human()->groupICardTransToCard) {
            out.emplace_back();
            for (const CardPtr& c : g) out.back().push_back(c.get());
        }
        return out;
    }
    bool humanPlays = false;
};

TEST_F(TableFaults, TheGameEndsOnceHoweverItIsCalled) {
    ASSERT_TRUE(Start(3, 3));
    ASSERT_TRUE(UntilHumanDraws());
    GameManager& g = *Game();
    // A bot's declaration and a stock-out close together, then two presses of Declare.
    g.CallForGameOver(1);
    g.CallForGameOver(-1);
    ASSERT_TRUE(PlayUntil(
        [] {
            return PlayerUIManager::instance->IsOn(
                PlayerUIManager::instance->mDeclareButtonTrans.get());
        },
        2000));
    PlayerUIManager::instance->OnDeclareButtonClick();
    PlayerUIManager::instance->OnDeclareButtonClick();
    g.GameOver();
    g.CallForGameOver(0);
    EXPECT_EQ(gameOvers, 1);
    EXPECT_EQ(MatchResults().size(), 1u);
    EXPECT_EQ(engine::Log::Count("Declared Game Over!"), 0);
    ASSERT_TRUE(PlayUntil([] { return Game()->mScoreboardManager->IsShown(); }, 5000));
    EXPECT_EQ(engine::Log::Count("__GameOver: playingPlayers len"), 1);
}

TEST_F(TableFaults, ADrawTakesThePilesTopWhicheverCardWasPressed) {
    ASSERT_TRUE(Start(4, 2));
    ASSERT_TRUE(UntilHumanDraws());
    BoardCardsManager& b = *Board();
    ASSERT_GT(b._hiddenCards.size(), 2u);
    const CardPair pressed{b._hiddenCardTransforms.front(), b._hiddenCards.front()};
    const CardPtr top = b._hiddenCards.back();
    InputHandler& in = *InputHandler::instance;
    in.OnPointerDown(pressed);
    in.OnPointerUp();
    EXPECT_GE(Human()->ViewOf(top) ? 1 : 0, 1) << "the stock's top went to the hand";
    EXPECT_TRUE(Contains(b._hiddenCards, pressed.card));
    EXPECT_EQ(Human()->handCount(), 14);
    EXPECT_EQ(in.LastAddedCard.card, top);
}

TEST_F(TableFaults, AnUndoneDrawGoesBackOnTopOfItsPile) {
    ASSERT_TRUE(Start(4, 2));
    ASSERT_TRUE(UntilHumanDraws());
    BoardCardsManager& b = *Board();
    InputHandler& in = *InputHandler::instance;
    for (bool fromStock : {true, false}) {
        const CardPair top = fromStock ? b.StockTop() : b.GetDiscardedDeckCard(false);
        in.OnPointerDown(top);
        in.OnPointerUp();
        ASSERT_EQ(Human()->handCount(), 14);
        // The rewarded advert paid out.
        Human()->RevertCardTake();
        EXPECT_EQ(Human()->handCount(), 13);
        EXPECT_TRUE(Human()->mIsTakingCard);
        EXPECT_EQ(fromStock ? b._hiddenCards.back() : b._discardedDeckCards.back(), top.card);
        // A new draw is accepted once the card has landed, and takes that card again.
        EXPECT_FALSE(in._isInputActive);
        ASSERT_TRUE(PlayUntil([&in] { return in._isInputActive; }, 200));
        in.OnPointerDown(top);
        in.OnPointerUp();
        EXPECT_EQ(in.LastAddedCard.card, top.card);
        Human()->RevertCardTake();
        ASSERT_TRUE(PlayUntil([&in] { return in._isInputActive; }, 200));
    }
    ExpectEveryCardOnce(*Game());
}

TEST_F(TableFaults, ADragThatLandsNowhereLeavesTheHand) {
    ASSERT_TRUE(Start(5, 2));
    ASSERT_TRUE(UntilHumanDraws());
    ASSERT_TRUE(PlayUntil(
        [] { return !engine::tw::IsTweening(Human()->playerCardTransToCardList.front().View()); },
        200));
    InputHandler& in = *InputHandler::instance;
    const auto hand = Hand();
    const auto groups = GroupsOf();
    struct Case {
        const char* what;
        engine::Vec2 offset;  // from the card, in the screen-pixel world
    } cases[] = {{"far above the table", {0, 700}}, {"a tap that moved a little", {3, 2}}};
    for (const Case& c : cases) {
        const CardPair card = Human()->playerCardTransToCardList[4];
        const engine::Vec3 at = card.View()->position();
        in.OnPointerDown(card);
        in.OnDrag({at.x + c.offset.x * 0.5f, at.y + c.offset.y * 0.5f, at.z});
        in.OnDrag({at.x + c.offset.x, at.y + c.offset.y, at.z});
        in.OnPointerUp();
        EXPECT_EQ(Hand(), hand) << c.what;
        EXPECT_EQ(GroupsOf(), groups) << c.what;
        EXPECT_EQ(Human()->handCount(), 13) << c.what;
    }
}

TEST_F(TableFaults, TheHumanDeclaresOnlyOnItsOwnTurn) {
    humanPlays = true;
    ASSERT_TRUE(Start(6, 2));
    // Wait until the bot has drawn and holds 14 cards.
    ASSERT_TRUE(PlayUntil(
        [] { return Game()->CurrentSeat() == 1 && Game()->mPlayerScripts[1]->handCount() == 14; },
        100000));
    humanPlays = false;
    // The human's 13 cards rearranged into four pure runs: a hand that scores 0.
    Player& h = *Human();
    CardList cards = PlayerAndAi::GetAllValues(h.playerCardTransToCardList);
    ASSERT_EQ(cards.size(), 13u);
    const char* wanted[13] = {"2S", "3S",  "4S", "5H", "6H", "7H", "8C",
                              "9C", "10C", "JD", "QD", "KD", "AD"};
    for (int i = 0; i < 13; ++i) {
        const CardPtr made = C(wanted[i]);
        cards[static_cast<std::size_t>(i)]->IrCardType = made->IrCardType;
        cards[static_cast<std::size_t>(i)]->Value = made->Value;
        cards[static_cast<std::size_t>(i)]->Point = made->Point;
        cards[static_cast<std::size_t>(i)]->IsJokerCard = false;
    }
    h.RepositionCards({{cards[0], cards[1], cards[2]},
                       {cards[3], cards[4], cards[5]},
                       {cards[6], cards[7], cards[8]},
                       {cards[9], cards[10], cards[11], cards[12]}});
    EXPECT_EQ(h.mScore, 0);
    EXPECT_EQ(Game()->_gameStatus, GameStatus::PLAYING) << "declared while the bot held 14 cards";
    // On the human's own turn the hand is declared.
    ASSERT_TRUE(PlayUntil([] { return Game()->_gameStatus == GameStatus::GAME_OVER; }, 100000));
    ASSERT_EQ(winners.size(), 1u);
    EXPECT_EQ(winners[0], 0);
}

TEST_F(TableFaults, LeavingOrReplayingMidDealLeavesNothingBehind) {
    ASSERT_TRUE(Start(8, 4));
    ASSERT_TRUE(PlayUntil([] { return Human() && Human()->handCount() == 13; }, 20000));
    Commons::SceneHandler::mInstance->ReloadCurrentScene();
    // A second press while the change runs changes nothing more.
    Commons::SceneHandler::mInstance->ReloadCurrentScene();
    ASSERT_TRUE(PlayUntil(
        [] {
            return engine::Log::Count("IndianRummyScene is loaded") >= 2 && Human() &&
                   Human()->handCount() == 13 && Human()->_isInitDistribution;
        },
        40000));
    Commons::SceneHandler::mInstance->LoadLobbyScene();
    ASSERT_TRUE(rt->RunUntil([] { return Commons::IsSceneOpen("LobbyScene"); }, 20));
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
    EXPECT_EQ(MatchResults().size(), 0u);
}

}  // namespace
}  // namespace indian_rummy_testing
