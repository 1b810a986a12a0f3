// The table's own behaviour on boards set up by hand: the no-more-moves popup with its undo and
// its new deal, auto-complete, the end of the game, hints and their count, the clock, gestures
// and the sound of a refused one.
#include <algorithm>
#include <cstdlib>

#include "engine/prefs.h"
#include "games/patience/solitaire/solitaire_art.h"
#include "platform/ad_service.h"
#include "shell/services/ad_manager.h"
#include "tests/games/patience/solitaire/flow_fixture.h"

namespace solitaire_testing {
namespace {

int C(CardType suit, int value) {
    return CardId(suit, value);
}

class Table : public FlowTest {
protected:
    Table() {
        // These boards hold only the cards they need.
        BoardManager::onMove = nullptr;
        BoardManager::onUndo = nullptr;
    }
    // Red 9 onto the black 10 turns up the 2 of spades, and then nothing can move.
    static Board LastMoveBoard() {
        Board b;
        b.piles[0] = {{C(CardType::Spade, 2), false}, {C(CardType::Heart, 9), true}};
        b.piles[1] = {{C(CardType::Spade, 10), true}};
        return b;
    }
    static const Move& LastMove() {
        static const Move m{Move::Kind::ToPile, 0, 1, 1};
        return m;
    }
    // Every card dealt face up: nothing hidden, auto-complete may run.
    static Board OpenBoard() {
        Board b = Deal(ShuffledDeck(3));
        for (auto& p : b.piles) {
            for (PileCard& c : p) c.faceUp = true;
        }
        return b;
    }
    static bool PopupOpen() { return Board_()->mNoMoreMovesPanel->IsPanelOpen(); }
};

TEST_F(Table, TheNoMoreMovesPopupUndoesOrStartsANewDeal) {
    ASSERT_TRUE(OpenDealt(1));
    Wait(1);  // the new player's first introduction hint
    ASSERT_EQ(engine::Prefs::GetInt(HintManager::IsIntroductionMatch), 1);
    Board_()->SetBoard(LastMoveBoard());
    Wait(0.5);
    ASSERT_TRUE(Board_()->MoveCards(LastMove()));
    Wait(1);
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(engine::Log::Count("Solitaire: no more moves"), 1);
    EXPECT_FALSE(Game()->isGameOver()) << "the introduction hint does not end the game";
    EXPECT_TRUE(MatchResults().empty());
    // Undo takes the move back and play goes on.
    Board_()->mNoMoreMovesPanel->OnPositiveActionClick();
    Wait(1);
    EXPECT_FALSE(PopupOpen());
    EXPECT_EQ(Board_()->board(), LastMoveBoard());
    EXPECT_FALSE(Game()->isGameOver());
    // The same move again; declining gives the deal up as lost, once, and deals a new one.
    ASSERT_TRUE(Board_()->MoveCards(LastMove()));
    Wait(1);
    ASSERT_TRUE(PopupOpen());
    EXPECT_EQ(engine::Log::Count("Solitaire: no more moves"), 2);
    const int deal = Board_()->dealNumber();
    Board_()->mNoMoreMovesPanel->OnNegativeActionClick();
    Board_()->mNoMoreMovesPanel->OnNegativeActionClick();
    ASSERT_TRUE(
        PlayUntil([deal] { return Board_() && Board_()->dealNumber() != deal && Dealt(); }, 40000));
    EXPECT_EQ(Board_()->board().stock.size(), static_cast<std::size_t>(kStockAfterDeal));
    EXPECT_FALSE(Game()->isGameOver());
    ASSERT_EQ(MatchResults().size(), 1u);
    EXPECT_EQ(MatchResults()[0], "__MatchResult: game=Solitaire match=1 winner=none scores=0");
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(Table, NothingMovesOnceTheGameIsOver) {
    ASSERT_TRUE(OpenDealt(1));
    Board b;
    b.piles[0] = {{C(CardType::Heart, 9), true}};
    b.piles[1] = {{C(CardType::Spade, 10), true}};
    b.stock = {C(CardType::Club, 4)};
    Board_()->SetBoard(b);
    Game()->GameOver(false);
    Wait(1);
    EXPECT_FALSE(Input()->isTakingInput());
    Input()->OnCardDragStart(C(CardType::Heart, 9));
    EXPECT_TRUE(Input()->held().empty());
    EXPECT_FALSE(Board_()->MoveCards({Move::Kind::ToPile, 0, 0, 1}));
    Board_()->ShowNewCard();
    Hints()->OnHintButtonClick();
    EXPECT_EQ(Board_()->board(), b);
    EXPECT_FALSE(Hints()->isHintShowing());
    EXPECT_EQ(MatchResults().size(), 1u);
}

TEST_F(Table, AutoCompleteRunsOnceLockedAndWinsWithEveryCardHome) {
    ASSERT_TRUE(OpenDealt(1));
    Board_()->SetBoard(OpenBoard());
    Wait(1);
    EXPECT_TRUE(Board_()->isAutoSortShown());
    Board_()->ShowNewCard();  // one move to undo
    Wait(0.5);
    ASSERT_EQ(Board_()->history().size(), 1u);
    const int clock = Game()->playSeconds();
    Board_()->AutoSortCards();
    Board_()->AutoSortCards();
    EXPECT_TRUE(Game()->mIsAutoSorting);
    // Undo, the stock, hints and cards wait while it runs.
    Board_()->RevertMove();
    Board_()->ShowNewCard();
    Hints()->OnHintButtonClick();
    EXPECT_EQ(Board_()->history().size(), 1u);
    EXPECT_FALSE(Hints()->isHintShowing());
    EXPECT_FALSE(Input()->isTakingInput());
    // 52 cards 0.06 s apart, the win 0.3 s after the last.
    Wait(52 * 0.06 - 0.1);
    EXPECT_FALSE(Game()->isGameOver());
    Wait(0.5);
    ASSERT_TRUE(Game()->isGameOver());
    EXPECT_TRUE(Game()->isWon());
    EXPECT_TRUE(AllFoundationsFull(Board_()->board()));
    EXPECT_EQ(Board_()->board().score, 52 * kFoundationPoints);
    EXPECT_EQ(Game()->mGameOverResultText->text, "CONGRATULATIONS!");
    EXPECT_TRUE(Game()->mGameOverGlowHolderTrans->gameObject().activeSelf());
    EXPECT_LE(Game()->playSeconds(), clock + 5) << "no undo penalty";
    ASSERT_EQ(MatchResults().size(), 1u);
    EXPECT_EQ(MatchResults()[0], "__MatchResult: game=Solitaire match=1 winner=seat0 scores=520");
    EXPECT_EQ(engine::SceneObject::FindByName("GameOver") != nullptr, true);
}

TEST_F(Table, UndoOfAWasteCardOnAFoundationGivesBackTheScoreAndCostsFiveSeconds) {
    ASSERT_TRUE(OpenDealt(1));
    Board b;
    b.piles[0] = {{C(CardType::Club, 9), true}};
    b.stock = {C(CardType::Spade, 5), C(CardType::Heart, 1), C(CardType::Diamond, 7)};
    b.wasteCount = 2;
    b.score = 100;
    engine::Prefs::SetInt(GameManager::BestScoreKey, 110);
    Board_()->SetBoard(b);
    Wait(0.5);
    ASSERT_TRUE(Board_()->MoveCards({Move::Kind::ToFoundation, -1, 0, 0}));
    EXPECT_EQ(Board_()->board().score, 115);
    Wait(1);
    EXPECT_EQ(Game()->mScoreCountText->text, "115");
    EXPECT_EQ(engine::Prefs::GetInt(GameManager::BestScoreKey), 115);
    const int clock = Game()->playSeconds();
    Board_()->RevertMove();
    EXPECT_EQ(Board_()->board(), b);
    EXPECT_EQ(Game()->playSeconds(), clock + 5);
    Wait(1);
    EXPECT_EQ(Game()->mScoreCountText->text, "100");
    EXPECT_EQ(engine::Prefs::GetInt(GameManager::BestScoreKey), 115) << "the best stays";
    EXPECT_EQ(Game()->mBestScoreCountText->text, "115");
    EXPECT_TRUE(Board_()->IsFaceUpShown(C(CardType::Heart, 1)));
}

TEST_F(Table, TheClockCountsOnPastADay) {
    ASSERT_TRUE(OpenDealt(1));
    Game()->SetPlaySeconds(86399);
    Wait(1.05);
    EXPECT_EQ(Game()->mTimerText->text, "24:00:00");
}

TEST_F(Table, PaidHintsCostOneAndTenSecondsAndAnEmptyCountRefillsWithoutAdverts) {
    engine::Prefs::SetInt(HintManager::IsIntroductionMatch, 0);
    ASSERT_TRUE(OpenDealt(1));
    Wait(1);
    ASSERT_FALSE(Hints()->isHintShowing()) << "no introduction for a player who had one";
    const int clock = Game()->playSeconds();
    Hints()->OnHintButtonClick();
    EXPECT_TRUE(Hints()->isHintShowing());
    EXPECT_EQ(HintManager::RemainingHints(), 2);
    EXPECT_EQ(Game()->playSeconds(), clock + 10);
    Hints()->DestroyHint();
    // No advert service at all: the count refills as when no advert is ready.
    engine::Prefs::SetInt(HintManager::RemainingHintCountKey, 0);
    engine::Handle<Commons::AdManager> ads = Commons::AdManager::Instance;
    Commons::AdManager::Instance = nullptr;
    Hints()->OnHintButtonClick();
    Commons::AdManager::Instance = ads;
    EXPECT_TRUE(Hints()->isHintShowing());
    EXPECT_EQ(HintManager::RemainingHints(), 2);
}

TEST_F(Table, ANewPlayersHintsAreFreeAndShowBySelves) {
    ASSERT_TRUE(OpenDealt(1));
    Wait(1);
    EXPECT_TRUE(Hints()->isHintShowing()) << "0.5 s after the deal";
    EXPECT_EQ(Hints()->introductionHintShowCount(), 1);
    EXPECT_EQ(HintManager::RemainingHints(), 3);
    // A gesture removes the ghosts, even while they grow in.
    Hints()->DestroyHint();
    Hints()->OnHintButtonClick();
    Input()->OnCardDragStart(Board_()->board().piles[6].back().card);
    EXPECT_FALSE(Hints()->isHintShowing());
    Wait(1);
    EXPECT_EQ(HintManager::RemainingHints(), 3);
}

// The introduction flag holds 1 or 0; anything else reads as 1, a new player's introduction,
// with one error line and the text kept under "<key>.bad".
TEST_F(Table, ADamagedIntroductionFlagRunsTheIntroduction) {
    const std::string key = HintManager::IsIntroductionMatch;
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"done", [&] { engine::Prefs::SetString(key, "done"); }},
        {"2", [&] { engine::Prefs::SetInt(key, 2); }},
        {"0.5", [&] { engine::Prefs::SetFloat(key, 0.5f); }},
    };
    for (const auto& [text, store] : cases) {
        SCOPED_TRACE(text);
        Restart();
        store();
        ASSERT_TRUE(OpenDealt(1));
        Wait(1);
        EXPECT_EQ(Hints()->introductionHintShowCount(), 1);
        EXPECT_EQ(HintManager::RemainingHints(), 3) << "an introduction hint is free";
        EXPECT_EQ(engine::Prefs::GetInt(key, -1), 1);
        EXPECT_EQ(engine::Prefs::GetString(key + ".bad"), text);
        EXPECT_EQ(engine::Log::ErrorCount(), 1);
    }
}

TEST_F(Table, ARewardThatComesAfterTheTableIsGoneDoesNothing) {
    engine::Prefs::SetInt(HintManager::IsIntroductionMatch, 0);
    engine::Prefs::SetInt(HintManager::RemainingHintCountKey, 0);
    ASSERT_TRUE(OpenDealt(1));
    Commons::AdManager* ads = Commons::AdManager::Instance.get();
    ASSERT_TRUE(ads);
    ASSERT_TRUE(rt->RunUntil([ads] { return ads->CanShowRewardedAd(); }, 10));
    Hints()->OnHintButtonClick();
    ASSERT_TRUE(ads->service()->showing());
    EXPECT_FALSE(Hints()->isHintShowing()) << "the hint waits for the reward";
    Game()->OnLobbyButtonClick();
    Wait(8);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_EQ(HintManager::RemainingHints(), 0);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

}  // namespace
}  // namespace solitaire_testing

namespace solitaire_testing {
namespace {

// A new deal asked for in the middle of the deal, then the lobby in the middle of a card's
// flight: each leaves once, with nothing left behind and no result line.
TEST_F(FlowTest, LeavingMidDealOrMidFlightLeavesNothingBehind) {
    ASSERT_TRUE(Open(1, false));
    ASSERT_TRUE(PlayUntil([] { return Board_() && Board_()->board().piles[3].size() > 0; }, 5000));
    ASSERT_FALSE(Dealt());
    Game()->OnRestartButtonClick();
    Game()->OnRestartButtonClick();
    EXPECT_EQ(engine::Log::Count("__LoadScene: activeSceneName = SolitaireScene"), 1);
    ASSERT_TRUE(PlayUntil([] { return Dealt(); }, 40000));
    EXPECT_TRUE(MatchResults().empty());
    Board_()->ShowNewCard();
    rt->Frame(0.1);
    Game()->OnLobbyButtonClick();
    ASSERT_TRUE(rt->RunUntil([] { return Commons::IsSceneOpen("LobbyScene"); }, 10));
    Wait(3);
    EXPECT_EQ(Game(), nullptr);
    EXPECT_TRUE(MatchResults().empty()) << "a deal left for the lobby is not a result";
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

}  // namespace
}  // namespace solitaire_testing

namespace solitaire_testing {
namespace {

TEST_F(Table, AStockHintLoopsTheBorderAndNoMoveEndsTheGameFree) {
    engine::Prefs::SetInt(HintManager::IsIntroductionMatch, 0);
    ASSERT_TRUE(OpenDealt(1));
    Board b;
    b.piles[0] = {{C(CardType::Diamond, 5), true}};
    b.stock = {C(CardType::Club, 9), C(CardType::Spade, 4), C(CardType::Heart, 8)};
    b.wasteCount = 1;
    Board_()->SetBoard(b);
    Hints()->OnHintButtonClick();
    EXPECT_TRUE(Hints()->isStockHintShowing());
    EXPECT_TRUE(Hints()->mDrawPileBorderHolderTrans->gameObject().activeSelf());
    Wait(0.5);
    EXPECT_NE(Hints()->mDrawPileBorderHolderTrans->anchoredPosition.x, Board_()->layout.stock.x)
        << "the border glides towards the waste";
    EXPECT_EQ(HintManager::RemainingHints(), 2);
    // A stock tap removes it.
    Board_()->ShowNewCard();
    Wait(0.5);
    EXPECT_FALSE(Hints()->isHintShowing());
    EXPECT_FALSE(Hints()->mDrawPileBorderHolderTrans->gameObject().activeSelf());
    // Nothing can move: the hint button ends the game and charges nothing.
    Board none;
    none.piles[0] = {{C(CardType::Diamond, 5), true}};
    Board_()->SetBoard(none);
    Hints()->OnHintButtonClick();
    EXPECT_TRUE(Game()->isGameOver());
    EXPECT_FALSE(Game()->isWon());
    EXPECT_EQ(Game()->mGameOverResultText->text, "NO MORE MOVES!");
    EXPECT_EQ(HintManager::RemainingHints(), 2);
    Wait(2);
    EXPECT_TRUE(Game()->mGameOverLoseHolderGo->activeSelf());
    EXPECT_FALSE(Game()->mGameOverGlowHolderTrans->gameObject().activeSelf());
    EXPECT_TRUE(Game()->mGameOverButtonsHolderCg->gameObject().activeSelf());
    Game()->GameOver(true);
    EXPECT_FALSE(Game()->isWon()) << "the end comes once";
    ASSERT_EQ(MatchResults().size(), 1u);
    EXPECT_EQ(MatchResults()[0], "__MatchResult: game=Solitaire match=1 winner=none scores=0");
}

}  // namespace
}  // namespace solitaire_testing

namespace solitaire_testing {
namespace {

struct StoredCase {
    const char* name;
    std::function<void()> store;
    int best;
    int hints;
    bool logged;
};

// The best score and the hint count read back from the store: a missing key gives the start, a
// damaged value the start with an error line and the text kept aside.
TEST_F(FlowTest, StoredCountsThatAreMissingOrDamagedReadAsTheirStart) {
    const StoredCase cases[] = {
        {"missing", [] {}, 0, 3, false},
        {"good",
         [] {
             engine::Prefs::SetInt(GameManager::BestScoreKey, 240);
             engine::Prefs::SetInt(HintManager::RemainingHintCountKey, 1);
         },
         240, 1, false},
        {"text",
         [] {
             engine::Prefs::SetString(GameManager::BestScoreKey, "lots");
             engine::Prefs::SetString(HintManager::RemainingHintCountKey, "many");
         },
         0, 3, true},
        {"negative and too large",
         [] {
             engine::Prefs::SetInt(GameManager::BestScoreKey, -5);
             engine::Prefs::SetInt(HintManager::RemainingHintCountKey, 1000);
         },
         0, 3, true},
    };
    for (const StoredCase& c : cases) {
        Restart();
        c.store();
        ASSERT_TRUE(OpenDealt(1)) << c.name;
        EXPECT_EQ(Game()->mBestScoreCountText->text, std::to_string(c.best)) << c.name;
        EXPECT_EQ(HintManager::RemainingHints(), c.hints) << c.name;
        EXPECT_EQ(engine::Log::ErrorCount() > 0, c.logged) << c.name;
        if (c.logged) {
            EXPECT_TRUE(engine::Prefs::HasKey(std::string(GameManager::BestScoreKey) + ".bad"));
        }
    }
}

}  // namespace
}  // namespace solitaire_testing

namespace solitaire_testing {
namespace {

// Gestures as a person makes them, on the card views through the input handler.
TEST_F(Table, DropsAndTapsFindTheirTargetOrGoBack) {
    ASSERT_TRUE(OpenDealt(1));
    Board b;
    b.piles[0] = {{C(CardType::Diamond, 6), false}, {C(CardType::Spade, 1), true}};
    b.piles[1] = {{C(CardType::Heart, 2), true}};
    b.piles[2] = {
        {C(CardType::Club, 9), true}, {C(CardType::Heart, 8), true}, {C(CardType::Spade, 7), true}};
    b.piles[3] = {{C(CardType::Spade, 9), true}};
    b.stock = {C(CardType::Club, 4), C(CardType::Club, 13)};
    b.wasteCount = 2;
    engine::Prefs::SetInt(HintManager::IsIntroductionMatch, 0);
    Board_()->SetBoard(b);
    Wait(0.5);
    const int ace = C(CardType::Spade, 1);
    auto screenOf = [](engine::SceneObject* o) { return Commons::AutoplaySeat::PressPoint(*o); };
    auto drag = [&](int card, engine::Vec2 to) {
        Input()->OnCardDragStart(card);
        Input()->OnCardDrag(to);
        Input()->OnCardDragEnd();
        Wait(0.5);
    };
    // On the foundation's place it goes there, though a pile would take it too.
    drag(ace, screenOf(Board_()->mSlotObjects[2].get()));
    EXPECT_EQ(Board_()->board().foundations[2], std::vector<int>{ace});
    EXPECT_TRUE(Board_()->board().piles[0][0].faceUp) << "the card under it turns up";
    Board_()->RevertMove();
    Wait(0.5);
    EXPECT_EQ(Board_()->board(), b);
    EXPECT_FALSE(Board_()->IsFaceUpShown(C(CardType::Diamond, 6)));
    // On the pile's last card: the pile.
    drag(ace, screenOf(&Board_()->View(C(CardType::Heart, 2))->gameObject()));
    EXPECT_EQ(Board_()->board().piles[1].size(), 2u);
    Board_()->RevertMove();
    Wait(0.5);
    // Over the score, above the piles and on no foundation: back, with the error sound and no
    // button's click.
    auto plays = [](const char* clip) {
        return engine::Log::Count(std::string("__PlayAudioClip_2:Play audio clip ") + clip);
    };
    const int errors = plays("solitaireError");
    const int clicks = plays("click");
    drag(ace, screenOf(engine::SceneObject::FindByName("Clock")));
    EXPECT_EQ(Board_()->board(), b);
    EXPECT_EQ(plays("solitaireError"), errors + 1);
    EXPECT_EQ(plays("click"), clicks);
    // A tap on a pile's middle card takes the run above it to the first pile that takes it;
    // a tap on a waste card under the top does nothing.
    Input()->OnCardDragStart(C(CardType::Heart, 8));
    Input()->OnCardClick();
    Wait(0.5);
    EXPECT_EQ(Board_()->board().piles[3].size(), 3u);
    Input()->OnCardDragStart(C(CardType::Club, 4));
    Input()->OnCardClick();
    Wait(0.5);
    EXPECT_EQ(Board_()->board().wasteCount, 2);
    EXPECT_EQ(Board_()->history().size(), 1u);
    // A tap on a card that fits nowhere shakes it, with the error sound.
    Input()->OnCardDragStart(C(CardType::Heart, 2));
    Input()->OnCardClick();
    Wait(0.5);
    EXPECT_EQ(Board_()->history().size(), 1u);
    EXPECT_EQ(plays("solitaireError"), errors + 2);
    EXPECT_EQ(plays("click"), clicks);
}

}  // namespace
}  // namespace solitaire_testing

namespace solitaire_testing {
namespace {

// The refusal is heard as a short, soft sound of its own, with no click at either end.
TEST(ErrorSound, IsShortSoftAndUnclipped) {
    const engine::SoundPtr clip = ErrorSound();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "solitaireError");
    EXPECT_GT(clip->length(), 0.15);
    EXPECT_LT(clip->length(), 0.5);
    int peak = 0;
    for (std::int16_t v : clip->pcm) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_GT(peak, 32767 / 4) << "audible";
    EXPECT_LT(peak, 32767 * 2 / 3) << "headroom under full scale";
    EXPECT_LT(std::abs(clip->pcm.front()), 330);
    EXPECT_LT(std::abs(clip->pcm.back()), 330);
}

}  // namespace
}  // namespace solitaire_testing
