/*
 * Tests the coins that fly from a source to a target out of a pool that each controller makes for
 * itself. A flight takes coins from the pool, grows them, moves them and hides each one on arrival
 * with a sound, while the callback comes once per flight. The tests advance the engine clock by
 * steps chosen around the earliest and latest possible arrival, so changing the times passed by
 * the fixture's helper means working those steps out again.
 */
#include "shell/table/coin_animation_controller.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/graphic.h"
#include "tests/shell/table/table_fixture.h"

using namespace engine;
using Commons::CoinAnimationController;

namespace {

class CoinTest : public table_testing::TableTest {
protected:
    // Builds the holder inactive and activates it only after the fields are set, because the
    // controller makes its pool from the template and the maximum count. Activating it earlier
    // would let it start with an unfinished setup.
    CoinAnimationController* MakeController(int minCount, int maxCount) {
        SceneObject* holder = Make("Coins", nullptr, false);
        SceneObject* templ = Make("CoinTemplate", holder, false);
        templ->AddComponent<Image>();
        SceneObject* start = Make("Start", holder);
        start->transform().anchoredPosition = {-300, -400};
        SceneObject* target = Make("Target", holder);
        target->transform().anchoredPosition = {300, 500};
        auto* c = holder->AddComponent<CoinAnimationController>();
        c->coinsParent = &holder->transform();
        c->coinPr = &templ->transform();
        c->initCoinTrans = &start->transform();
        c->coinTargetTrans = &target->transform();
        c->minCoinCount = minCount;
        c->maxCoinCount = maxCount;
        c->mCoinSoundEffect.mClip = table_testing::TestSound("coin");
        holder->SetActive(true);
        return c;
    }

    // A pooled coin is active only while it flies, so counting the active ones gives the coins in
    // the air.
    static int Flying(const CoinAnimationController& c) {
        int n = 0;
        for (const auto& t : c.coinTransforms()) n += t->gameObject().activeSelf() ? 1 : 0;
        return n;
    }

    // With these times a coin grows for 0.5 s and then travels for 1.4 to 2.4 s, so it arrives
    // between 1.9 and 2.9 s after the call.
    void Fly(CoinAnimationController& c, int count, std::function<void()> callback) {
        c.MoveCoinsToPosition(count, std::move(callback), c.initCoinTrans->localPosition(),
                              c.coinTargetTrans->localPosition(), 50, 0.5f, 50, 1.4f, 2.4f);
    }
};

TEST_F(CoinTest, ThePoolIsMadeOnceAndTheCountIsClamped) {
    CoinAnimationController* c = MakeController(3, 6);
    ASSERT_EQ(c->coinTransforms().size(), 6u);
    EXPECT_EQ(c->coinTransforms()[0]->gameObject().name, "Coin 0");
    EXPECT_EQ(c->coinTransforms()[5]->gameObject().name, "Coin 5");
    EXPECT_EQ(Flying(*c), 0);
    struct Case {
        int requested, flies;
    };
    for (const Case k : {Case{1, 3}, Case{4, 4}, Case{10, 6}}) {
        Fly(*c, k.requested, nullptr);
        EXPECT_EQ(Flying(*c), k.flies) << k.requested;
        // Three seconds is past the latest arrival at 2.9 s, so the whole pool is free again for
        // the next case.
        Advance(3);
        EXPECT_EQ(Flying(*c), 0);
    }
    // The minimum raises the 0 to three coins; the log shows the amount before that. Null is
    // accepted for the callback.
    c->InitLobbyCoinAnimation(19, nullptr, nullptr);  // a twentieth of 19 is 0
    EXPECT_EQ(Flying(*c), 3);
    EXPECT_TRUE(engine::Log::Contains("__CoinAmount: Coin Amount = 19 coin go amount = 0"));
}

TEST_F(CoinTest, OneCallbackAtTheFirstArrivalAndASoundPerCoin) {
    CoinAnimationController* c = MakeController(1, 10);
    std::vector<double> calls;
    Fly(*c, 5, [&] { calls.push_back(Now()); });
    EXPECT_FLOAT_EQ(c->coinTransforms()[0]->localScale.x, 0);
    Advance(0.5);
    EXPECT_FLOAT_EQ(c->coinTransforms()[0]->localScale.x, 1);
    EXPECT_TRUE(calls.empty());
    Advance(2.5);
    const std::vector<double> arrivals = table_testing::PlayTimesOf("coin");
    ASSERT_EQ(arrivals.size(), 5u);
    ASSERT_EQ(calls.size(), 1u);
    // The callback comes in the same frame as the earliest coin, not after the last one.
    EXPECT_DOUBLE_EQ(calls[0], *std::min_element(arrivals.begin(), arrivals.end()));
    for (double t : arrivals) {
        EXPECT_GE(t, 0.5 + 1.4 - 1e-6);
        EXPECT_LE(t, 0.5 + 2.4 + 1e-6);
    }
    EXPECT_EQ(Flying(*c), 0);
    const Vec3 target = c->coinTargetTrans->localPosition();
    // An arrived coin is hidden but left where it landed.
    EXPECT_NEAR(c->coinTransforms()[0]->localPosition().x, target.x, 1e-3);
    EXPECT_NEAR(c->coinTransforms()[0]->localPosition().y, target.y, 1e-3);
}

TEST_F(CoinTest, AFlightOfNoCoinsStillCallsBack) {
    // A minimum of 0 is needed here, since any higher one would raise the request and send coins.
    CoinAnimationController* c = MakeController(0, 10);
    int called = 0;
    Fly(*c, 0, [&] { ++called; });
    EXPECT_EQ(Flying(*c), 0);
    // With no arrival to wait for, the callback comes by the next frame, even one of zero length.
    rt->Frame(0);
    EXPECT_EQ(called, 1);
    Advance(3);
    EXPECT_EQ(called, 1);
}

TEST_F(CoinTest, ACoinTakenMidFlightIsNotHiddenByItsOldFlight) {
    CoinAnimationController* c = MakeController(1, 10);
    int first = 0, second = 0;
    Fly(*c, 3, [&] { ++first; });
    Advance(1.2);
    Fly(*c, 3, [&] { ++second; });
    // The second flight takes over the same three coins, so the first one's callback is made at
    // once and is not lost.
    EXPECT_EQ(first, 1) << "its coins were all taken, so it will see no arrival";
    // The clock now stands at 1.2 + 1.85 = 3.05 s. The first flight would have ended by 2.9 s and
    // the second cannot land before 1.2 + 1.9 = 3.1 s, so a coin hidden or heard now would belong
    // to the old flight.
    Advance(1.85);  // past the first flight's latest arrival, before the second's earliest
    EXPECT_EQ(Flying(*c), 3);
    EXPECT_EQ(table_testing::PlaysOf("coin"), 0);
    // This brings the clock to 4.15 s, just past the second flight's latest arrival at 1.2 + 2.9 =
    // 4.1 s.
    Advance(1.1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(table_testing::PlaysOf("coin"), 3);
    EXPECT_EQ(Flying(*c), 0);
}

TEST_F(CoinTest, ControllersKeepTheirOwnPools) {
    CoinAnimationController* a = MakeController(2, 4);
    CoinAnimationController* b = MakeController(2, 4);
    EXPECT_EQ(CoinAnimationController::Instance.get(), b) << "the most recently created";
    // Called on the older controller although Instance names the newer one: the coins must come
    // from its own pool, up to its maximum of 4.
    a->InitGamesCoinMove(a->coinTargetTrans.get(), 500);
    EXPECT_EQ(Flying(*a), 4);
    EXPECT_EQ(Flying(*b), 0);
}

TEST_F(CoinTest, NoCallbackIntoAControllerThatWentAway) {
    CoinAnimationController* c = MakeController(1, 10);
    int called = 0;
    Fly(*c, 5, [&] { ++called; });
    // At 1 s every coin is still on its way, as none can land before 1.9 s. The wait after the
    // removal goes past 2.9 s, so an arrival left running would show up as a callback or a sound.
    Advance(1);
    SceneObject::Destroy(&c->gameObject());
    Advance(3);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(table_testing::PlaysOf("coin"), 0);
}

}  // namespace

namespace {

// A seat's chip target and the coin source usually sit under parents of their own, moved and
// scaled: the coins still leave from the source and land on the target on screen.
TEST_F(CoinTest, CoinsLandOnATargetUnderAnyParent) {
    CoinAnimationController* c = MakeController(1, 10);
    SceneObject* seat = Make("Seat", c->coinsParent->gameObject().parent());
    seat->transform().anchoredPosition = {200, -300};
    // The scale also shrinks the offset of the chips: 40 and 60 units become 20 and 30 from the
    // seat, so local coordinates alone would miss the target.
    seat->transform().localScale = {0.5f, 0.5f, 1};
    SceneObject* chips = Make("Chips", seat);
    chips->transform().anchoredPosition = {40, 60};
    SceneObject* dealer = Make("Dealer", c->coinsParent->gameObject().parent());
    dealer->transform().anchoredPosition = {-120, 80};
    // Moving the coins' own parent as well makes sure that its offset is taken into account at
    // both ends of the flight.
    c->coinsParent->anchoredPosition = {15, 25};
    c->initCoinTrans->gameObject().SetParent(dealer, false);

    // These are world positions, the only ones that can be compared between objects with different
    // parents.
    const Vec3 from = c->initCoinTrans->position();
    const Vec3 to = chips->transform().position();
    c->InitGamesCoinMove(&chips->transform(), 500);
    // The loop covers the whole pool, so the amount has to be large enough to send all ten coins.
    for (const auto& coin : c->coinTransforms()) {
        EXPECT_NEAR(coin->position().x, from.x, 0.01f);
        EXPECT_NEAR(coin->position().y, from.y, 0.01f);
    }
    Advance(3.5);
    ASSERT_EQ(Flying(*c), 0);
    for (const auto& coin : c->coinTransforms()) {
        EXPECT_NEAR(coin->position().x, to.x, 0.01f);
        EXPECT_NEAR(coin->position().y, to.y, 0.01f);
    }
}

}  // namespace
