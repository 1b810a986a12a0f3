// The human's seat and the bot at the real table, without autoplay: the first turn's limits,
// the timer's automatic play, a knock pressed twice, and the bot's gin test.
#include <array>
#include <cstdlib>
#include <map>

#include "engine/input.h"
#include "engine/screen.h"
#include "engine/ui/screen_space.h"
#include "tests/games/rummy/gin_rummy/flow_fixture.h"
#include "tests/games/rummy/gin_rummy/rules/cards_fixture.h"

namespace gin_rummy_testing {
namespace {

class SeatTest : public FlowTest {
protected:
    // Gives a seat's cards other faces, for a hand the test needs (the deck then holds
    // duplicates, so the whole-table checks are off).
    void Rewrite(PlayerAndAi& seat, const CardGroup& faces) {
        GameManager::onTurnEnd = nullptr;
        GameManager::onRoundOver = nullptr;
        for (std::size_t i = 0; i < faces.size() && i < seat.PlayerCardTransToCardList.size();
             ++i) {
            GinRummyCard& c = *seat.PlayerCardTransToCardList[i].card;
            c.SetCardType(faces[i]->CardType);
            c.SetValue(faces[i]->Value);
        }
    }
    PlayerUIManager* Controls() { return Human()->mPlayerUIManager; }
    InputHandler* Input() { return Human()->mInputHandler; }
    void SkipFirstTurnAndWaitForTheNext() {
        Controls()->OnSkipButtonClick();
        ASSERT_TRUE(PlayUntil([] { return !Human()->mIsPlayersTurn; }, 100));
        ASSERT_TRUE(PlayUntil([] { return Human()->mIsPlayersTurn; }, 20000));
    }
};

TEST_F(SeatTest, OneDeckDealsTenEachAndLeavesThirtyOneInTheStock) {
    ASSERT_TRUE(OpenUntilHumanTurn(3));
    EXPECT_EQ(Board()->mDeckCount, 1);
    EXPECT_EQ(Board()->_hidden.size(), 31u);
    EXPECT_EQ(Board()->_discarded.size(), 1u);
    EXPECT_EQ(Board()->mHiddenDeckCardCountText->text, "31");
    EXPECT_EQ(Human()->PlayerCardTransToCardList.size(), 10u);
    EXPECT_EQ(Bot()->PlayerCardTransToCardList.size(), 10u);
    EXPECT_TRUE(Human()->mIsFirstTurn);
    EXPECT_TRUE(PlayerUIManager::IsOn(Controls()->mSkipButton.get()));
    EXPECT_FALSE(PlayerUIManager::IsOn(Controls()->mKnockButton.get()));
}

TEST_F(SeatTest, FirstTurnStockRefusesWithAToastAndTheUpCardCanBeTaken) {
    ASSERT_TRUE(OpenUntilHumanTurn(4));
    const CardPair stockTop = Board()->GetHiddenDeckCard(false);
    Input()->OnPointerDown(stockTop);
    Input()->OnPointerUp();
    EXPECT_EQ(Board()->_hidden.size(), 31u);
    EXPECT_EQ(Human()->PlayerCardTransToCardList.size(), 10u);
    EXPECT_EQ(Controls()->mToastText->text, "You Can Pick Up Or Pass");
    // A hand card dropped on the pile with ten cards only sorts the hand again.
    const CardPair first = Human()->PlayerCardTransToCardList.front();
    Input()->OnPointerDown(first);
    Input()->OnDrag(Input()->mDiscardedCardsTrans->anchoredPosition);
    Input()->OnPointerUp();
    EXPECT_EQ(Board()->_discarded.size(), 1u);
    EXPECT_EQ(Human()->PlayerCardTransToCardList.size(), 10u);
    const CardPair up = Board()->GetDiscardedDeckCard(false);
    Input()->OnPointerDown(up);
    Input()->OnPointerUp();
    EXPECT_EQ(Human()->PlayerCardTransToCardList.size(), 11u);
    EXPECT_TRUE(Board()->_discarded.empty());
    EXPECT_EQ(up.card->CardHolder, CardHolder::PLAYER);
    EXPECT_FALSE(Human()->mIsFirstTurn);
}

TEST_F(SeatTest, TimerOnTheFirstTurnPassesWithoutDrawing) {
    ASSERT_TRUE(OpenUntilHumanTurn(5));
    const std::size_t stock = Board()->_hidden.size();
    ASSERT_TRUE(PlayUntil([] { return !Human()->mIsPlayersTurn; }, 20000));
    EXPECT_EQ(Board()->_hidden.size(), stock);
    EXPECT_EQ(Human()->PlayerCardTransToCardList.size(), 10u);
    EXPECT_EQ(Human()->answersGiven(), 1);
    ASSERT_TRUE(PlayUntil([] { return Game()->currTraderIndex() == 1; }, 2000));
}

TEST_F(SeatTest, TimerOnALaterTurnDrawsFromTheStockAndDiscards) {
    ASSERT_TRUE(OpenUntilHumanTurn(6));
    SkipFirstTurnAndWaitForTheNext();
    const std::size_t stock = Board()->_hidden.size();
    const std::size_t pile = Board()->_discarded.size();
    ASSERT_TRUE(PlayUntil([] { return !Human()->mIsPlayersTurn; }, 20000));
    if (Game()->GetGameStatus() != GameStatus::PLAYING) GTEST_SKIP() << "the hand knocked";
    EXPECT_EQ(Board()->_hidden.size(), stock - 1);
    EXPECT_EQ(Board()->_discarded.size(), pile + 1);
    EXPECT_EQ(Human()->PlayerCardTransToCardList.size(), 10u);
    // A timer that fires again after the turn has ended does nothing.
    Human()->OnTimerEnd();
    EXPECT_EQ(Board()->_hidden.size(), stock - 1);
}

TEST_F(SeatTest, KnockPressedTwiceEndsTheRoundOnce) {
    ASSERT_TRUE(OpenUntilHumanTurn(7));
    SkipFirstTurnAndWaitForTheNext();
    Rewrite(*Human(), Hand("AS 2S 3S 4H 5H 6H 7C 8C 9C KD"));
    int roundOvers = 0;
    GameManager::onRoundOver = [&roundOvers](GameManager&) { ++roundOvers; };
    Human()->DoBestSort(true);
    EXPECT_EQ(Human()->mDeadWoodCount, 10);
    ASSERT_TRUE(PlayerUIManager::IsOn(Controls()->mKnockButton.get()));
    EXPECT_FALSE(PlayerUIManager::IsOn(Controls()->mGinButton.get()));
    Controls()->OnKnockButtonClick();
    Controls()->OnKnockButtonClick();
    Human()->OnGinOrKnockButtonClick(false);
    Human()->OnTimerEnd();
    EXPECT_EQ(Game()->GetGameStatus(), GameStatus::ROUND_OVER);
    EXPECT_EQ(Human()->PlayerCardTransToCardList.size(), 10u);
    ASSERT_TRUE(PlayUntil([&] { return roundOvers > 0; }, 2000));
    ASSERT_TRUE(PlayUntil([] { return engine::Log::Count("__ShowScoreboard") > 0; }, 4000));
    EXPECT_EQ(roundOvers, 1);
    EXPECT_EQ(engine::Log::Count("__OnGinOrKnockButtonClick: KNOCK"), 1);
    EXPECT_EQ(Game()->mRoundOverType, RoundOverType::KNOCK);
    EXPECT_EQ(Game()->mRoundOverCallPlayerIndex, 0);
    // Continue pressed twice (unless the knock already ended the match) starts one round.
    if (Game()->IsMatchOver()) return;
    Game()->OnContinueButtonClick();
    Game()->OnContinueButtonClick();
    ASSERT_TRUE(
        PlayUntil([] { return Game()->mRoundCount == 2 && Human()->mIsPlayersTurn; }, 20000));
    for (int i = 0; i < 120; ++i) Step();
    EXPECT_EQ(engine::Log::Count("__InitRound: round 2"), 1);
    EXPECT_EQ(engine::Log::Count("__InitRound: round 3"), 0);
}

// What the player sees of the hand: the deadwood label's number, the cards the strips leave
// unmarked, and the melds the strips mark, each colour one group.
struct Seen {
    int label = -1;
    int unmarked = 0;
    std::vector<CardGroup> melds;
};

Seen Look(const Player& h) {
    Seen seen;
    seen.label = std::atoi(h.mPlayerUIManager->mDeadWoodCountText->text.c_str());
    std::map<std::array<float, 3>, CardGroup> byColour;
    for (const CardPair& p : h.PlayerCardTransToCardList) {
        const engine::Image* strip = h.mCardComboHighlightManager->StripOf(p.view.get());
        if (strip && strip->gameObject().activeSelf()) {
            byColour[{strip->color.r, strip->color.g, strip->color.b}].push_back(p.card);
        } else {
            seen.unmarked += p.card->Point;
        }
    }
    for (auto& [colour, cards] : byColour) seen.melds.push_back(cards);
    return seen;
}

TEST_F(SeatTest, TheLabelTheStripsAndTheOfferAgreeThroughDrawsAndDrags) {
    ASSERT_TRUE(OpenUntilHumanTurn(9));
    SkipFirstTurnAndWaitForTheNext();
    if (Game()->GetGameStatus() != GameStatus::PLAYING) GTEST_SKIP() << "the bot went gin";
    // The hand a player met: three fives kept together, the spade run spread apart.
    Rewrite(*Human(), Hand("5S 5C 5D 2H 4D 8S 2C 7S 4S 6S"));
    const CardPair top = Board()->GetHiddenDeckCard(false);
    top.card->SetCardType(Commons::CardType::Spade);
    top.card->SetValue(2);
    int roundDeadwood = -1;
    GameManager::onRoundOver = [&roundDeadwood](GameManager& g) {
        roundDeadwood = g.Seat(0)->mDeadWoodCount;
    };
    auto settle = [this] { PlayUntil([] { return false; }, 50); };
    struct Step {
        const char* what;
        std::function<void()> act;
        int deadwood, melds;
        bool knock;
    };
    InputHandler* in = Input();
    const Step steps[] = {
        // The player's own order: only the fives lie together.
        {"as laid out", [] { Human()->DoBestSort(false); }, 33, 1, false},
        {"sorted", [this] { Controls()->OnBestSortButtonClick(); }, 12, 2, false},
        // The 2S joins at the end, apart from the twos; throwing the 4D would leave 10.
        {"after the draw",
         [in, top] {
             in->OnPointerDown(top);
             in->OnPointerUp();
         },
         14, 2, true},
        // Dragged in beside the twos: a third meld.
        {"after a drag",
         [this, in, top] {
             const CardPairs& hand = Human()->PlayerCardTransToCardList;
             const float x = Human()->ViewOf(hand[7].card)->anchoredPosition.x + 10;
             const engine::Vec2 at{x, top.view->anchoredPosition.y};
             in->OnPointerDown(hand.back());
             for (int i = 0; i < 3; ++i) {
                 in->OnDrag(at);
                 rt->Frame(1.0 / 60);
             }
             in->OnPointerUp();
         },
         8, 3, true},
    };
    for (const Step& step : steps) {
        step.act();
        settle();
        const Seen seen = Look(*Human());
        EXPECT_EQ(seen.label, step.deadwood) << step.what;
        EXPECT_EQ(seen.unmarked, seen.label) << step.what << ": the label counts other cards";
        EXPECT_EQ(seen.melds.size(), static_cast<std::size_t>(step.melds)) << step.what;
        for (const CardGroup& meld : seen.melds)
            EXPECT_NE(Utilities::GetCardGroupCombo(meld), ComboType::NOT_CORRECT) << step.what;
        EXPECT_EQ(PlayerUIManager::IsOn(Controls()->mKnockButton.get()), step.knock) << step.what;
        EXPECT_FALSE(PlayerUIManager::IsOn(Controls()->mGinButton.get())) << step.what;
    }
    // Knock throws the 4D and lays down what the hand then shows: 4 points, the 4S.
    Controls()->OnKnockButtonClick();
    settle();
    EXPECT_EQ(Look(*Human()).label, 4);
    EXPECT_EQ(Look(*Human()).unmarked, 4);
    ASSERT_TRUE(PlayUntil([&roundDeadwood] { return roundDeadwood >= 0; }, 4000));
    EXPECT_EQ(roundDeadwood, 4);
    EXPECT_EQ(Game()->mRoundOverType, RoundOverType::KNOCK);
}

TEST_F(SeatTest, TheBotGoesGinOnlyWhenItsDiscardLeavesNoDeadwood) {
    struct Case {
        const char* hand;  // ten cards, then the card taken from the open pile
        bool gin;
    };
    // The card just taken may not be thrown, so the bot's own pick falls on another card: a
    // ten-point king out of a set would pass a test on points alone and leave 3 behind.
    const Case cases[] = {{"KS KH KC 4S 5S 6S 7H 8H 9H 3C 5D", false},
                          {"KS KH KC 4S 5S 6S 7H 8H 9H 10H 5D", true}};
    for (const Case& c : cases) {
        Restart();
        ResetAutoplayMatchCount();
        ASSERT_TRUE(OpenUntilHumanTurn(8));
        const CardGroup faces = Hand(c.hand);
        Rewrite(*Bot(), faces);
        CardPair taken = Board()->GetDiscardedDeckCard(true);
        ASSERT_TRUE(taken.card);
        taken.card->SetCardType(faces.back()->CardType);
        taken.card->SetValue(faces.back()->Value);
        Bot()->SetCards({taken});
        Bot()->LastAddedCard = taken.card;
        Bot()->DiscardCard();
        ASSERT_EQ(Bot()->PlayerCardTransToCardList.size(), 10u) << c.hand;
        const int left = Utilities::GetMinDeadwood(CardsOf(Bot()->PlayerCardTransToCardList));
        EXPECT_EQ(Game()->GetGameStatus() == GameStatus::ROUND_OVER, c.gin) << c.hand;
        EXPECT_EQ(left == 0, c.gin) << c.hand << " leaves " << left;
        EXPECT_EQ(Bot()->mDeadWoodCount, left);
    }
}

}  // namespace
}  // namespace gin_rummy_testing

namespace gin_rummy_testing {
namespace {

TEST_F(FlowTest, LeavingOrReplayingMidDealLeavesNothingBehind) {
    ASSERT_TRUE(OpenScene(kSceneName));
    // Part way into the shuffle and deal.
    PlayUntil([] { return false; }, 40);
    ASSERT_TRUE(Game());
    Game()->OnPlayAgainButtonClick();
    Game()->OnPlayAgainButtonClick();
    ASSERT_TRUE(PlayUntil([] { return Human() && Human()->mIsPlayersTurn; }, 30000));
    EXPECT_EQ(engine::Log::Count("__InitRound: round 1"), 2);
    EXPECT_EQ(Human()->PlayerCardTransToCardList.size(), 10u);
    // Back to the lobby in the middle of the bot's wait.
    Commons::SetBeforeTableHook(nullptr);
    Human()->LoseTurn(0);
    ASSERT_TRUE(PlayUntil([] { return Game()->currTraderIndex() == 1; }, 100));
    Game()->OnLobbyButtonClick();
    ASSERT_TRUE(PlayUntil([] { return Commons::IsSceneOpen("LobbyScene"); }, 30000));
    EXPECT_FALSE(Game());
    for (int i = 0; i < 300; ++i) Step();
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
    EXPECT_EQ(engine::Log::Count("__InitRound: round 1"), 2);
}

}  // namespace
}  // namespace gin_rummy_testing

namespace gin_rummy_testing {
namespace {

// A person's taps and drags, through the pointer: the up-card taken by a tap, then a hand card
// dragged onto the open pile.
TEST_F(FlowTest, APointerTakesTheUpCardAndDragsADiscardOntoThePile) {
    engine::Screen::SetSize(720, 1280);
    ASSERT_TRUE(OpenUntilHumanTurn(4));
    PlayUntil([] { return false; }, 30);
    auto press = [this](engine::Vec2 at) {
        engine::Input::InjectPointer(engine::PointerPhase::Down, at);
        rt->Frame(1.0 / 60);
    };
    auto release = [this](engine::Vec2 at) {
        engine::Input::InjectPointer(engine::PointerPhase::Up, at);
        rt->Frame(1.0 / 60);
    };
    const CardPair up = Board()->GetDiscardedDeckCard(false);
    const engine::Vec2 pile = engine::ScreenPointOf(up.view->gameObject());
    press(pile);
    release(pile);
    ASSERT_EQ(Human()->PlayerCardTransToCardList.size(), 11u);
    // The hand settles, then its last card goes onto the pile.
    PlayUntil([] { return !Human()->mInputHandler->mIsCardMoving; }, 600);
    PlayUntil([] { return false; }, 40);
    const CardPair last = Human()->PlayerCardTransToCardList.back();
    const engine::Vec2 from = engine::ScreenPointOf(last.view->gameObject());
    press(from);
    for (int i = 1; i <= 10; ++i) {
        const float t = static_cast<float>(i) / 10;
        engine::Input::InjectPointer(engine::PointerPhase::Move, {from.x + (pile.x - from.x) * t,
                                                                  from.y + (pile.y - from.y) * t});
        rt->Frame(1.0 / 60);
    }
    release(pile);
    EXPECT_EQ(Human()->PlayerCardTransToCardList.size(), 10u);
    ASSERT_FALSE(Board()->_discarded.empty());
    EXPECT_EQ(Board()->_discarded.back().card, last.card);
    EXPECT_FALSE(Human()->mIsPlayersTurn);
}

}  // namespace
}  // namespace gin_rummy_testing

namespace gin_rummy_testing {
namespace {

TEST_F(FlowTest, TouchesDuringTheDealDoNothing) {
    ASSERT_TRUE(OpenScene(kSceneName));
    ASSERT_TRUE(
        PlayUntil([] { return Human() && !Human()->PlayerCardTransToCardList.empty(); }, 20000));
    ASSERT_TRUE(Human()->IsInitialDistribution);
    InputHandler* input = Human()->mInputHandler;
    input->OnPointerDown(Human()->PlayerCardTransToCardList.front());
    EXPECT_FALSE(input->mIsDrag);
    input->OnDrag({0, 0});
    input->OnPointerUp();
    EXPECT_EQ(engine::Log::Count("__MakePlayerTrade"), 0);
    ASSERT_TRUE(PlayUntil([] { return Human()->mIsPlayersTurn; }, 20000));
    EXPECT_EQ(Human()->PlayerCardTransToCardList.size(), 10u);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

}  // namespace
}  // namespace gin_rummy_testing
