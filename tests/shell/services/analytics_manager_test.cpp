/*
 * Runs the analytics component in simulated time and checks what reaches its service, the log and
 * analytics.jsonl in a temporary data folder. Each test adds the component, calls Frame(0) to
 * start the readiness check and then advances past the moment it would answer. Readiness decides
 * two things here: whether an event is sent at all, and whether the update component starts its
 * remote fetch.
 */
#include "shell/services/analytics_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/object.h"
#include "shell/services/auto_update_manager.h"
#include "shell/services/event_names.h"
#include "tests/shell/shell_state.h"
#include "tests/support/temp_dir.h"

namespace {

using Commons::AnalyticsManager;
using Commons::EventNames;
using engine::SceneObject;

class AnalyticsTest : public shell_testing::ShellStateTest {
protected:
    // Members are constructed before this body runs, so dir already exists when its path is handed
    // out.
    AnalyticsTest() { engine::Application::SetDataPath(dir.str()); }
    testing_support::TempDir dir;
};

TEST_F(AnalyticsTest, EventsBeforeTheServiceIsReadyAreDroppedAndLaterOnesAreSent) {
    auto* analytics = SceneObject::Create("Analytics")->AddComponent<AnalyticsManager>();
    analytics->LogEvent("SplashOne");
    rt->Frame(0);  // the readiness check starts; it answers half a second later
    analytics->LogEvent("SplashTwo");
    EXPECT_FALSE(analytics->isAnalyticsReady());
    Advance(1);
    ASSERT_TRUE(analytics->isAnalyticsReady());
    analytics->LogEvent(std::string("TwentyNine") + std::string(EventNames::GAME_START_SUFFIX));

    EXPECT_EQ(analytics->service()->sent(), (std::vector<std::string>{"TwentyNineGameStart"}));
    EXPECT_TRUE(engine::Log::Contains("__LogEvent: SplashOne")) << "the debug log still shows it";
    const std::string text = dir.Read("analytics.jsonl");
    // One newline means one record. It also lets the whole text be parsed as a single JSON value
    // below.
    ASSERT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
    const auto line = engine::ParseJson(text);
    ASSERT_TRUE(line);
    EXPECT_EQ(engine::JsonGet<std::string>(*line, "name", ""), "TwentyNineGameStart");
    EXPECT_FALSE(engine::JsonGet<std::string>(*line, "time", "").empty());
}

TEST_F(AnalyticsTest, WithoutReadinessNothingIsSentAndNoUpdateCheckRuns) {
    dir.Write("services.json", R"({"analytics": {"available": false}})");
    SceneObject::Create("Update")->AddComponent<Commons::AutoUpdateManager>();
    auto* analytics = SceneObject::Create("Analytics")->AddComponent<AnalyticsManager>();
    rt->Frame(0);
    // Five seconds is ten times the usual half-second answer, so the checks below can't pass
    // merely because the answer is late.
    Advance(5);
    analytics->LogEvent(EventNames::SETTINGS_BUTTON_CLICK);
    EXPECT_FALSE(analytics->isAnalyticsReady());
    EXPECT_TRUE(analytics->service()->sent().empty());
    EXPECT_FALSE(engine::Log::Contains("Fetching data"));
}

TEST_F(AnalyticsTest, ReadinessStartsTheRemoteFetchUnlessTheAnalyticsSceneIsGone) {
    for (bool destroyFirst : {false, true}) {
        // Without this, the fetch line logged in the first pass would still be found in the
        // second, where it must be absent.
        engine::Log::ClearLines();
        engine::Handle<SceneObject> update = SceneObject::Create("Update");
        update->AddComponent<Commons::AutoUpdateManager>();
        engine::Handle<SceneObject> holder = SceneObject::Create("Analytics");
        holder->AddComponent<AnalyticsManager>();
        rt->Frame(0);
        // The holder goes while the readiness answer is still pending, so the answer has to notice
        // that its component is gone.
        if (destroyFirst) SceneObject::Destroy(holder.get());
        Advance(1);
        EXPECT_EQ(engine::Log::Contains("__CheckForUpdate: Fetching data..."), !destroyFirst);
        for (auto& o : {holder, update}) {
            // A handle tests false once its object is gone, so the second pass skips the holder
            // here and removes only the update object.
            if (o) SceneObject::DestroyImmediate(o.get());
        }
    }
}

}  // namespace
