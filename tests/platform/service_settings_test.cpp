#include "platform/service_settings.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::ServiceSettings;
using platform::StoreUpdateAvailability;

TEST(ServiceSettings, AMissingFileOrNoDataFolderGivesTheDefaultsQuietly) {
    engine::Log::ClearLines();
    testing_support::TempDir dir;
    // Two ways to have no file: no folder named, and a folder that exists but is empty.
    for (const std::string& data : {std::string(), dir.str()}) {
        const ServiceSettings s = ServiceSettings::Load(data);
        EXPECT_DOUBLE_EQ(s.ads.interstitial.loadLatency, 1.0);
        EXPECT_FALSE(s.ads.rewarded.loadFails);
        EXPECT_TRUE(s.analytics.available);
        EXPECT_EQ(s.update.availability, StoreUpdateAvailability::None);
    }
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST(ServiceSettings, ReadsEachServiceFromTheDataFolder) {
    testing_support::TempDir dir;
    dir.Write("services.json", R"({
        "adverts": {"banner": {"loadLatency": 2.5, "loadFails": true, "failMessage": "offline"},
                    "rewarded": {"showFails": true}, "rewardedSeconds": 4},
        "analytics": {"available": false, "checkLatency": 0},
        "remoteConfig": {"fetchFails": true},
        "update": {"availability": "in_progress", "downloadSeconds": 1}
    })");
    const ServiceSettings s = ServiceSettings::Load(dir.str());
    EXPECT_DOUBLE_EQ(s.ads.banner.loadLatency, 2.5);
    EXPECT_TRUE(s.ads.banner.loadFails);
    EXPECT_EQ(s.ads.banner.failMessage, "offline");
    EXPECT_TRUE(s.ads.rewarded.showFails);
    // The file does not mention the interstitial, so it keeps its default: a partial file changes
    // only what it names.
    EXPECT_FALSE(s.ads.interstitial.loadFails);
    EXPECT_DOUBLE_EQ(s.ads.rewardedSeconds, 4);
    EXPECT_FALSE(s.analytics.available);
    EXPECT_DOUBLE_EQ(s.analytics.checkLatency, 0);
    EXPECT_TRUE(s.remoteConfig.fetchFails);
    EXPECT_EQ(s.update.availability, StoreUpdateAvailability::InProgress);
    EXPECT_DOUBLE_EQ(s.update.downloadSeconds, 1);
}

TEST(ServiceSettings, BadTextIsAnErrorLineAndDefaultsNeverACrash) {
    struct Case {
        const char* text;
        int errors;
    };
    // A text that does not parse, a root that is not an object and an unknown availability word
    // each log one error. A negative latency, or a value of the wrong type, is passed over without
    // a line.
    const Case cases[] = {
        {"{ not json", 1},
        {"[1, 2]", 1},
        {R"({"update": {"availability": "soon"}})", 1},
        {R"({"adverts": {"banner": {"loadLatency": -3, "loadFails": "yes"}}})", 0},
        {R"({"adverts": 7, "analytics": null})", 0},
    };
    for (const Case& c : cases) {
        engine::Log::ClearLines();
        const ServiceSettings s = ServiceSettings::Parse(c.text);
        EXPECT_EQ(engine::Log::ErrorCount(), c.errors) << c.text;
        // The latency of -3 must not come through; a negative wait has no meaning.
        EXPECT_GE(s.ads.banner.loadLatency, 0) << c.text;
        EXPECT_FALSE(s.ads.banner.loadFails) << c.text;
        EXPECT_EQ(s.update.availability, StoreUpdateAvailability::None) << c.text;
    }
}

}  // namespace
