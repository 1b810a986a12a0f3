/*
 * Drives one AdManager through a simulated clock and checks what it loads, shows, refuses and
 * reports. Tests steer the ad service by switching load or show failures on and off in its
 * settings, step time with frames and Advance, then read the manager's counts, banner list,
 * callbacks and log. Timing matters throughout: a load settles about 1 s after it is asked for, a
 * failed one is retried 30 s later, and checks are placed just before or after such moments.
 * Settings that must affect the first loads are therefore changed before the first frame.
 */
#include "shell/services/ad_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/screen.h"
#include "engine/time.h"
#include "shell/services/ad_ids.h"
#include "tests/shell/shell_state.h"

namespace {

using Commons::AdManager;
using engine::SceneObject;
using platform::AdKind;

// Carries no behaviour. It gives a callback an owner in some scene object, so that destroying the
// object shows whether the callback is dropped.
struct Owner : engine::Component {};

// The manager is created while the fixture is constructed, so a test body can change settings
// before any frame has run.
class AdManagerTest : public shell_testing::ShellStateTest {
protected:
    // Loads begin when the manager starts, on the next frame; tests steer the service before.
    AdManager* ads = SceneObject::Create("AdManager")->AddComponent<AdManager>();
    platform::AdService& service() { return *ads->service(); }
    platform::AdSettings& settings() { return service().settings(); }
    platform::HouseAdvert* showing() { return service().showing(); }
    // Needed where the time scale is 0: scaled time then stands still and cannot measure how far a
    // test has got.
    double RealNow() const { return engine::ToSeconds(rt->time().unscaledTime); }
    // Presses and releases the pointer over an object, a frame each.
    void Click(SceneObject* o) {
        // Corners 0 and 2 are diagonal opposites, so their average is the centre of the object.
        engine::Vec3 c[4];
        o->transform().GetWorldCorners(c);
        const engine::Vec2 at{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
        engine::Input::InjectPointer(engine::PointerPhase::Down, at);
        rt->Frame(0);
        engine::Input::InjectPointer(engine::PointerPhase::Up, at);
        rt->Frame(0);
    }
};

TEST_F(AdManagerTest, IsOnePersistentInstanceUsingTheTestUnitsOnlyInADebugBuild) {
    SceneObject* copy = SceneObject::Create("AnotherAdManager");
    copy->AddComponent<AdManager>();
    rt->Frame(0);
    EXPECT_EQ(AdManager::Instance.get(), ads);
    EXPECT_EQ(SceneObject::FindByName("AnotherAdManager"), nullptr)
        << "a later copy removes itself";
    EXPECT_EQ(ads->gameObject().scene(), &rt->scenes().keptScene());
    // The expected id is picked at run time, so the check holds in both kinds of build.
    EXPECT_EQ(ads->interstitialId(), engine::Application::isDebugBuild()
                                         ? Commons::AdIds::TestInterstitialId
                                         : Commons::AdIds::InterstitialId);
    Advance(3);
    EXPECT_EQ(ads->interstitialCount(), 2) << "two of each kind are kept ready";
    EXPECT_EQ(ads->rewardedCount(), 2);
    EXPECT_TRUE(engine::Log::Contains("Adapter: HouseAdverts is initialized."));
}

TEST_F(AdManagerTest, InterstitialsAreSpacedAtLeast120SecondsApartAndARefusedOneIsKept) {
    rt->Frame(0);
    Advance(3);
    ASSERT_EQ(ads->interstitialCount(), 2);
    ads->ShowInterstitialAd();  // at 3 s: the first of the run shows at once
    ASSERT_NE(showing(), nullptr);
    EXPECT_FALSE(showing()->rewarded());
    EXPECT_EQ(ads->interstitialCount(), 1);
    EXPECT_FALSE(showing()->canClose()) << "an interstitial counts down before it can close";
    Advance(3);
    showing()->Close();
    Advance(2);
    EXPECT_EQ(showing(), nullptr);
    EXPECT_EQ(ads->interstitialCount(), 2) << "closing it loads the next";

    // Advancing to an absolute time absorbs whatever the earlier steps used up. The first advert
    // showed at 3 s, so 122 s is 119 s later, and one more second lands exactly on the limit,
    // which is already allowed.
    Advance(122 - Now());
    ads->ShowInterstitialAd();  // 119 s after the first
    EXPECT_EQ(showing(), nullptr);
    EXPECT_EQ(ads->interstitialCount(), 2) << "refused, not consumed";
    Advance(1);
    ads->ShowInterstitialAd();  // 120 s after
    EXPECT_NE(showing(), nullptr);
    // Three calls, two log lines: the refused call does not write this message.
    EXPECT_EQ(engine::Log::Count("__ShowInterstitialAd: Show Interstitial Ad"), 2);
}

TEST_F(AdManagerTest, AFailedLoadRetries30SecondsLaterOnRealTimeAndALaterFailureReplacesTheRetry) {
    settings().banner.loadFails = true;
    settings().interstitial.loadFails = true;
    settings().rewarded.loadFails = true;
    // With scaled time frozen, a retry timed on it would never come due.
    engine::Time::SetTimeScale(0);
    const AdKind kinds[] = {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded};
    // Gives one digit per kind in the order of the kinds array, so "111" means one request each.
    // It reads clearly only while the counts stay below 10.
    auto requests = [&] {
        std::string r;
        for (AdKind k : kinds) r += std::to_string(service().loadRequests(k));
        return r;
    };
    ads->ShowBannerAd(false);  // banner asked at 0 s, fails at 1 s
    rt->Frame(0);              // the others asked at 0.2 s, fail at 1.2 s
    Advance(10 - RealNow());
    EXPECT_EQ(requests(), "111");
    ads->LoadBannerAd();  // each fails again at 11 s: the retries move to 41 s
    ads->LoadInterstitialAd();
    ads->LoadRewardedAd();
    // 35 s lies between the two possible retry times. The first failures, at 1 s and 1.2 s, would
    // have retried by 31.2 s and made a third request; the later failures at 11 s do so only at 41
    // s.
    Advance(35 - RealNow());
    EXPECT_EQ(requests(), "222") << "the first retries were cancelled";
    Advance(42 - RealNow());
    EXPECT_EQ(requests(), "333");
    EXPECT_EQ(engine::Time::time(), 0) << "all of it on real time";
}

TEST_F(AdManagerTest, ABannerFailureShowsTheSpareAndWithoutOneHidesAndRetries) {
    SceneObject* lobby = SceneObject::Create("Lobby");
    int told = 0;
    bool visible = false;
    ads->OnBannerAdVisibilityChange.Set(*lobby->AddComponent<Owner>(), [&](bool v) {
        ++told;
        visible = v;
    });
    rt->Frame(0);
    ads->ShowBannerAd(false);
    Advance(3);  // the first banner shows at 1 s, the spare loads hidden at 2 s
    ASSERT_EQ(ads->bannerViews().size(), 2u);
    // Local copies of the handles, so the first banner can still be asked whether it is destroyed
    // after it has left the manager's list.
    auto shown = ads->bannerViews()[0];
    auto spare = ads->bannerViews()[1];
    EXPECT_TRUE(shown->isShowing());
    EXPECT_FALSE(spare->isShowing());
    EXPECT_TRUE(ads->mIsBannerLoaded);
    EXPECT_TRUE(visible);

    settings().banner.loadFails = true;
    Advance(62.5 - Now());  // the shown banner's refresh at 61 s fails at 62 s
    ASSERT_EQ(ads->bannerViews().size(), 1u);
    EXPECT_EQ(ads->bannerViews()[0], spare);
    EXPECT_TRUE(spare->isShowing()) << "the spare shows at once";
    EXPECT_TRUE(shown->isDestroyed());
    EXPECT_TRUE(ads->mIsBannerLoaded);
    EXPECT_TRUE(visible);
    settings().banner.loadFails = false;
    Advance(93.5 - Now());  // retried at 92 s: a new spare loads hidden at 93 s
    ASSERT_EQ(ads->bannerViews().size(), 2u);
    EXPECT_TRUE(ads->bannerViews()[0]->isShowing());
    EXPECT_FALSE(ads->bannerViews()[1]->isShowing());

    // The next scene's banner fails with no spare to fall back on.
    settings().banner.loadFails = true;
    // Asked at 93.5 s, this load fails at 94.5 s, which puts the retry at 124.5 s. The check at
    // 124 s falls just before it, and the one at 126 s after the new banner has loaded.
    ads->ShowBannerAd(false);
    Advance(95 - Now());
    EXPECT_TRUE(ads->bannerViews().empty());
    EXPECT_FALSE(ads->mIsBannerLoaded);
    EXPECT_FALSE(visible) << "the lobby's advert holder hides";
    settings().banner.loadFails = false;
    Advance(124 - Now());  // retried at 124.5 s
    EXPECT_FALSE(visible);
    Advance(2);
    ASSERT_FALSE(ads->bannerViews().empty());
    EXPECT_TRUE(ads->bannerViews()[0]->isShowing());
    EXPECT_TRUE(visible);

    const int before = told;
    SceneObject::Destroy(lobby);
    // A new request gives the manager a visibility change to report, so an unchanged count means
    // the listener was skipped.
    ads->ShowBannerAd(false);
    Advance(3);
    EXPECT_EQ(told, before) << "a listener whose scene is gone is not told";
}

TEST_F(AdManagerTest, TheBannerSitsAtTheBottomInPortraitAndAtTheTopInLandscape) {
    rt->Frame(0);
    // Returns the bottom edge, then the top edge. The lookup throws if no banner is loaded, so
    // time must be advanced first.
    auto stripEdges = [&] {
        engine::Vec3 c[4];
        ads->bannerViews().at(0)->strip()->transform().GetWorldCorners(c);
        return std::pair{c[0].y, c[1].y};
    };
    ads->ShowBannerAd(false);
    Advance(2);
    EXPECT_NEAR(stripEdges().first, 0, 0.01);
    // The orientation changes before the banner is requested, so the new strip is laid out for the
    // turned screen.
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    ads->ShowBannerAd(true);
    Advance(2);
    EXPECT_NEAR(stripEdges().second, engine::Screen::height(), 0.01);
    // The canvas is 1080 units high, so units scale with the screen: at a height of 720 the strip
    // would be 90 * 720 / 1080 = 60 pixels.
    EXPECT_NEAR(stripEdges().second - stripEdges().first, 90 * engine::Screen::height() / 1080.0f,
                0.01)
        << "90 canvas units tall";
}

TEST_F(AdManagerTest, ShowRewardedAdWithNothingLoadedDoesNothing) {
    // Set before the first frame, since that is when loading starts; otherwise an advert could
    // already be on its way.
    settings().rewarded.loadFails = true;
    rt->Frame(0);
    Advance(5);
    EXPECT_FALSE(ads->CanShowRewardedAd());
    bool rewarded = false;
    ads->ShowRewardedAd([&] { rewarded = true; });
    // Longer than a rewarded advert takes to pay, so a late reward would be noticed.
    Advance(10);
    EXPECT_FALSE(rewarded);
    EXPECT_EQ(showing(), nullptr);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(AdManagerTest, TheRewardRunsOnlyWhenTheAdvertIsWatchedToItsEnd) {
    rt->Frame(0);
    Advance(3);
    ASSERT_TRUE(ads->CanShowRewardedAd());
    int rewards = 0;
    ads->ShowRewardedAd([&] { ++rewards; });
    ASSERT_NE(showing(), nullptr);
    EXPECT_TRUE(showing()->rewarded());
    Advance(4);
    ASSERT_TRUE(showing()->canClose());
    Click(showing()->gameObject().Find("Panel/Corner/Close"));  // a second early: nothing earned
    EXPECT_EQ(showing(), nullptr);
    // Runs past the moment the closed advert would have paid, proving that closing ended its
    // countdown.
    Advance(6);
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(engine::Log::Contains("Give Reward"));

    ads->ShowRewardedAd([&] { ++rewards; });
    // The reward falls due at 5 s and is given while the advert is still open; closing it
    // afterwards must not pay again.
    Advance(5.1);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(showing()->earned());
    EXPECT_EQ(engine::Log::Count("__RewardedAd: __ShowRewardedAd: Give Reward"), 1);
    showing()->Close();
    Advance(3);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(ads->rewardedCount(), 2) << "closing loads a replacement";
}

// However a rewarded advert ends, its owner hears of it once: earned or not, failed to show,
// or none to show at all; and nothing once the owner is gone.
TEST_F(AdManagerTest, ARewardedAdvertTellsItsEndOnceWhetherOrNotItWasEarned) {
    rt->Frame(0);
    Advance(3);
    SceneObject* game = SceneObject::Create("GameScene");
    Owner* owner = game->AddComponent<Owner>();
    std::vector<bool> told;
    // Appending each result records both the order and the number of notices, so a duplicate would
    // fail the comparisons below.
    auto notice = [&told](bool earned) { told.push_back(earned); };

    ASSERT_TRUE(ads->CanShowRewardedAd());
    ads->ShowRewardedAd(*owner, notice);
    Advance(5.1);
    ASSERT_TRUE(showing()->earned());
    EXPECT_TRUE(told.empty()) << "told when it closes, not when it pays";
    showing()->Close();
    Advance(0.5);
    EXPECT_EQ(told, std::vector<bool>{true});

    ASSERT_TRUE(ads->CanShowRewardedAd());
    ads->ShowRewardedAd(*owner, notice);
    Advance(1);
    showing()->Close();
    Advance(0.5);
    EXPECT_EQ(told, (std::vector<bool>{true, false})) << "closed before its reward";

    ASSERT_TRUE(rt->RunUntil([&] { return ads->CanShowRewardedAd(); }, 60));
    // Set only once an advert is ready, so that the failure comes from showing it and not from
    // loading it.
    settings().rewarded.showFails = true;
    ads->ShowRewardedAd(*owner, notice);
    Advance(0.5);
    EXPECT_EQ(told, (std::vector<bool>{true, false, false})) << "failed to show";
    settings().rewarded.showFails = false;

    settings().rewarded.loadFails = true;
    // Uses up the adverts still in stock while failing loads keep it from being refilled. The
    // limit of 4 ends the loop even if the count never falls.
    for (int i = 0; i < 4 && ads->rewardedCount() > 0; ++i) {
        // The overload without an owner takes an empty callback, so draining adds nothing to the
        // recorded notices.
        ads->ShowRewardedAd([] {});
        Advance(0.2);
        if (showing()) showing()->Close();
        Advance(0.2);
    }
    ASSERT_FALSE(ads->CanShowRewardedAd());
    ads->ShowRewardedAd(*owner, notice);
    EXPECT_EQ(told.size(), 3u) << "never inside the call";
    rt->Frame(0);
    EXPECT_EQ(told, (std::vector<bool>{true, false, false, false})) << "none could show";

    ads->ShowRewardedAd(*owner, notice);
    // The owner goes between the call and the next frame, which is when the notice would have
    // arrived.
    SceneObject::DestroyImmediate(game);
    Advance(1);
    EXPECT_EQ(told.size(), 4u) << "the owner is gone";
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(AdManagerTest, CallbacksWhoseSceneIsGoneAreDropped) {
    rt->Frame(0);
    Advance(3);
    SceneObject* game = SceneObject::Create("GameScene");
    bool rewarded = false;
    ads->ShowRewardedAd(*game->AddComponent<Owner>(), [&] { rewarded = true; });
    SceneObject::Destroy(game);
    // Beyond the 5 s at which the reward would be given. The advert itself outlives the scene that
    // asked for it and still has to be closed.
    Advance(6);
    EXPECT_FALSE(rewarded) << "the game that asked is gone";
    showing()->Close();

    // The manager itself goes with loads in flight and an advert on the screen.
    ads->ShowBannerAd(false);
    // Long enough for the first banner to show, but short of the 2 s at which its spare is loaded,
    // so a load is still pending when the manager is destroyed.
    Advance(1.5);
    ads->ShowInterstitialAd();
    ASSERT_NE(SceneObject::FindByName("HouseAdvert"), nullptr);
    ASSERT_NE(SceneObject::FindByName("AdBanner"), nullptr);
    SceneObject::Destroy(&ads->gameObject());
    // Outlasts both the 30 s retry and the 60 s banner refresh, so a timer left running would have
    // had time to bring an advert back.
    Advance(100);
    EXPECT_EQ(AdManager::Instance.get(), nullptr);
    EXPECT_EQ(SceneObject::FindByName("HouseAdvert"), nullptr);
    EXPECT_EQ(SceneObject::FindByName("AdBanner"), nullptr);
}

}  // namespace
