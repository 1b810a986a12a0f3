// The table's faults, each through the real scene: the game ends once, a draw takes the pile's
// top, a drag that lands nowhere leaves the hand as it was, a hand brought to 0 is declared at
// once whoever holds the turn, and leaving or replaying mid-deal leaves nothing behind.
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

// Rewrites the faces of the human's first 13 cards into four pure runs, a hand that scores 0
// once grouped as runs (the deck then holds duplicates, so the whole-table checks are off).
void MakeRuns(Player& h) {
    const char* wanted[13] = {"2S", "3S",  "4S", "5H", "6H", "7H", "8C",
                              "9C", "10C", "JD", "QD", "KD", "AD"};
    CardList cards = PlayerAndAi::GetAllValues(h.playerCardTransToCardList);
    for (int i = 0; i < 13; ++i) {
        const CardPtr made = C(wanted[i]);
        CardPtr& c = cards[static_cast<std::size_t>(i)];
        c->IrCardType = made->IrCardType;
        c->Value = made->Value;
        c->Point = made->Point;
        c->IsJokerCard = false;
    }
}

CardGroups Runs(const Player& h) {
    const CardList c = PlayerAndAi::GetAllValues(h.playerCardTransToCardList);
    return {
        {c[0], c[1], c[2]}, {c[3], c[4], c[5]}, {c[6], c[7], c[8]}, {c[9], c[10], c[11], c[12]}};
}

TEST_F(TableFaults, AHandBroughtToZeroIsDeclaredAtOnceWhileABotPlays) {
    humanPlays = true;
    ASSERT_TRUE(Start(6, 2));
    // The bot has drawn and holds 14 cards.
    ASSERT_TRUE(PlayUntil(
        [] { return Game()->CurrentSeat() == 1 && Game()->mPlayerScripts[1]->handCount() == 14; },
        100000));
    humanPlays = false;
    GameManager::onTurnStart = nullptr;
    GameManager::onTurnEnd = nullptr;
    GameManager::onGameOver = [this](GameManager&, int winner) { winners.push_back(winner); };
    Player& h = *Human();
    MakeRuns(h);
    h.RepositionCards(Runs(h));
    EXPECT_EQ(h.mScore, 0);
    EXPECT_EQ(Game()->_gameStatus, GameStatus::GAME_OVER) << "waited for the human's turn";
    ASSERT_EQ(winners.size(), 1u);
    EXPECT_EQ(winners[0], 0);
    // The bot is scored on all 14 cards it held, each in one of its groups.
    const PlayerAndAi& bot = *Game()->mPlayerScripts[1];
    std::size_t grouped = 0;
    for (const CardList& g : bot.FinalGroups()) grouped += g.size();
    EXPECT_EQ(grouped, 14u);
    EXPECT_EQ(bot.mScore, ScoreOfGroups(bot.FinalGroups()));
    // Its turn does not go on.
    for (int i = 0; i < 200; ++i) Step();
    EXPECT_EQ(bot.handCount(), 14);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(TableFaults, TheHumansDiscardThatLeavesZeroEndsTheGameBeforeTheCardLands) {
    ASSERT_TRUE(Start(9, 2));
    ASSERT_TRUE(UntilHumanDraws());
    InputHandler& in = *InputHandler::instance;
    in.OnPointerDown(Board()->StockTop());
    in.OnPointerUp();
    ASSERT_EQ(Human()->handCount(), 14);
    GameManager::onTurnStart = nullptr;
    GameManager::onTurnEnd = nullptr;
    GameManager::onGameOver = [this](GameManager&, int winner) { winners.push_back(winner); };
    Player& h = *Human();
    MakeRuns(h);
    // The 14th card stands alone in the last group; it is the one thrown.
    CardGroups groups = Runs(h);
    const CardPair extra = h.playerCardTransToCardList.back();
    groups.push_back({extra.card});
    h.RepositionCards(groups);
    ASSERT_EQ(Game()->_gameStatus, GameStatus::PLAYING) << "14 cards scoring 0 do not end it";
    h.DiscardCard(extra, false);
    EXPECT_EQ(Game()->_gameStatus, GameStatus::GAME_OVER);
    ASSERT_EQ(winners.size(), 1u);
    EXPECT_EQ(winners[0], 0);
    EXPECT_EQ(Board()->_discardedDeckCards.back(), extra.card);
}

TEST_F(TableFaults, TheScoreboardRestsWithNothingMovingBehindIt) {
    ASSERT_TRUE(Start(11, 3));
    ASSERT_TRUE(UntilHumanDraws());
    Game()->mScoreboardManager->playAgainDelay = 600;
    GameManager::onTurnStart = nullptr;
    GameManager::onTurnEnd = nullptr;
    GameManager::onGameOver = nullptr;
    // Declared from the turn's start, while the arrows bob over the piles and the seat's light
    // turns.
    Player& h = *Human();
    MakeRuns(h);
    h.RepositionCards(Runs(h));
    ASSERT_EQ(Game()->_gameStatus, GameStatus::GAME_OVER);
    ASSERT_TRUE(PlayUntil([] { return Game()->mScoreboardManager->IsShown(); }, 5000));
    for (int i = 0; i < 300; ++i) {
        CloseHouseAdverts();
        rt->FrameMicros(engine::ToMicros(1.0 / 30));
    }
    bool wantsFrames = true;
    rt->NextEventIn(&wantsFrames);
    EXPECT_FALSE(wantsFrames) << "something animates behind the board";
}

TEST_F(TableFaults, TheShuffleOfTheTwoDecksTakesAboutAsLongAsOneDecksWould) {
    ASSERT_TRUE(Start(10, 2));
    const engine::Micros opened = rt->time().time;
    ASSERT_TRUE(PlayUntil([] { return Board()->_declaredJokerCard != nullptr; }, 20000));
    const double seconds = engine::ToSeconds(rt->time().time - opened);
    // The riffle at the card kit's own pace took over 11 s for 108 cards, 6 s for 52.
    EXPECT_GT(seconds, 4.0);
    EXPECT_LT(seconds, 6.5);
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
