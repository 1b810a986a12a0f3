// The human's seat and panels: the bid panel and its guards, the darkened cards of a turn,
// the trick's gathering, the scoreboard's buttons, leaving midway, and an autoplay press that
// cannot be made.
#include "engine/input.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "games/trick/spades/ai.h"
#include "shell/lobby/game_button.h"
#include "shell/services/autoplay.h"
#include "shell/services/scene_handler.h"
#include "tests/games/trick/spades/flow_fixture.h"

namespace spades_testing {
namespace {

class TableTest : public FlowTest {
protected:
    // The table without autoplay, up to the human's bid with the panel in place.
    void OpenToTheBid(std::uint64_t seed = 3) {
        ASSERT_TRUE(OpenUntil(
            seed, [] { return Human() && Human()->IsAwaitingBid() && Ui()->isBidPanelOpen(); }));
        PlayUntil([] { return false; }, 60);
    }
    static engine::Image* BidImage(int i) {
        return Ui()->bidImages[static_cast<std::size_t>(i)].get();
    }
    static void Press(engine::Button* b) { b->onClick.Invoke(); }
    static engine::Button* ButtonIn(const char* name) {
        engine::SceneObject* o = Ui()->bidPanelHolderTrans->gameObject().Find(name);
        return o ? o->GetComponent<engine::Button>() : nullptr;
    }
};

TEST_F(TableTest, TheBidPanelShowsThePartnersBidAndDeliversOneBidHoweverOftenBidIsTapped) {
    OpenToTheBid();
    GameManager* g = Game();
    EXPECT_EQ(g->_bidCount, 3) << "the bots bid as the bidding starts";
    EXPECT_EQ(Ui()->playerPartnerBidText->text, engine::Cat("Call : ", g->playerIBidAmount[2]));
    EXPECT_EQ(Ui()->playerPartnerBidPanelProfile->GetPlayerName(),
              g->Seat(2)->mPlayerProfile->GetPlayerName());
    const int last = static_cast<int>(Ui()->bidImages.size()) - 1;
    EXPECT_EQ(BidImage(last)->sprite, Ui()->bigRedBoxSprite);

    // Bid with nothing selected does nothing.
    Press(ButtonIn("ConfirmBidButton"));
    EXPECT_TRUE(Human()->IsAwaitingBid());

    // A selection, then the hint: only the hint's button stays selected.
    Press(ButtonIn("Bid5"));
    EXPECT_EQ(BidImage(4)->sprite, Ui()->greenBoxSprite);
    Press(ButtonIn("HintButton"));
    const int hint = Human()->GetHintBid();
    EXPECT_EQ(Ui()->selectedBidIndex(), hint - 1);
    for (int i = 0; i < last; ++i) {
        EXPECT_EQ(BidImage(i)->sprite, i == hint - 1 ? Ui()->greenBoxSprite : Ui()->redBoxSprite)
            << "button " << i;
    }
    // Nil: the big button, painted with the big sprites in both colours.
    Press(ButtonIn("BidNil"));
    EXPECT_EQ(BidImage(last)->sprite, Ui()->bigGreenBoxSprite);
    EXPECT_EQ(BidImage(hint - 1)->sprite, Ui()->redBoxSprite);
    Press(ButtonIn("Bid3"));
    EXPECT_EQ(BidImage(last)->sprite, Ui()->bigRedBoxSprite);

    // A double tap on Bid: one bid reaches the table.
    Press(ButtonIn("ConfirmBidButton"));
    Press(ButtonIn("ConfirmBidButton"));
    EXPECT_EQ(g->_bidCount, 4);
    EXPECT_EQ(g->playerIBidAmount[0], 3);
    EXPECT_EQ(Human()->bidText->text, "0 / 3");
    EXPECT_EQ(engine::Log::Count("__SetPlayerBid: Player 0 bid"), 1);
    EXPECT_EQ(Human()->answersGiven(), Human()->requestsMade());

    // Play starts 1 s after the bid, seat 1 leading.
    const float bidAt = engine::Time::time();
    ASSERT_TRUE(PlayUntil([] { return engine::Log::Count("InitHand()") > 0; }, 4000));
    EXPECT_NEAR(engine::Time::time() - bidAt, 1.0f, 0.05f);
    EXPECT_EQ(g->handSequence, (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// A nil bid, then the human ducks every trick, or takes what he can with his highest card: the
// nil made scores the partner's contract and 100, the nil missed (by ducking too) the partner's
// contract less 100, and the scoreboard shows the bid as Nil.
TEST_F(TableTest, ANilBidScoresThePartnersContractAndTheNil) {
    struct Case {
        std::uint64_t seed;
        bool duck;  // play low, to make the nil
        bool made;
    };
    for (const Case c : {Case{4, true, true}, Case{4, false, false}, Case{1, true, false}}) {
        SCOPED_TRACE(engine::Cat("seed ", c.seed, c.duck ? " ducking" : " taking"));
        Restart();
        rounds = 0;
        totals = {};
        tricksThisRound = 0;
        OpenToTheBid(c.seed);
        Press(ButtonIn("BidNil"));
        Press(ButtonIn("ConfirmBidButton"));
        EXPECT_EQ(Game()->playerIBidAmount[0], kNilBid);
        EXPECT_EQ(Human()->bidText->text, "0 / 0");
        Commons::AutoplaySeat::SetOn(true);
        // Ducking: the highest card that loses to the trick so far, else the lowest; taking:
        // the highest card.
        PlaySeat0([duck = c.duck] {
            Player* h = Human();
            if (!h || !h->IsAwaitingCard()) return;
            const Hand& trick = Game()->currHandPlayedCards;
            auto value = [h](int i) {
                return h->distributedCards[static_cast<std::size_t>(i)].value();
            };
            auto loses = [&](int i) {
                if (trick.empty()) return false;
                Hand with = trick;
                with.push_back(h->distributedCards[static_cast<std::size_t>(i)]);
                return GetWinnerIndex(with) != static_cast<int>(trick.size());
            };
            int pick = -1;
            for (int i : h->playableCardsIndexes) {
                if (pick < 0) {
                    pick = i;
                } else if (!duck) {
                    if (value(i) > value(pick)) pick = i;
                } else if (loses(i) != loses(pick)) {
                    if (loses(i)) pick = i;
                } else if (loses(i) ? value(i) > value(pick) : value(i) < value(pick)) {
                    pick = i;
                }
            }
            if (pick >= 0)
                h->OnCardClick(h->distributedCardTransforms[static_cast<std::size_t>(pick)].get());
        });
        ASSERT_TRUE(PlayUntil([this] { return rounds >= 1; }, 300000));
        const GameManager* g = Game();
        EXPECT_EQ(g->playerIHandWinCount[0] == 0, c.made) << g->playerIHandWinCount[0] << " tricks";
        const int partner = GetTeamScore(g->playerIBidAmount[2], g->playerIHandWinCount[2]);
        EXPECT_EQ(g->clientTeamScoreCount, partner + (c.made ? 100 : -100));
        ASSERT_TRUE(PlayUntil([] { return Board() && Board()->isCountUpDone(); }, 20000));
        EXPECT_EQ(Board()->playerIBidCountText[0]->text, "Nil");
        EXPECT_EQ(engine::Log::ErrorCount(), 0);
    }
}

// Leading before spades were played, with spades and side cards: the spades are darkened,
// a tap on one is refused, and after a legal tap every card is light again.
TEST_F(TableTest, TheHumansIllegalCardsAreDarkenedAndRefused) {
    OpenToTheBid(6);
    Press(ButtonIn("HintButton"));
    Press(ButtonIn("ConfirmBidButton"));
    // The human's turns come up by themselves; wait for one it leads with spades and others.
    Player* h = Human();
    const int overlay = Game()->cardBuilder->darkOverlayIndex;
    auto dark = [overlay](const engine::RectTransform& v) {
        return v.gameObject().GetChild(overlay)->activeSelf();
    };
    bool seenLead = false;
    for (int turn = 0; turn < 13 && !seenLead; ++turn) {
        ASSERT_TRUE(PlayUntil([h] { return h->IsAwaitingCard(); }, 40000));
        const bool leads = Game()->currHandPlayedCards.empty() && !Game()->isTrumpPlayed;
        const Hand& hand = h->distributedCards;
        const bool mixed =
            hand.front().cardType() == CardType::Spade && hand.back().cardType() != CardType::Spade;
        if (leads && mixed) {
            seenLead = true;
            const engine::RectTransform& spade = *h->distributedCardTransforms.front();
            EXPECT_TRUE(dark(spade));
            EXPECT_FALSE(dark(*h->distributedCardTransforms.back()));
            h->OnCardClick(h->distributedCardTransforms.front().get());
            EXPECT_TRUE(h->IsAwaitingCard()) << "a spade may not lead yet";
        }
        const int legal = h->playableCardsIndexes.back();
        h->OnCardClick(h->distributedCardTransforms[static_cast<std::size_t>(legal)].get());
        EXPECT_FALSE(h->IsAwaitingCard());
        for (const auto& v : h->distributedCardTransforms) EXPECT_FALSE(dark(*v));
    }
    EXPECT_TRUE(seenLead) << "seed 6 gives the human such a lead";
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// A trick leaves the table once, about 1.8 s after its last card is counted, and the human's
// tricks play the hand-win sound.
TEST_F(TableTest, ATrickIsGatheredOnceInAboutOnePointEightSeconds) {
    ASSERT_TRUE(StartMatch(kSceneName, 7));
    std::vector<float> declared, next;
    auto count = [&] {
        const int d = engine::Log::Count("DeclareWinner() Declare winner");
        const int n = engine::Log::Count("InitHand(): Initiate hand");
        while (static_cast<int>(declared.size()) < d) declared.push_back(engine::Time::time());
        while (static_cast<int>(next.size()) < n) next.push_back(engine::Time::time());
    };
    ASSERT_TRUE(PlayUntil([&] { return next.size() >= 14; }, 200000, count));
    ASSERT_EQ(declared.size(), 13u);
    for (std::size_t t = 0; t < 13; ++t)
        EXPECT_NEAR(next[t + 1] - declared[t], 1.8f, 0.05f) << "trick " << t + 1;
    EXPECT_EQ(rounds, 1);
    EXPECT_EQ(engine::Log::Count("__PlayAudioClip_1:Play audio clip trickWon"),
              Game()->playerIHandWinCount[0]);
}

TEST_F(TableTest, NextRoundActsOnceHoweverOftenItIsTapped) {
    ASSERT_TRUE(StartMatch(kSceneName, 8));
    ASSERT_TRUE(PlayUntil([] { return Board() && Board()->isWaitingForNextRound(); }, 300000));
    Board()->mAutoplayScoreboardWait = 10000;
    ASSERT_TRUE(PlayUntil([] { return Board()->isCountUpDone(); }, 2000));
    EXPECT_TRUE(Board()->nextRoundButtonGo->activeSelf());
    EXPECT_FALSE(Board()->playAgainGo->activeSelf());
    EXPECT_EQ(Board()->teamIScoreText[0]->text, std::to_string(totals[0]));
    EXPECT_EQ(Board()->teamIScoreText[1]->text, std::to_string(totals[1]));
    // A real tap: one click sound, whoever plays it.
    const int clicks = engine::Log::Count("__PlayAudioClip_2:Play audio clip click");
    const engine::Vec2 at = Commons::AutoplaySeat::PressPoint(*Board()->nextRoundButtonGo);
    engine::Input::InjectPointer(engine::PointerPhase::Down, at);
    rt->Frame(0.02);
    engine::Input::InjectPointer(engine::PointerPhase::Up, at);
    rt->Frame(0.02);
    EXPECT_EQ(engine::Log::Count("__PlayAudioClip_2:Play audio clip click"), clicks + 1);
    EXPECT_EQ(Game()->_roundCount, 2);
    engine::Button* next = Board()->nextRoundButtonGo->GetComponent<engine::Button>();
    next->onClick.Invoke();
    EXPECT_EQ(Game()->_roundCount, 2);
    EXPECT_EQ(engine::Log::Count("__ResetRound: Reset all 52 cards"), 1);
    // The next round deals the same 52 views again.
    ASSERT_TRUE(PlayUntil([] { return engine::Log::Count("OnCardsDistributed()") >= 2; }, 20000));
    for (int s = 0; s < kSeatCount; ++s)
        EXPECT_EQ(Game()->Seat(s)->distributedCards.size(), 13u) << "seat " << s;
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// Leaving in the middle of the deal, a bot's wait or a trick's flight leaves nothing that
// calls back.
TEST_F(TableTest, LeavingMidwayLeavesNothingBehind) {
    const struct {
        const char* moment;
        const char* logLine;
        bool toLobby;
    } cases[] = {
        {"dealing", "DistributeCards()", true},
        {"a bot's wait", "__AI 3 Played card", false},
        {"a trick's flight", "DeclareWinner() Declare winner", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moment);
        Restart();
        ASSERT_TRUE(StartMatch(kSceneName, 9));
        ASSERT_TRUE(PlayUntil([&] { return engine::Log::Count(c.logLine) > 0; }, 60000));
        const int plays = engine::Log::Count("__SetPlayedCard");
        if (c.toLobby) {
            Commons::SceneHandler::mInstance->LoadLobbyScene();
            ASSERT_TRUE(PlayUntil([] { return Commons::IsSceneOpen("LobbyScene"); }, 20000));
            PlayUntil([] { return false; }, 600);
            EXPECT_FALSE(Game());
            EXPECT_EQ(engine::Log::Count("__SetPlayedCard"), plays);
        } else {
            Commons::SceneHandler::mInstance->ReloadCurrentScene();
            ASSERT_TRUE(PlayUntil(
                [] { return Commons::IsSceneOpen(kSceneName) && Game() && Game()->_bidCount == 4; },
                40000));
        }
        EXPECT_EQ(engine::Log::ErrorCount(), 0);
    }
}

TEST_F(TableTest, ABidThatCannotBePressedIsLoggedAndThePlayGoesOn) {
    ASSERT_TRUE(StartMatch(kSceneName, 10));
    ASSERT_TRUE(PlayUntil(
        [] {
            // The Bid button switched off whenever the panel shows.
            if (Ui() && Ui()->isBidPanelOpen()) ButtonIn("ConfirmBidButton")->interactable = false;
            return Game() && Game()->_handCount >= 1;
        },
        60000));
    EXPECT_EQ(engine::Log::ErrorCount(), 1);
    EXPECT_TRUE(engine::Log::Contains("autoplay: Spades: bidding: bid "));
    EXPECT_TRUE(engine::Log::Contains("ConfirmBidButton is not interactable"));
    EXPECT_EQ(Human()->answersGiven(), Human()->requestsMade());
    EXPECT_EQ(Game()->_bidCount, 4) << "the bid was made by its handler";
}

// The lobby's tile, with its logo, opens the table.
TEST_F(TableTest, TheLobbyTileOpensTheTable) {
    ASSERT_TRUE(OpenScene("LobbyScene"));
    Commons::GameButton* button = nullptr;
    for (engine::SceneObject* root : Commons::SceneHandler::GetActiveScene()->GetRootObjects()) {
        for (Commons::GameButton* b : root->GetComponentsInChildren<Commons::GameButton>()) {
            const engine::Image* icon = b->mGameIconImage.get();
            if (icon && icon->sprite && icon->sprite->name == "GameLogo Spades") button = b;
        }
    }
    ASSERT_TRUE(button) << "no tile with the logo";
    button->OnClick();
    ASSERT_TRUE(PlayUntil([] { return Commons::IsSceneOpen(kSceneName) && Game(); }, 20000));
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

}  // namespace
}  // namespace spades_testing
