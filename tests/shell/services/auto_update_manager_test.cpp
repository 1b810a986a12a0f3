/*
 * Follows the update check from analytics readiness through the remote fetch and the store query
 * to an immediate or flexible update. The tests write services.json and remote_config.json into a
 * temporary data folder, run the two components in simulated time, and read the outcome from the
 * log and from the panel flags. The choice between the two kinds of update is a static function,
 * tested on its own first. The failure cases break one step each and expect the chain to end
 * there.
 */
#include "shell/services/auto_update_manager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/object.h"
#include "shell/services/analytics_manager.h"
#include "tests/shell/shell_state.h"
#include "tests/support/temp_dir.h"

namespace {

using Commons::AutoUpdateManager;
using engine::Log;
using engine::SceneObject;

TEST(UpdateDecision, ImmediateOnlyWhenTheInstalledNumberIsBelowTheRequiredOne) {
    struct Case {
        const char* installed;
        float required;
        bool immediate;
    };
    // Versions compare as decimal numbers, not part by part: "1.09" is below 1.1 and forces the
    // update, although 9 is more than 1 as a version part. The installed text has to be read as a
    // float too. As a double, 1.1 would be slightly less than 1.1f, which is about 1.10000002, and
    // equal versions would count as outdated. Blanks around the number are accepted, while text
    // that is not a plain decimal gives false.
    const Case cases[] = {
        {"2", 3, true},       {"3", 3, false},      {"4", 3, false},
        {"1.1", 1.1f, false},  // the same number at the same precision
        {"1.0", 1.1f, true},  {"1.09", 1.1f, true}, {" 2 ", 3, true},
        {"1.2.3", 3, false},  // not a number: flexible
        {"1,5", 3, false},    // "." is the decimal point in every locale
        {"", 3, false},       {"v2", 3, false},     {"2e0", 3, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AutoUpdateManager::IsImmediateUpdateRequired(c.installed, c.required),
                  c.immediate)
            << '"' << c.installed << "\" against " << c.required;
    }
}

// The chain from analytics readiness to the store, with the data folder's files.
class UpdateChainTest : public shell_testing::ShellStateTest {
protected:
    UpdateChainTest() { engine::Application::SetDataPath(dir.str()); }

    // Runs the whole chain once. The installed version is set before the first frame, so it is in
    // place when the fetched requirement is compared with it. The default ten seconds is enough
    // for readiness, fetch, download and completion. The returned pointer belongs to the scene and
    // lasts only as long as its object.
    AutoUpdateManager* Run(const std::string& installed, double seconds = 10) {
        auto* update = SceneObject::Create("Update")->AddComponent<AutoUpdateManager>();
        update->mInstalledVersion = installed;
        SceneObject::Create("Analytics")->AddComponent<Commons::AnalyticsManager>();
        rt->Frame(0);
        Advance(seconds);
        return update;
    }
    // The extra text lands inside the "update" object straight after the availability value, so it
    // has to begin with a comma. Store("available") writes {"update": {"availability":
    // "available"}}.
    void Store(const char* availability, const char* extra = "") {
        dir.Write("services.json",
                  engine::Cat(R"({"update": {"availability": ")", availability, "\"", extra, "}}"));
    }
    testing_support::TempDir dir;
};

TEST_F(UpdateChainTest, ARequiredVersionAboveTheInstalledOneBlocksWithAnImmediateUpdate) {
    Store("available");
    dir.Write("remote_config.json", R"({"RequiredVersion": 3})");
    // 2 is below the required 3, which selects the immediate path. The blocking panel and the
    // notice exclude each other, so both flags are checked.
    AutoUpdateManager* update = Run("2");
    EXPECT_TRUE(Log::Contains("__CheckForUpdate: Update requiredVersion = 3"));
    EXPECT_TRUE(Log::Contains("__CheckForUpdate: updateType = Immediate"));
    EXPECT_TRUE(update->appUpdateManager()->isBlockingPanelShown());
    EXPECT_FALSE(update->appUpdateManager()->isNoticeShown());
    EXPECT_TRUE(Log::Contains("__StartImmediateUpdate: isDone = True"));
    EXPECT_EQ(Log::ErrorCount(), 0);
}

struct FlexibleCase {
    const char* name;
    const char* remote;  // nullptr: no remote_config.json
    const char* installed;
};
// GoogleTest finds this function by argument lookup and prints the case name in messages instead
// of the bytes of the struct.
void PrintTo(const FlexibleCase& c, std::ostream* os) {
    *os << c.name;
}
class FlexibleUpdateTest : public UpdateChainTest,
                           public testing::WithParamInterface<FlexibleCase> {};

TEST_P(FlexibleUpdateTest, OtherwiseAFlexibleUpdateDownloadsBehindANoticeAndCompletes) {
    const FlexibleCase& c = GetParam();
    Store("available");
    // Leaving the file out, rather than writing an empty one, is what tests a missing remote
    // value.
    if (c.remote) dir.Write("remote_config.json", c.remote);
    AutoUpdateManager* update = Run(c.installed);
    EXPECT_TRUE(Log::Contains("__CheckForUpdate: updateType = Flexible"));
    EXPECT_TRUE(update->appUpdateManager()->isNoticeShown());
    EXPECT_FALSE(update->appUpdateManager()->isBlockingPanelShown());
    EXPECT_TRUE(Log::Contains("CompleteUpdate isDone = True, succeeded = True"));
    EXPECT_EQ(Log::ErrorCount(), 0);
}

// None of these installed versions counts as below the requirement: two are equal to it and
// "1.0.0" is not a number. "2" would be outdated against 3, but goes flexible because no remote
// file asks for 3.
INSTANTIATE_TEST_SUITE_P(
    Versions, FlexibleUpdateTest,
    testing::Values(FlexibleCase{"SameVersion", R"({"RequiredVersion": 3})", "3"},
                    FlexibleCase{"SameDecimal", R"({"RequiredVersion": 1.1})", "1.1"},
                    FlexibleCase{"NotANumber", R"({"RequiredVersion": 3})", "1.0.0"},
                    FlexibleCase{"NoRemoteValue", nullptr, "2"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FailureCase {
    const char* name;
    const char* services;
    const char* logged;
    // True where the step counts as a failure and logs an error, false where the store has merely
    // nothing to offer.
    bool error;
};
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}
class UpdateFailureTest : public UpdateChainTest,
                          public testing::WithParamInterface<FailureCase> {};

TEST_P(UpdateFailureTest, EachFailureIsLoggedAndEndsTheChain) {
    const FailureCase& c = GetParam();
    dir.Write("services.json", c.services);
    // Installed 1 against required 1 is not outdated, so a chain that gets past the store query
    // takes the flexible path. That lets one setup reach the completion step, and the blocking
    // panel must stay hidden in every case.
    dir.Write("remote_config.json", R"({"RequiredVersion": 1})");
    AutoUpdateManager* update = Run("1");
    EXPECT_TRUE(Log::Contains(c.logged));
    // Exactly one error shows that the failing step stops the chain, with no later step adding an
    // error of its own.
    EXPECT_EQ(Log::ErrorCount(), c.error ? 1 : 0);
    EXPECT_FALSE(update->appUpdateManager()->isBlockingPanelShown());
}

// The cases follow different stops along the chain. "none" and "in_progress" are valid answers and
// log no error, while a failed fetch, info query or completion logs one.
INSTANTIATE_TEST_SUITE_P(
    Steps, UpdateFailureTest,
    testing::Values(
        FailureCase{"NoUpdate", R"({"update": {"availability": "none"}})",
                    "__CheckForUpdate: Update is unavailable", false},
        FailureCase{"AlreadyInProgress", R"({"update": {"availability": "in_progress"}})",
                    "__CheckForUpdate: Update is unavailable", false},
        FailureCase{"InfoFails", R"({"update": {"availability": "available", "infoFails": true}})",
                    "Checking for update failed! Error = ErrorApiNotAvailable", true},
        FailureCase{
            "FetchFails",
            R"({"remoteConfig": {"fetchFails": true}, "update": {"availability": "available"}})",
            "lastFetchStatus = Failure", true},
        FailureCase{"CompleteFails",
                    R"({"update": {"availability": "available", "completeFails": true}})",
                    "CompleteUpdate failed! Error = ErrorUnknown", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UpdateChainTest, NothingComesBackOnceTheUpdateCheckIsGone) {
    Store("available");
    dir.Write("remote_config.json", R"({"RequiredVersion": 3})");
    auto* update = SceneObject::Create("Update")->AddComponent<AutoUpdateManager>();
    update->mInstalledVersion = "2";
    SceneObject::Create("Analytics")->AddComponent<Commons::AnalyticsManager>();
    rt->Frame(0);
    // Readiness answers at 0.5 seconds, so at 0.6 the fetch has been under way for about 0.1 and
    // has not yet returned.
    Advance(0.6);  // readiness answered, the fetch is on its way
    ASSERT_TRUE(Log::Contains("Fetching data..."));
    SceneObject::Destroy(&update->gameObject());
    // Long enough for the fetch to finish. Since 2 is below 3, a callback that still ran would go
    // on to the immediate update and its blocking object.
    Advance(10);
    EXPECT_FALSE(Log::Contains("Remote data loaded"));
    EXPECT_EQ(SceneObject::FindByName("UpdateRequired"), nullptr);
}

}  // namespace
