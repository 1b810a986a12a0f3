// The table around the rules: the deal's order, the human's opening turn with its raised or
// darkened cards and the Pass button, refused taps, the instruction's first two turns, the
// hand's layout for one and two cards, the scoreboard during play and its guarded Next round,
// leaving midway, an autoplay press that cannot be made, and the lobby's tile.
#include <algorithm>

#include "engine/time.h"
#include "engine/ui/button.h"
#include "games/shedding/satte_pe_satta/deck_manager.h"
#include "shell/lobby/game_button.h"
#include "shell/services/scene_handler.h"
#include "tests/games/shedding/satte_pe_satta/flow_fixture.h"

namespace satte_testing {
namespace {

class TableTest : public FlowTest {
protected:
    static bool IsDark(const CardManager& card) {
        return card.mCardTrans->gameObject()
            .GetChild(Commons::CardBuilder::instance->darkOverlayIndex)
            ->activeSelf();
    }
    static bool HoldsSevenOfHearts(const PlayerAndAI& seat) {
        return std::any_of(seat.CardManagers.begin(), seat.CardManagers.end(),
                           [](const auto& m) { return IsSevenOfHearts(m->Card); });
    }
    // Opens the table without autoplay, the human answering through its own handlers.
    bool OpenUntil(std::uint64_t seed, const std::function<bool()>& until, int stepCap = 60000) {
        Commons::SetBeforeTableHook([seed](const std::string&) { engine::Random::Seed(seed); });
        if (!OpenScene(kSceneName)) return false;
        return PlayUntil(until, stepCap);
    }
    void RunFor(float seconds) {
        const float until = engine::Time::time() + seconds;
        PlayUntil([until] { return engine::Time::time() >= until; }, 100000);
    }
    // Lays the human's highest playable card, or passes, through its handlers.
    static void AnswerForHuman() {
        Player* h = Human();
        if (!h || !h->IsAwaitingTurn()) return;
        if (h->PlayableCardToPositionDict.empty()) {
            h->OnPassButtonClick();
        } else {
            h->OnCardClick(h->PlayableCardToPositionDict.front().first.get());
        }
    }
};

// Seat 0 gets the first 13 cards of the deck after the shuffle and its reversal and sorts them
// by suit, king down; each bot keeps the next 13 in deal order.
TEST_F(TableTest, TheDealGivesSeatsTheDeckInOrderAndTheHumanSortsItsHand) {
    bool checked = false;
    GameManager::onDealt = [&checked](GameManager& g) {
        CardManagerList deck = DeckManager::Instance->cardManagers();
        for (int s = 1; s < kSeatCount; ++s) {
            const CardManagerList expected(deck.begin() + 13 * s, deck.begin() + 13 * (s + 1));
            EXPECT_EQ(g.Seat(s)->CardManagers, expected) << "seat " << s;
        }
        const CardManagerList& hand = g.Seat(0)->CardManagers;
        std::set<const CardManager*> first, held;
        for (int i = 0; i < 13; ++i) first.insert(deck[static_cast<std::size_t>(i)].get());
        for (const auto& m : hand) held.insert(m.get());
        EXPECT_EQ(first, held);
        for (std::size_t i = 1; i < hand.size(); ++i) {
            const auto a = static_cast<int>(hand[i - 1]->cardType());
            const auto b = static_cast<int>(hand[i]->cardType());
            EXPECT_TRUE(a < b || (a == b && hand[i - 1]->value() > hand[i]->value())) << i;
        }
        checked = true;
    };
    ASSERT_TRUE(OpenUntil(1, [&checked] { return checked; }));
}

// In the first turn the human without the seven of hearts sees every card darkened and the
// Pass button; with it, only that card rises. The instruction tells how the round opens.
TEST_F(TableTest, TheHumansOpeningTurnShowsTheSevenOfHeartsOrThePassButton) {
    bool sawPass = false, sawSeven = false;
    for (std::uint64_t seed = 1; seed <= 12 && !(sawPass && sawSeven); ++seed) {
        SCOPED_TRACE(seed);
        Restart();
        ASSERT_TRUE(OpenUntil(seed, [] { return Human() && Human()->IsAwaitingTurn(); }));
        RunFor(0.5f);
        Player* h = Human();
        ASSERT_TRUE(Loop()->mIsWaitingForSevenOfHearts);
        EXPECT_EQ(h->mTurnInstructionText->text, h->mInitialTurnInstruction);
        EXPECT_TRUE(h->mTurnInstructionHolderCg->gameObject().activeSelf());
        if (HoldsSevenOfHearts(*h)) {
            sawSeven = true;
            ASSERT_EQ(h->PlayableCardToPositionDict.size(), 1u);
            for (int k = 0; k < static_cast<int>(h->CardManagers.size()); ++k) {
                const CardManager& c = *h->CardManagers[static_cast<std::size_t>(k)];
                const bool seven = IsSevenOfHearts(c.Card);
                EXPECT_EQ(IsDark(c), !seven) << c.Card;
                const float arcY = h->ArcPosition(k, 13).y;
                EXPECT_NEAR(c.mCardTrans->anchoredPosition.y,
                            seven ? arcY + h->mPlayableCardYPos : arcY, 0.5f)
                    << c.Card;
            }
            EXPECT_FALSE(h->IsPassButtonShown());
        } else {
            sawPass = true;
            for (const auto& c : h->CardManagers) EXPECT_TRUE(IsDark(*c)) << c->Card;
            EXPECT_TRUE(h->IsPassButtonShown());
            h->OnPassButtonClick();
            EXPECT_FALSE(h->IsAwaitingTurn());
            RunFor(0.5f);
            EXPECT_FALSE(h->IsPassButtonShown());
            for (const auto& c : h->CardManagers) EXPECT_FALSE(IsDark(*c));
        }
    }
    EXPECT_TRUE(sawPass && sawSeven);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// Taps outside the human's turn and on darkened cards lay nothing; the instruction shows in
// the human's first two turns of the match only, not in later rounds.
TEST_F(TableTest, RefusedTapsAndTheInstructionsFirstTwoTurns) {
    ASSERT_TRUE(OpenUntil(2, [] { return Human() && !Human()->CardManagers.empty(); }));
    Player* h = Human();
    const std::size_t held = h->CardManagers.size();
    h->OnCardClick(h->CardManagers.front().get());
    h->OnPassButtonClick();
    EXPECT_EQ(h->CardManagers.size(), held) << "not the human's turn yet";
    ASSERT_TRUE(PlayUntil([] { return Human()->IsAwaitingTurn(); }, 20000));
    for (const auto& c : h->CardManagers) {
        const bool playable =
            std::any_of(h->PlayableCardToPositionDict.begin(), h->PlayableCardToPositionDict.end(),
                        [&c](const auto& p) { return p.first == c; });
        if (!playable) h->OnCardClick(c.get());
    }
    EXPECT_TRUE(h->IsAwaitingTurn()) << "a darkened card was laid";
    int shown = 0;
    // Through the rest of the match, answering for the human and going on from each board.
    ASSERT_TRUE(PlayUntil(
        [] { return Game() && Game()->roundCount() >= 2 && Human()->turnCount() >= 4; },
        400000,
        [&shown] {
            Player* p = Human();
            if (p && p->IsAwaitingTurn()) {
                if (p->mTurnInstructionHolderCg->gameObject().activeSelf())
                    shown = std::max(shown, p->turnCount());
                if (p->turnCount() > 2) {
                    EXPECT_FALSE(p->mTurnInstructionHolderCg->gameObject().activeSelf())
                        << "turn " << p->turnCount();
                }
                AnswerForHuman();
            }
            CloseHouseAdverts();
            if (Board() && Board()->isRoundOver() && !Board()->isGameOver())
                Board()->OnNextRoundButtonClick();
        }));
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// Two cards sit side by side tilted 8 degrees either way of the base rotation; one sits at the
// centre.
TEST_F(TableTest, OneAndTwoCardHandsSitAtTheCentre) {
    ASSERT_TRUE(OpenUntil(3, [] { return Human() && Human()->IsAwaitingTurn(); }));
    Player* h = Human();
    const CardManagerList hand = h->CardManagers;
    const struct {
        int cards;
        std::vector<float> tilts;
    } cases[] = {{2, {8, -8}}, {1, {0}}};
    for (const auto& c : cases) {
        static_cast<PlayerAndAI*>(h)->AddCards(
            CardManagerList(hand.begin(), hand.begin() + c.cards));
        RunFor(0.6f);
        for (int k = 0; k < c.cards; ++k) {
            const engine::RectTransform& view = *hand[static_cast<std::size_t>(k)]->mCardTrans;
            EXPECT_NEAR(view.localEulerAngles.z, c.tilts[static_cast<std::size_t>(k)], 0.01f);
            EXPECT_NEAR(view.anchoredPosition.y, 0, 0.01f);
            const float w = view.sizeDelta.x * view.localScale.x * 0.7f;
            EXPECT_NEAR(view.anchoredPosition.x, c.cards == 1 ? 0 : (k == 0 ? -w : w) / 2, 0.01f);
        }
    }
}

// Before the first round ends the board lists the seats in seat order with 0 and offers
// Continue alone; after a round Next round starts the next one once, however often it is
// tapped.
TEST_F(TableTest, TheBoardDuringPlayAndAGuardedNextRound) {
    ASSERT_TRUE(OpenUntil(4, [] { return Human() && Human()->IsAwaitingTurn(); }));
    ScoreboardManager* board = Board();
    board->OnScoreboardButtonClick();
    RunFor(0.5f);
    ASSERT_TRUE(board->isShown());
    for (int r = 0; r < kSeatCount; ++r) {
        EXPECT_EQ(board->mRankIScoreCountText[static_cast<std::size_t>(r)]->text, "0");
        EXPECT_EQ(board->mRankIPlayerProfiles[static_cast<std::size_t>(r)]->GetPlayerName(),
                  Game()->Seat(r)->mPlayerProfile->GetPlayerName());
    }
    EXPECT_TRUE(board->mContinueButtonGo->activeSelf());
    EXPECT_FALSE(board->mNextRoundButtonGo->activeSelf());
    EXPECT_FALSE(board->mPlayAgainButtonGo->activeSelf());
    board->OnNextRoundButtonClick();
    EXPECT_EQ(Game()->roundCount(), 1) << "no next round during play";
    board->OnContinueButtonClick();
    RunFor(0.5f);
    EXPECT_FALSE(board->isShown());

    ASSERT_TRUE(PlayUntil([] { return Board()->isRoundOver(); }, 200000,
                          [] {
                              AnswerForHuman();
                              CloseHouseAdverts();
                          }));
    RunFor(0.5f);
    EXPECT_TRUE(board->mNextRoundButtonGo->activeSelf());
    EXPECT_FALSE(board->mLobbyButtonGo->activeSelf());
    const int started = engine::Log::Count("__InitRound");
    for (int tap = 0; tap < 3; ++tap) board->OnNextRoundButtonClick();
    ASSERT_TRUE(PlayUntil([this] { return deals >= 2; }, 60000));
    RunFor(1);
    EXPECT_EQ(Game()->roundCount(), 2);
    EXPECT_EQ(engine::Log::Count("__InitRound"), started + 1);
    EXPECT_EQ(deals, 2);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// Leaving in the middle of the shuffle, a bot's wait or a round's board leaves nothing that
// calls back.
TEST_F(TableTest, LeavingMidwayLeavesNothingBehind) {
    const struct {
        const char* moment;
        std::function<bool()> reached;
        bool toLobby;
    } cases[] = {
        {"shuffling", [] { return engine::Log::Count("__InitRound") > 0; }, true},
        {"a bot's wait", [] { return engine::Log::Count("PlayableCardToPositionDict.Count") > 2; },
         false},
        {"the board", [] { return Board() && Board()->isRoundOver(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moment);
        Restart();
        ResetMatchCount();
        ForgetCounts();
        ASSERT_TRUE(StartMatch(kSceneName, 9));
        ASSERT_TRUE(PlayUntil(c.reached, 300000));
        const int answers = engine::Log::Count("__SetCardFromPlayer");
        if (c.toLobby) {
            Commons::SceneHandler::mInstance->LoadLobbyScene();
            ASSERT_TRUE(PlayUntil([] { return Commons::IsSceneOpen("LobbyScene"); }, 20000));
            PlayUntil([] { return false; }, 600);
            EXPECT_FALSE(Game());
            EXPECT_FALSE(Board());
            EXPECT_LE(engine::Log::Count("__SetCardFromPlayer"), answers + 1);
        } else {
            ForgetCounts();
            Commons::SceneHandler::mInstance->ReloadCurrentScene();
            ASSERT_TRUE(PlayUntil(
                [this] { return Commons::IsSceneOpen(kSceneName) && Game() && plays > 0; },
                100000));
        }
        EXPECT_EQ(engine::Log::ErrorCount(), 0);
    }
}

TEST_F(TableTest, ACardThatCannotBePressedIsLoggedAndThePlayGoesOn) {
    ASSERT_TRUE(StartMatch(kSceneName, 10));
    ASSERT_TRUE(PlayUntil(
        [] {
            // The human's cards and Pass switched off whenever it is the human's turn.
            if (Human() && Human()->IsAwaitingTurn()) {
                for (const auto& c : Human()->CardManagers)
                    c->mCardTrans->gameObject().GetComponent<engine::Button>()->interactable =
                        false;
                Human()->mPassButtonCg->interactable = false;
            }
            return Human() && Human()->turnCount() >= 4;
        },
        300000));
    EXPECT_GE(engine::Log::ErrorCount(), 1);
    EXPECT_TRUE(engine::Log::Contains("autoplay: SattePeSatta: play: "));
    EXPECT_EQ(Human()->answersGiven() + 1, Human()->requestsMade()) << "the fourth turn waits";
}

// The lobby's tile, with its logo, opens the table.
TEST_F(TableTest, TheLobbyTileOpensTheTable) {
    ASSERT_TRUE(OpenScene("LobbyScene"));
    Commons::GameButton* button = nullptr;
    for (engine::SceneObject* root : Commons::SceneHandler::GetActiveScene()->GetRootObjects()) {
        for (Commons::GameButton* b : root->GetComponentsInChildren<Commons::GameButton>()) {
            const engine::Image* icon = b->mGameIconImage.get();
            if (icon && icon->sprite && icon->sprite->name == "GameLogo Satte Pe Satta") button = b;
        }
    }
    ASSERT_TRUE(button) << "no tile with the logo";
    button->OnClick();
    ASSERT_TRUE(PlayUntil([] { return Commons::IsSceneOpen(kSceneName) && Game(); }, 20000));
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

}  // namespace
}  // namespace satte_testing
