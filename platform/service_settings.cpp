/*
 * Turns the text of services.json into a ServiceSettings. Parse begins with the defaults in the
 * structs and passes each current value as the fallback for its own key, so a file need only name
 * what it changes. Load adds finding and reading the file. DataFile and ReadTextFile stand apart
 * from the settings, and the remote configuration reads its own file through them.
 */
#include "platform/service_settings.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/json.h"
#include "engine/log.h"

namespace platform {
namespace {

using engine::Json;
using engine::JsonGet;

// Negative times become 0: a latency of -2 in the file is read as 0, so no caller gets a negative
// delay.
double Seconds(const Json& obj, const char* key, double fallback) {
    return std::max(0.0, JsonGet<double>(obj, key, fallback));
}

// A missing section, or one that is not an object, comes back as an empty object. Readers can then
// look up their keys as usual and get the fallbacks, with no separate check.
Json Section(const Json& obj, const char* key) {
    if (!obj.is_object()) return Json::object();
    auto it = obj.find(key);
    return it != obj.end() && it->is_object() ? *it : Json::object();
}

// unit is both the source of the fallbacks and the result, so it must hold the defaults on entry.
void ReadUnit(const Json& obj, AdUnitSettings& unit) {
    unit.loadLatency = Seconds(obj, "loadLatency", unit.loadLatency);
    unit.loadFails = JsonGet<bool>(obj, "loadFails", unit.loadFails);
    unit.failMessage = JsonGet<std::string>(obj, "failMessage", unit.failMessage);
    unit.showFails = JsonGet<bool>(obj, "showFails", unit.showFails);
}

StoreUpdateAvailability ReadAvailability(const Json& obj, StoreUpdateAvailability fallback) {
    // An absent or empty value keeps the fallback silently, while an unrecognised word also logs
    // an error. The comparison is exact, so "Available" with a capital counts as unrecognised.
    const std::string text = JsonGet<std::string>(obj, "availability", "");
    if (text.empty()) return fallback;
    if (text == "none") return StoreUpdateAvailability::None;
    if (text == "available") return StoreUpdateAvailability::Available;
    if (text == "in_progress") return StoreUpdateAvailability::InProgress;
    if (text == "unknown") return StoreUpdateAvailability::Unknown;
    engine::Log::Error(engine::Cat("__ServiceSettings: unknown update availability \"",
                                   engine::Excerpt(text),
                                   "\" (none, available, in_progress or unknown)"));
    return fallback;
}

}  // namespace

std::string DataFile(const std::string& dataDir, const char* name) {
    // Without this check the result would be the bare file name, which opens relative to the
    // working directory.
    if (dataDir.empty()) return {};
    return (std::filesystem::path(dataDir) / name).string();
}

bool ReadTextFile(const std::string& path, std::string& out) {
    // Read without streams: a stream reading a folder throws.
    std::FILE* f = std::fopen(path.c_str(), "rbe");
    if (!f) return false;
    // Cleared only once the file is open, so a failed open leaves out unchanged. A read error
    // further on returns false with the part read so far in out.
    out.clear();
    char buffer[8192];
    // Appending by count keeps zero bytes in the data. fread gives 0 both at the end and on an
    // error, so ferror has to tell them apart, before fclose ends the use of f.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) out.append(buffer, n);
    const bool read = std::ferror(f) == 0;
    std::fclose(f);
    return read;
}

ServiceSettings ServiceSettings::Load(const std::string& dataDir) {
    const std::string path = DataFile(dataDir, "services.json");
    std::string text;
    if (path.empty() || !ReadTextFile(path, text)) return {};
    return Parse(text);
}

ServiceSettings ServiceSettings::Parse(const std::string& text) {
    ServiceSettings s;
    const std::optional<Json> parsed = engine::ParseJson(text, "services.json");
    if (!parsed) return s;
    if (!parsed->is_object()) {
        engine::Log::Error("__ServiceSettings: services.json is not an object; using the defaults");
        return s;
    }
    // The three advert units are sections inside this one, as in {"adverts": {"banner":
    // {"loadLatency": 2}}}. Without "adverts" the inner lookups find nothing either, and every
    // advert setting keeps its default.
    const Json ads = Section(*parsed, "adverts");
    s.ads.initializeLatency = Seconds(ads, "initializeLatency", s.ads.initializeLatency);
    s.ads.bannerRefreshSeconds = Seconds(ads, "bannerRefreshSeconds", s.ads.bannerRefreshSeconds);
    s.ads.interstitialCloseAfter =
        Seconds(ads, "interstitialCloseAfter", s.ads.interstitialCloseAfter);
    s.ads.rewardedSeconds = Seconds(ads, "rewardedSeconds", s.ads.rewardedSeconds);
    ReadUnit(Section(ads, "banner"), s.ads.banner);
    ReadUnit(Section(ads, "interstitial"), s.ads.interstitial);
    ReadUnit(Section(ads, "rewarded"), s.ads.rewarded);

    const Json analytics = Section(*parsed, "analytics");
    s.analytics.checkLatency = Seconds(analytics, "checkLatency", s.analytics.checkLatency);
    s.analytics.available = JsonGet<bool>(analytics, "available", s.analytics.available);

    const Json remote = Section(*parsed, "remoteConfig");
    s.remoteConfig.fetchLatency = Seconds(remote, "fetchLatency", s.remoteConfig.fetchLatency);
    s.remoteConfig.fetchFails = JsonGet<bool>(remote, "fetchFails", s.remoteConfig.fetchFails);

    const Json update = Section(*parsed, "update");
    s.update.latency = Seconds(update, "latency", s.update.latency);
    s.update.availability = ReadAvailability(update, s.update.availability);
    s.update.infoFails = JsonGet<bool>(update, "infoFails", s.update.infoFails);
    s.update.downloadSeconds = Seconds(update, "downloadSeconds", s.update.downloadSeconds);
    s.update.completeFails = JsonGet<bool>(update, "completeFails", s.update.completeFails);
    return s;
}

}  // namespace platform
