// The table around the rules: the deal's cadence, the human's darkened cards and refused taps,
// a cut hand's pick-up under its badge, a followed hand's way to the pile, leaving midway, an
// autoplay press that cannot be made, a long hand's row, and the lobby's tile.
#include "engine/screen.h"
#include "engine/time.h"
#include "engine/ui/button.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/scroll_rect.h"
#include "shell/lobby/game_button.h"
#include "shell/services/scene_handler.h"
#include "tests/games/shedding/bhabhi/flow_fixture.h"
#include "tests/support/screen_checks.h"

namespace bhabhi_testing {
namespace {

class TableTest : public FlowTest {
protected:
    static bool IsDark(const engine::RectTransform& view) {
        return view.gameObject()
            .GetChild(Commons::CardBuilder::instance->darkOverlayIndex)
            ->activeSelf();
    }
    // Runs the table for about that many game seconds.
    void RunFor(float seconds) {
        const float until = engine::Time::time() + seconds;
        PlayUntil([until] { return engine::Time::time() >= until; }, 100000);
    }
};

// The counts read "0" until each seat's cards arrive, a quarter second apart; the first hand
// waits for the last seat's cards and half a second more.
TEST_F(TableTest, TheDealGivesEachSeatItsCardsAQuarterSecondApart) {
    std::array<float, kSeatCount> dealtAt{};
    dealtAt.fill(-1);
    float firstHandAt = -1;
    auto watch = [&] {
        for (int s = 0; s < kSeatCount; ++s) {
            const PlayerAndAI* seat = Game()->Seat(s);
            if (dealtAt[static_cast<std::size_t>(s)] < 0 && seat->cardCountText->text == "13")
                dealtAt[static_cast<std::size_t>(s)] = engine::Time::time();
        }
        if (firstHandAt < 0 && Game()->_handCount == 1) firstHandAt = engine::Time::time();
    };
    ASSERT_TRUE(OpenUntil(1, [] { return Game() != nullptr; }));
    for (int s = 0; s < kSeatCount; ++s) EXPECT_EQ(Game()->Seat(s)->cardCountText->text, "0");
    ASSERT_TRUE(PlayUntil([&] { return firstHandAt >= 0; }, 20000, watch));
    for (int s = 1; s < kSeatCount; ++s)
        EXPECT_NEAR(dealtAt[static_cast<std::size_t>(s)] - dealtAt[0],
                    0.25f * static_cast<float>(s), 0.03f)
            << "seat " << s;
    EXPECT_NEAR(firstHandAt - dealtAt[0], 1.25f, 0.03f);
    // The human's row is face up; the bots' hands are hidden.
    for (const auto& v : Human()->distributedCardTransList)
        EXPECT_FALSE(
            Commons::IsCardFaceDown(v->gameObject(), Commons::CardBuilder::instance.get()));
    for (int s = 1; s < kSeatCount; ++s) {
        for (const auto& v : Game()->Seat(s)->distributedCardTransList)
            EXPECT_FALSE(v->gameObject().activeSelf());
    }
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// Following with the led suit in hand, the other suits are darkened and a tap on one is
// refused; leading, nothing is darkened; after a play every card is light again.
TEST_F(TableTest, TheHumanFollowsSuitAndTapsOnDarkCardsAreIgnored) {
    ASSERT_TRUE(OpenUntil(2, [] { return Human() && Human()->IsAwaitingCard(); }));
    Player* h = Human();
    bool seenFollow = false, seenLead = false;
    for (int turn = 0; turn < 30 && !(seenFollow && seenLead); ++turn) {
        ASSERT_TRUE(PlayUntil([h] { return h->IsAwaitingCard(); }, 60000));
        const Hand& played = Game()->_playedCards;
        const Hand& hand = h->distributedCards;
        const std::vector<int> legal = h->playableCardsIndexes;
        if (played.empty()) {
            seenLead = true;
            EXPECT_EQ(legal.size(), hand.size());
            for (const auto& v : h->distributedCardTransList) EXPECT_FALSE(IsDark(*v));
        } else if (legal.size() < hand.size()) {
            seenFollow = true;
            for (int i = 0; i < static_cast<int>(hand.size()); ++i) {
                const bool isLegal = std::find(legal.begin(), legal.end(), i) != legal.end();
                EXPECT_EQ(hand[static_cast<std::size_t>(i)].cardType() == played.front().cardType(),
                          isLegal);
                EXPECT_EQ(IsDark(*h->distributedCardTransList[static_cast<std::size_t>(i)]),
                          !isLegal);
            }
            const auto dark =
                std::find_if(h->distributedCardTransList.begin(), h->distributedCardTransList.end(),
                             [](const auto& v) { return IsDark(*v); });
            ASSERT_NE(dark, h->distributedCardTransList.end());
            h->OnPlayingCardSelect(dark->get());
            EXPECT_TRUE(h->IsAwaitingCard()) << "a dark card is not played";
        }
        engine::RectTransform* pick =
            h->distributedCardTransList[static_cast<std::size_t>(legal.front())].get();
        h->OnPlayingCardSelect(pick);
        EXPECT_FALSE(h->IsAwaitingCard());
        h->OnPlayingCardSelect(h->distributedCardTransList.front().get());  // outside the turn
        for (const auto& v : h->distributedCardTransList) EXPECT_FALSE(IsDark(*v));
    }
    EXPECT_TRUE(seenFollow && seenLead) << "seed 2 gives the human both kinds of turn";
    EXPECT_EQ(h->answersGiven(), h->requestsMade());
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// A cut hand: the badge swings over the pick-up seat, which takes every card of the hand
// (none reaches the pile or the panels), and the next hand starts 2 s after the cut.
TEST_F(TableTest, ACutHandIsPickedUpUnderTheBadgeAndTheNextStartsTwoSecondsLater) {
    ASSERT_TRUE(StartMatch(kSceneName, 6));
    int pickUp = -1, held = 0, pile = 0, pictures = 0, handCount = 0;
    std::size_t taken = 0, remaining = 0;
    float cutAt = 0;
    GameManager::onHandResolved = [&](GameManager& g, const PlayResolution& r) {
        CheckResolution(g, r);
        if (r.outcome != PlayOutcome::Cut || pickUp >= 0) return;
        pickUp = r.seat;
        taken = g._playedCards.size();
        held = static_cast<int>(g.Seat(r.seat)->distributedCards.size());
        pile = g.cardStackManager->cardCount();
        pictures = Viewer()->pictureCount();
        remaining = Remaining()->_remainingCards.size();
        handCount = g._handCount;
        cutAt = engine::Time::time();
    };
    ASSERT_TRUE(PlayUntil([&] { return pickUp >= 0; }, 300000));
    engine::CanvasGroup* badge = Game()->playerIThollaCg[static_cast<std::size_t>(pickUp)].get();
    RunFor(0.9f);
    EXPECT_TRUE(badge->gameObject().activeSelf());
    EXPECT_NEAR(badge->alpha, 1, 1e-3);
    EXPECT_EQ(badge->transform().localScale.x, 1);
    for (int s = 0; s < kSeatCount; ++s) {
        if (s != pickUp) {
            EXPECT_FALSE(
                Game()->playerIThollaCg[static_cast<std::size_t>(s)]->gameObject().activeSelf());
        }
    }
    ASSERT_TRUE(PlayUntil([&] { return Game()->_handCount > handCount; }, 20000));
    EXPECT_NEAR(engine::Time::time() - cutAt, 2.0f, 0.03f);
    EXPECT_FALSE(badge->gameObject().activeSelf());
    const PlayerAndAI* seat = Game()->Seat(pickUp);
    EXPECT_EQ(seat->distributedCards.size(), static_cast<std::size_t>(held) + taken);
    EXPECT_EQ(seat->cardCountText->text, std::to_string(seat->distributedCards.size()));
    EXPECT_EQ(Game()->_handSequence.front(), pickUp) << "the pick-up seat leads next";
    EXPECT_EQ(Game()->cardStackManager->cardCount(), pile);
    EXPECT_EQ(Viewer()->pictureCount(), pictures);
    EXPECT_EQ(Remaining()->_remainingCards.size(), remaining);
    // Picked up by a bot, the cards shrink away at its seat; by the human, they join the row
    // face up.
    for (const auto& v : seat->distributedCardTransList) {
        if (pickUp == 0) {
            EXPECT_FALSE(Commons::IsCardFaceDown(v->gameObject(), nullptr));
        } else {
            EXPECT_EQ(v->localScale.x, 0);
        }
    }
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// A followed hand pauses half a second, goes face down onto the pile and leaves both panels;
// its highest card leads the next hand 0.35 s later.
TEST_F(TableTest, AFollowedHandGoesToThePileAndItsHighestCardLeadsNext) {
    ASSERT_TRUE(StartMatch(kSceneName, 7));
    int winner = -1, handCount = 0;
    std::size_t size = 0;
    float doneAt = 0;
    Commons::CardVisualList views;
    GameManager::onHandResolved = [&](GameManager& g, const PlayResolution& r) {
        CheckResolution(g, r);
        if (r.outcome != PlayOutcome::FullHand || winner >= 0) return;
        winner = r.seat;
        size = g._playedCards.size();
        views = g._playedCardsTransList;
        handCount = g._handCount;
        doneAt = engine::Time::time();
    };
    ASSERT_TRUE(PlayUntil([&] { return winner >= 0; }, 300000));
    ASSERT_TRUE(PlayUntil([&] { return Game()->_handCount > handCount; }, 20000));
    EXPECT_NEAR(engine::Time::time() - doneAt, 0.85f, 0.03f);
    EXPECT_EQ(Game()->_handSequence.front(), winner);
    EXPECT_EQ(Game()->cardStackManager->cardCount(), static_cast<int>(size));
    EXPECT_EQ(Viewer()->pictureCount(), 1);
    EXPECT_EQ(Remaining()->_remainingCards.size(), 52 - size);
    for (const auto& v : views) {
        EXPECT_EQ(v->gameObject().parent(),
                  &Game()->cardStackManager->cardStackHolderTrans->gameObject());
        EXPECT_TRUE(Commons::IsCardFaceDown(v->gameObject(), nullptr));
    }
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// Leaving in the middle of the shuffle, a bot's wait, a pick-up or the pile's move leaves
// nothing that calls back.
TEST_F(TableTest, LeavingMidwayLeavesNothingBehind) {
    const struct {
        const char* moment;
        std::function<bool()> reached;
        bool toLobby;
    } cases[] = {
        {"shuffling", [] { return engine::Log::Count("Shuffle cards") > 0; }, true},
        {"a bot's wait", [] { return engine::Log::Count("Bot Sending Card") > 0; }, false},
        {"a pick-up", [this] { return cuts > 0; }, false},
        {"the pile", [this] { return fullHands > 0; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moment);
        Restart();
        ResetMatchCount();
        ForgetCounts();
        ASSERT_TRUE(StartMatch(kSceneName, 9));
        ASSERT_TRUE(PlayUntil(c.reached, 300000));
        const int played = engine::Log::Count("__SetPlayedCardFromPlayer");
        if (c.toLobby) {
            Commons::SceneHandler::mInstance->LoadLobbyScene();
            ASSERT_TRUE(PlayUntil([] { return Commons::IsSceneOpen("LobbyScene"); }, 20000));
            PlayUntil([] { return false; }, 600);
            EXPECT_FALSE(Game());
            EXPECT_FALSE(Board());
            EXPECT_EQ(engine::Log::Count("__SetPlayedCardFromPlayer"), played);
        } else {
            ForgetCounts();
            Commons::SceneHandler::mInstance->ReloadCurrentScene();
            ASSERT_TRUE(PlayUntil(
                [] {
                    return Commons::IsSceneOpen(kSceneName) && Game() && Game()->_handCount >= 2;
                },
                100000));
        }
        EXPECT_EQ(engine::Log::ErrorCount(), 0);
    }
}

TEST_F(TableTest, ACardThatCannotBePressedIsLoggedAndThePlayGoesOn) {
    ASSERT_TRUE(StartMatch(kSceneName, 10));
    ASSERT_TRUE(PlayUntil(
        [] {
            // The human's cards switched off whenever it is the human's turn.
            if (Human() && Human()->IsAwaitingCard()) {
                for (const auto& v : Human()->distributedCardTransList)
                    v->gameObject().GetComponent<engine::Button>()->interactable = false;
            }
            return Game() && Game()->_handCount >= 4;
        },
        300000));
    EXPECT_GE(engine::Log::ErrorCount(), 1);
    EXPECT_TRUE(engine::Log::Contains("autoplay: Bhabhi: play: play "));
    EXPECT_TRUE(engine::Log::Contains("is not interactable"));
    EXPECT_EQ(Human()->answersGiven(), Human()->requestsMade());
}

// A hand grown by pick-ups (nineteen cards in this game) closes up its row: every card stays on
// the screen, in hand order, with a strip of its own to tap.
TEST_F(TableTest, ALongHandClosesUpAndStaysOnTheScreen) {
    ASSERT_TRUE(StartMatch(kSceneName, 5));
    ASSERT_TRUE(PlayUntil([] { return Human()->distributedCards.size() >= 19; }, 400000));
    RunFor(0.5f);
    const auto& row = Human()->distributedCardTransList;
    float lastLeft = -100;
    for (const auto& view : row) {
        const engine::Rect r = view->rect();
        auto screenX = [&view](float x, float y) {
            const engine::Vec3 w = view->WorldMatrix().Apply({x, y, 0});
            return engine::WorldToScreenOf(view->gameObject(), w).x;
        };
        const float left = screenX(r.x, r.y), right = screenX(r.x + r.width, r.y);
        EXPECT_GE(left, 0) << view->gameObject().name;
        EXPECT_LE(right, static_cast<float>(engine::Screen::width())) << view->gameObject().name;
        EXPECT_GT(left, lastLeft + 10) << view->gameObject().name << " has no strip of its own";
        lastLeft = left;
    }
    EXPECT_TRUE(testing_support::SaveForALook("bhabhi_long_hand"));
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

// The lobby's tile, with its logo, opens the table.
TEST_F(TableTest, TheLobbyTileOpensTheTable) {
    ASSERT_TRUE(OpenScene("LobbyScene"));
    Commons::GameButton* button = nullptr;
    for (engine::SceneObject* root : Commons::SceneHandler::GetActiveScene()->GetRootObjects()) {
        for (Commons::GameButton* b : root->GetComponentsInChildren<Commons::GameButton>()) {
            const engine::Image* icon = b->mGameIconImage.get();
            if (icon && icon->sprite && icon->sprite->name == "GameLogo Bhabhi") button = b;
        }
    }
    ASSERT_TRUE(button) << "no tile with the logo";
    // The tile sits low in the list: scrolled there, for a look.
    for (engine::SceneObject* root : Commons::SceneHandler::GetActiveScene()->GetRootObjects()) {
        for (engine::ScrollRect* list : root->GetComponentsInChildren<engine::ScrollRect>())
            list->SetVerticalNormalizedPosition(0);
    }
    PlayUntil([] { return false; }, 30);
    EXPECT_TRUE(testing_support::SaveForALook("bhabhi_lobby_tile"));
    button->OnClick();
    ASSERT_TRUE(PlayUntil([] { return Commons::IsSceneOpen(kSceneName) && Game(); }, 20000));
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

}  // namespace
}  // namespace bhabhi_testing
