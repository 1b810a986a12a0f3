// What every stand-in promises: answers on a later frame (never inside the asking call), after
// the configured latency of real time, and none once the asker is gone.
#include <gtest/gtest.h>

#include <memory>

#include "engine/log.h"
#include "engine/object.h"
#include "engine/time.h"
#include "platform/ad_service.h"
#include "platform/analytics_service.h"
#include "platform/app_update_service.h"
#include "platform/remote_config.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::SceneObject;
using namespace platform;

class StandInTest : public testing_support::EngineTest {
protected:
    SceneObject* asker = SceneObject::Create("Asker");
    // Ties a service's answers to the life of the asker object, so destroying that object is
    // enough to silence them.
    Asker Of() { return Asker::Of(asker->Life()); }
    testing_support::TempDir dir;
};

TEST_F(StandInTest, AZeroLatencyAnswersOnTheNextFrameAndTimeScaleDoesNotSlowIt) {
    AnalyticsSettings quick;
    quick.checkLatency = 0;
    AnalyticsService analytics(quick, "", Of());
    int answers = 0;
    analytics.CheckAndFixDependenciesAsync([&](DependencyStatus) { ++answers; });
    EXPECT_EQ(answers, 0) << "never inside the call";
    // A frame of zero length is enough: with no latency the answer waits for the next frame, not
    // for time to pass.
    rt->Frame(0);
    EXPECT_EQ(answers, 1);

    // At scale 0 game time stands still, so an answer that still comes must be timed by the real
    // clock. With a latency of 2, nothing has come at 1.9 seconds and the answer is there at 2.1.
    engine::Time::SetTimeScale(0);
    AnalyticsSettings slow;
    slow.checkLatency = 2;
    AnalyticsService paused(slow, "", Of());
    paused.CheckAndFixDependenciesAsync([&](DependencyStatus) { ++answers; });
    Advance(1.9);
    EXPECT_EQ(answers, 1);
    Advance(0.2);
    EXPECT_EQ(answers, 2) << "latency is real time";
}

TEST_F(StandInTest, NoAnswerReachesAnAskerThatIsGone) {
    AdService ads({}, Of());
    AnalyticsService analytics({}, "", Of());
    RemoteConfig config({}, "", Of());
    int answers = 0;
    ads.Initialize([&](const AdapterStatusMap&) { ++answers; });
    ads.LoadRewardedAd("house-test/rewarded", {},
                       [&](std::shared_ptr<RewardedAd>, const AdError*) { ++answers; });
    analytics.CheckAndFixDependenciesAsync([&](DependencyStatus) { ++answers; });
    config.FetchAsync(0, [&](const FetchTask&) { ++answers; });
    // All four requests are still waiting at this point and the services themselves live on, so
    // the silence can come only from the asker's end.
    SceneObject::Destroy(asker);
    Advance(5);
    EXPECT_EQ(answers, 0);
}

TEST_F(StandInTest, AnalyticsEventsAreJsonLinesOfTimeAndName) {
    AnalyticsService analytics({}, dir.str(), Of());
    analytics.SetClock([] { return platform::FromUnixSeconds(1'907'928'000); });
    analytics.LogEvent("TwentyNineGameStart");
    analytics.LogEvent("BackButtonClick");
    // The whole text is compared, so the order of the keys, the milliseconds and the newline after
    // each event are part of the format.
    EXPECT_EQ(dir.Read("analytics.jsonl"),
              "{\"name\":\"TwentyNineGameStart\",\"time\":\"2030-06-17T12:00:00.000Z\"}\n"
              "{\"name\":\"BackButtonClick\",\"time\":\"2030-06-17T12:00:00.000Z\"}\n");
    EXPECT_EQ(analytics.sent().size(), 2u);
}

TEST_F(StandInTest, RemoteValuesComeFromTheDataFolderOnceFetchedAndActivated) {
    struct Case {
        const char* file;  // nullptr: no file
        double required;
        int errors;
    };
    // A missing file and a number written as a string both read as 0 without an error; only text
    // that does not parse logs one.
    const Case cases[] = {
        {R"({"RequiredVersion": 3})", 3, 0},
        {R"({"RequiredVersion": 1.1})", 1.1, 0},
        {nullptr, 0, 0},
        {R"({"RequiredVersion": "3"})", 0, 0},
        {"RequiredVersion = 3", 0, 1},
    };
    for (const Case& c : cases) {
        testing_support::TempDir folder;
        if (c.file) folder.Write("remote_config.json", c.file);
        engine::Log::ClearLines();
        RemoteConfig config({}, folder.str(), Of());
        bool fetched = false, activated = false;
        // Fetching and activating are separate steps: inside the fetch callback the value still
        // reads 0, and it changes only after the activation asked for there. The callbacks use
        // locals by reference, so the frames must run before this turn of the loop ends.
        config.FetchAsync(0, [&](const FetchTask& t) {
            fetched = t.isCompleted && !t.isFaulted;
            EXPECT_DOUBLE_EQ(config.GetDouble("RequiredVersion"), 0) << "not active yet";
            config.ActivateAsync([&](bool) { activated = true; });
        });
        Advance(1);
        EXPECT_TRUE(fetched && activated);
        // Holds for all five cases: a missing or unreadable file gives no values, but the fetch
        // itself does not count as failed.
        EXPECT_EQ(config.info().lastFetchStatus, LastFetchStatus::Success);
        EXPECT_DOUBLE_EQ(config.GetDouble("RequiredVersion"), c.required) << c.file;
        EXPECT_EQ(engine::Log::ErrorCount(), c.errors);
    }
}

TEST_F(StandInTest, AFailingFetchIsAFaultedTaskAndAFailureStatus) {
    RemoteConfigSettings failing;
    failing.fetchFails = true;
    RemoteConfig config(failing, "", Of());
    // The task is copied out of the callback, which receives it only by reference.
    FetchTask task;
    config.FetchAsync(0, [&](const FetchTask& t) { task = t; });
    Advance(1);
    EXPECT_TRUE(task.isCompleted);
    // A failed fetch is completed as well as faulted, so a caller who looks only at completion
    // would take it for a success.
    EXPECT_TRUE(task.isFaulted);
    EXPECT_EQ(config.info().lastFetchStatus, LastFetchStatus::Failure);
}

TEST_F(StandInTest, AnUnknownAdUnitFailsAndADestroyedBannerHearsNothing) {
    AdService ads({}, Of());
    // The pointer serves only to show that an error was passed. The error itself is copied inside
    // the callback, since nothing here shows that it lives longer than the call.
    const AdError* seen = nullptr;
    AdError copy;
    ads.LoadInterstitialAd("somebody-else/unit", {},
                           [&](std::shared_ptr<InterstitialAd> ad, const AdError* e) {
                               EXPECT_EQ(ad, nullptr);
                               seen = e;
                               if (e) copy = *e;
                           });
    auto banner = ads.CreateBannerView("house-test/banner", AdPosition::Bottom);
    int bannerEvents = 0;
    banner->OnBannerAdLoaded = [&] { ++bannerEvents; };
    banner->LoadAd({});
    // Destroyed before a frame has run, so the load is still pending and its event must be
    // dropped.
    banner->Destroy();
    Advance(2);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(copy.code, kAdErrorInvalidRequest);
    EXPECT_EQ(bannerEvents, 0);
    // A loaded banner waits to refresh; taken down, it leaves no timer behind (at every change
    // of scene a banner is taken down).
    auto shown = ads.CreateBannerView("house-test/banner", AdPosition::Bottom);
    shown->LoadAd({});
    Advance(2);
    // Measured rather than assumed, as other timers may be running; the check below asks only that
    // taking the banner down removes exactly one.
    const int waiting = rt->tweens().Count();
    ASSERT_GT(waiting, 0);
    shown->Destroy();
    Advance(0.1);
    EXPECT_EQ(rt->tweens().Count(), waiting - 1);
}

TEST_F(StandInTest, TheStoreReportsWhatItIsSetToAndAStartedUpdateIsThenInProgress) {
    AppUpdateSettings s;
    s.availability = StoreUpdateAvailability::Available;
    s.downloadSeconds = 1;
    AppUpdateService store(s, Of());
    // The call returns a handle at once and fills it on a later frame, so its info may be read
    // only when isDone is true.
    auto info = store.GetAppUpdateInfo();
    EXPECT_FALSE(info->isDone);
    Advance(1);
    ASSERT_TRUE(info->isDone);
    EXPECT_EQ(info->info.availability, UpdateAvailability::UpdateAvailable);

    auto request = store.StartUpdate(info->info, AppUpdateKind::Flexible);
    // Half of the one-second download: progress has begun but the request is not done. The next
    // full second takes it past the end.
    Advance(0.5);
    EXPECT_TRUE(store.isNoticeShown());
    EXPECT_FALSE(request->isDone);
    EXPECT_GT(request->downloadProgress, 0);
    Advance(1);
    EXPECT_TRUE(request->isDone);
    EXPECT_EQ(request->status, AppUpdateStatus::Downloaded);

    // The state is asked for anew, because the first handle keeps the answer it was given before
    // the update started.
    auto again = store.GetAppUpdateInfo();
    Advance(1);
    EXPECT_EQ(again->info.availability, UpdateAvailability::UpdateInProgress);
    // The old info still says an update is available, yet the store refuses by its own current
    // state. The refused immediate update must not put up its blocking panel either.
    auto second = store.StartUpdate(info->info, AppUpdateKind::Immediate);
    Advance(0.1);
    EXPECT_EQ(second->error, AppUpdateError::ErrorUpdateInProgress);
    EXPECT_FALSE(store.isBlockingPanelShown());
    store.DismissNotice();
    rt->Frame(0);
    EXPECT_FALSE(store.isNoticeShown());
}

}  // namespace
