// The table's flow at the points where it can go wrong: the first round's deal and trump, the
// human's trump panel, a trade in the trading panel, card taps while the seat may not play, the
// score card's buttons, a deal that breaks, and a control autoplay cannot press.
#include "engine/tweens.h"
#include "engine/ui/button.h"
#include "games/trick/two_three_five/ui_manager.h"
#include "shell/services/autoplay.h"
#include "tests/games/trick/two_three_five/flow_fixture.h"

namespace two_three_five_testing {
namespace {

int LinesContaining(const std::string& text) {
    int n = 0;
    for (const engine::LogLine& l : engine::Log::Lines()) {
        if (l.text.find(text) != std::string::npos) ++n;
    }
    return n;
}

// Round 1: seat 2 deals, the human gets five cards and the trump panel; Ready does nothing until
// a suit is picked, the tick follows the pick, and the chosen suit is the round's trump.
TEST_F(FlowTest, TheHumanChoosesTrumpOnFiveCardsInTheFirstRound) {
    ASSERT_TRUE(OpenUntil(3, [] { return Human() && Human()->IsAwaitingTrump(); }));
    GameManager* g = Game();
    Player* human = Human();
    EXPECT_EQ(g->mDealerIndex, 2);
    EXPECT_EQ(human->mPlayingCards.size(), 5u);
    EXPECT_EQ(g->Seat(1)->mPlayingCards.size(), 0u);
    EXPECT_EQ(human->mScoreCountText->text, "0 / 5");
    EXPECT_EQ(g->Seat(1)->mScoreCountText->text, "0 / 3");
    EXPECT_EQ(g->Seat(2)->mScoreCountText->text, "0 / 2");
    EXPECT_TRUE(human->mTrumpPanelCg->gameObject().activeSelf());
    human->OnTrumpCardReadyClick();
    EXPECT_TRUE(human->IsAwaitingTrump());
    human->OnTrumpCardClick(2);
    human->OnTrumpCardClick(1);
    EXPECT_TRUE(human->mTrumpPanelTickGo[1]->activeSelf());
    EXPECT_FALSE(human->mTrumpPanelTickGo[2]->activeSelf());
    human->OnTrumpCardReadyClick();
    EXPECT_FALSE(human->IsAwaitingTrump());
    EXPECT_EQ(g->_trumpCardType, CardType::Heart);
    EXPECT_TRUE(g->mUIManager->mTrumpHolderCg->gameObject().activeSelf());
    // The rest is dealt, there is nothing to trade, and the human leads the first trick.
    ASSERT_TRUE(PlayUntil([] { return Human()->IsAwaitingCard(); }, 20000));
    EXPECT_TRUE(trades.empty());
    EXPECT_EQ(deals, 1);
    EXPECT_EQ(g->mHandManager->trickPlayerSequence(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(g->mHandManager->CurrTrickHand().empty());
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// A trade of two with the human as taker: taps out of turn do nothing, take and give alternate,
// the counter counts down, both hands keep ten cards, and the panel closes 0.3 s after the last
// give before the trading phase goes on. A play tap during the trade is ignored.
TEST_F(FlowTest, AHumanTradeTakesAndGivesInTurn) {
    ASSERT_TRUE(OpenUntil(3, [] { return Human() && Human()->IsAwaitingTrump(); }));
    Player* human = Human();
    human->OnTrumpCardClick(0);
    human->OnTrumpCardReadyClick();
    ASSERT_TRUE(PlayUntil([] { return Human()->IsAwaitingCard(); }, 20000));
    PlayerAndAI* giver = Game()->Seat(1);
    const CardPairs ownBefore = human->mPlayingCards;
    bool done = false;
    human->TradeCards(1, 2, [&done] { done = true; });
    EXPECT_EQ(human->mTradeCountLeftText->text, "Trade 2 Cards");
    ASSERT_TRUE(PlayUntil(
        [] { return !engine::tw::IsTweening(&Human()->mTradingCardHolderCg->transform()); }, 2000));
    // A play tap, and a give before any take: nothing.
    human->OnPlayingCardClick(human->mPlayingCards[0]);
    human->OnTradingCardClick(human->mPlayingCards[0], true);
    EXPECT_EQ(human->mPlayingCards.size(), 10u);
    EXPECT_EQ(giver->mPlayingCards.size(), 10u);
    const CardPair first = giver->mPlayingCards[3];
    const CardPair second = giver->mPlayingCards[5];
    human->OnTradingCardClick(first, false);
    EXPECT_EQ(human->mPlayingCards.size(), 11u);
    EXPECT_EQ(giver->mPlayingCards.size(), 9u);
    // A second take before giving: nothing.
    human->OnTradingCardClick(second, false);
    EXPECT_EQ(giver->mPlayingCards.size(), 9u);
    // The card just taken cannot be given back: its tap handler is gone.
    EXPECT_EQ(first.view->gameObject().GetComponent<engine::Button>()->onClick.listenerCount(), 0);
    human->OnTradingCardClick(ownBefore[0], true);
    EXPECT_EQ(human->mTradeCountLeftText->text, "Trade 1 Cards");
    EXPECT_EQ(human->mPlayingCards.size(), 10u);
    EXPECT_EQ(giver->mPlayingCards.size(), 10u);
    EXPECT_EQ(giver->mPlayingCards.back().card, ownBefore[0].card) << "a given card goes last";
    human->OnTradingCardClick(second, false);
    human->OnTradingCardClick(ownBefore[1], true);
    EXPECT_EQ(human->mTradeCountLeftText->text, "Trade 0 Cards");
    EXPECT_FALSE(human->_isTradingCards);
    EXPECT_FALSE(done);
    ASSERT_TRUE(PlayUntil([&done] { return done; }, 200));
    EXPECT_EQ(IndexOfCard(human->mPlayingCards, first.card.get()) >= 0, true);
    EXPECT_EQ(IndexOfCard(giver->mPlayingCards, ownBefore[1].card.get()) >= 0, true);
    // The giver is back in its place at the table.
    EXPECT_EQ(giver->gameObject().parent()->name, "Seats");
    ASSERT_TRUE(
        PlayUntil([] { return !Human()->mTradingCardHolderCg->gameObject().activeSelf(); }, 200));
}

// Holding the led suit darkens the rest, which ignore taps; taps while a bot is to play are
// ignored too.
TEST_F(FlowTest, CardsThatMayNotBePlayedAreDarkAndIgnoreTaps) {
    Commons::AutoplaySeat::SetOn(true);
    bool checked = false;
    PlaySeat0([&checked] {
        Player* h = Human();
        const Hand trick = Game()->mHandManager->CurrTrickHand();
        if (h->IsAwaitingCard() && !trick.empty() &&
            HasSuit(CardsOf(h->mPlayingCards), trick.front().cardType()) &&
            !h->_nonPlayableCardIndexes.empty() && !checked) {
            checked = true;
            const int bad = h->_nonPlayableCardIndexes.front();
            const CardPair pair = h->mPlayingCards[static_cast<std::size_t>(bad)];
            EXPECT_NE(pair.card->cardType(), trick.front().cardType());
            EXPECT_TRUE(pair.view->gameObject().GetChild(4)->activeSelf());
            h->OnPlayingCardClick(pair);
            EXPECT_TRUE(h->IsAwaitingCard());
        }
        if (Commons::AutoplaySeat* seat = Commons::AutoplaySeat::Instance.get())
            seat->mPlayForHuman();
    });
    ASSERT_TRUE(StartMatch(kSceneName, 2));
    ASSERT_TRUE(PlayUntil([&checked] { return checked || MatchCount() >= 1; }, 400000));
    EXPECT_TRUE(checked) << "the human never followed suit holding other suits";
    // While a bot is to play, a tap plays nothing.
    ASSERT_TRUE(PlayUntil(
        [] {
            HandManager* h = Game()->mHandManager;
            return !h->mCurrTrickCards.empty() && !Human()->IsAwaitingCard() &&
                   !Human()->mPlayingCards.empty();
        },
        100000));
    const std::size_t before = Human()->mPlayingCards.size();
    Human()->OnPlayingCardClick(Human()->mPlayingCards.front());
    EXPECT_EQ(Human()->mPlayingCards.size(), before);
}

// Next Round acts on its first tap only; the score card shows one row for round 1 and totals
// equal to it; opened from the table it offers Continue, which only closes it.
TEST_F(FlowTest, TheScoreCardBetweenRounds) {
    ASSERT_TRUE(StartMatch(kSceneName, 4));
    ASSERT_TRUE(PlayUntil([] { return Game() && Game()->mHandManager->trickCompleteCount() == 3; },
                          200000));
    ScoreCardManager* card = ScoreCard();
    card->ShowScoreCard();
    EXPECT_TRUE(card->mContinueButtonGo->activeSelf());
    EXPECT_FALSE(card->mNextRoundButtonGo->activeSelf());
    EXPECT_TRUE(card->isPlayerProfilesSet());
    EXPECT_EQ(card->mScoreCardPlayerProfiles[0]->GetPlayerName(),
              Game()->Seat(0)->mPlayerProfile->GetPlayerName());
    card->OnContinueButtonClick();
    EXPECT_FALSE(card->isOpen());
    EXPECT_EQ(rounds, 0);
    ASSERT_TRUE(PlayUntil([] { return ScoreCard()->isOpen(); }, 200000));
    EXPECT_EQ(card->rowCount(), 1);
    EXPECT_EQ(card->_playerITotalScoreCount, Game()->_roundIPlayerJScoreCount.front());
    EXPECT_EQ(card->mPlayerITotalScoreCountTexts[1]->text,
              std::to_string(card->_playerITotalScoreCount[1]));
    EXPECT_TRUE(card->mNextRoundButtonGo->activeSelf());
    EXPECT_FALSE(card->mPlayAgainButtonGo->activeSelf());
    // Between rounds the labels are empty.
    EXPECT_EQ(Game()->Seat(0)->mScoreCountText->text, "");
    const int started = LinesContaining("__InitRound: Initiate Round");
    card->OnNextRoundButtonClick();
    card->OnNextRoundButtonClick();
    ASSERT_TRUE(PlayUntil(
        [] { return Game()->mRoundCount == 1 && Game()->_trumpCardType != CardType::None; },
        200000));
    EXPECT_EQ(LinesContaining("__InitRound: Initiate Round"), started + 1);
    // Round 2: seat 0 deals and seat 1 chooses and leads.
    EXPECT_EQ(Game()->mDealerIndex, 0);
    EXPECT_EQ(Game()->Seat(1)->mScoreCountText->text.substr(4), "5");
}

// A deal whose second stage finds the deck short logs the fault and deals the round again from
// a fresh deck; the match goes on.
TEST_F(FlowTest, ABrokenDealIsDealtAgainFromAFreshDeck) {
    bool broken = false;
    GameManager::beforeSecondStageShare = [&broken](GameManager& g, int seat) {
        if (broken || seat != 1) return;
        broken = true;
        g.mDeckManager->_currRoundUsingCardTransToScripts.pop_back();
    };
    ASSERT_TRUE(StartMatch(kSceneName, 5));
    ASSERT_TRUE(PlayUntil([this] { return cardsPlayed >= 3; }, 200000));
    EXPECT_TRUE(broken);
    EXPECT_EQ(Game()->redealCount(), 1);
    EXPECT_EQ(LinesContaining("__DistributeCards: e = "), 1);
    EXPECT_EQ(deals, 1);
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
}

// The Ready button stops taking touches: the trump is made by its handler after one error line,
// and the round is played on.
TEST_F(FlowTest, AControlThatCannotBePressedLogsTheErrorAndTheRunGoesOn) {
    ASSERT_TRUE(StartMatch(kSceneName, 3));
    ASSERT_TRUE(PlayUntil([] { return Game() != nullptr; }, 1000));
    engine::SceneObject* ready = Human()->mTrumpPanelCg->gameObject().Find("ReadyButton");
    ASSERT_TRUE(ready);
    ready->GetComponent<engine::Button>()->interactable = false;
    ASSERT_TRUE(PlayUntil([this] { return cardsPlayed >= 3; }, 200000));
    bool named = false;
    for (const engine::LogLine& l : engine::Log::Lines()) {
        if (l.level == engine::LogLevel::Error &&
            l.text.rfind("autoplay: TwoThreeFive: trump: ", 0) == 0)
            named = true;
    }
    EXPECT_TRUE(named);
    EXPECT_NE(Game()->_trumpCardType, CardType::None);
}

}  // namespace
}  // namespace two_three_five_testing
