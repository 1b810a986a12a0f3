/*
 * Works out the settings in layers: an override if one is set, otherwise the defaults with the
 * fields of the JSON file laid over them. Current keeps the result in a cache keyed by the data
 * folder, so the file is read again only when that folder changes or Override has been called.
 */
#include "shell/services/app_settings.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/application.h"
#include "engine/json.h"
#include "engine/log.h"
#include "engine/runtime.h"

namespace Commons {

namespace {

constexpr const char* kFileName = "app_settings.json";

// A static inside a function is built on first use, so callers need not care about the order in
// which globals are initialized.
std::optional<AppSettings>& OverrideSlot() {
    static std::optional<AppSettings> slot;
    return slot;
}

struct Cached {
    // Needed beside the path: without a runtime the path is empty, the same as in a fresh cache,
    // and the defaults would never be filled in.
    bool loaded = false;
    std::string dataPath;
    AppSettings settings;
};

Cached& Cache() {
    static Cached cache;
    return cache;
}

// Reads two digits per byte, in either case: "0aF3" gives 10 and 243. Empty text, an odd length or
// a foreign character fails and leaves out untouched, so the caller keeps the value it had.
bool ParseHex(const std::string& hex, std::vector<std::uint8_t>& out) {
    if (hex.empty() || hex.size() % 2 != 0) return false;
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        for (std::size_t j = i; j < i + 2; ++j) {
            const char c = hex[j];
            // The first digit moves up four bits to make room for the second: for "F3", 15 becomes
            // 240, and adding 3 gives 243.
            value <<= 4;
            if (c >= '0' && c <= '9') {
                value |= static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                value |= static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                value |= static_cast<unsigned>(c - 'A' + 10);
            } else {
                return false;
            }
        }
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    out = std::move(bytes);
    return true;
}

// Error lines here name fields only: the cipher secret must never reach the log.
AppSettings Load(const std::string& dataPath) {
    AppSettings s = AppSettings::Defaults();
    if (dataPath.empty()) return s;
    const std::filesystem::path file = std::filesystem::path(dataPath) / kFileName;
    std::error_code ec;
    // A missing file is the ordinary case and gives the defaults without a log line. The error
    // code form reports trouble without throwing.
    if (!std::filesystem::exists(file, ec)) return s;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Catches a file that exists but could not be opened.
    if (!in && !in.eof()) {
        engine::Log::Error(engine::Cat("__AppSettings: cannot read ", file.string()));
        return s;
    }
    std::optional<engine::Json> json = engine::ParseJson(text.str(), kFileName);
    if (!json) return s;
    if (!json->is_object()) {
        engine::Log::Error(engine::Cat("__AppSettings: ", kFileName, " is not an object"));
        return s;
    }
    // The default already in s is passed as the fallback, so a field the file leaves out keeps it.
    s.storePageUrl = engine::JsonGet<std::string>(*json, "storePageUrl", s.storePageUrl);
    s.privacyPolicyUrl =
        engine::JsonGet<std::string>(*json, "privacyPolicyUrl", s.privacyPolicyUrl);
    const std::string passphrase = engine::JsonGet<std::string>(*json, "cipherPassphrase", "");
    if (!passphrase.empty()) s.cipherPassphrase = passphrase;
    // Presence is tested first because ParseHex rejects empty text, and a file without this field
    // would otherwise log an error.
    if (json->contains("cipherSaltHex")) {
        const std::string hex = engine::JsonGet<std::string>(*json, "cipherSaltHex", "");
        if (!ParseHex(hex, s.cipherSalt)) {
            engine::Log::Error(engine::Cat("__AppSettings: cipherSaltHex in ", kFileName,
                                           " is not hexadecimal bytes; the default is used"));
        }
    }
    return s;
}

}  // namespace

AppSettings AppSettings::Defaults() {
    AppSettings s;
    // Defaults may be asked for before the engine runtime exists; the identifier is read only when
    // there is one.
    s.storePageUrl = "http://localhost/cardroom/store/details?id=" +
                     (engine::Runtime::TryGet() ? engine::Application::identifier()
                                                : std::string("org.cardroom.app"));
    s.privacyPolicyUrl = "http://localhost/cardroom/privacy-policy";
    // Profiles already stored were enciphered with these: never change them.
    s.cipherPassphrase = "Q7m#Lp";
    s.cipherSalt = {0x3a, 0x91, 0x5c, 0x07, 0xe4, 0x2b, 0x68, 0xd3, 0x10, 0xaf, 0x76, 0xc5, 0x4e};
    return s;
}

const AppSettings& AppSettings::Current() {
    if (OverrideSlot()) return *OverrideSlot();
    // Without a runtime the path is empty and Load returns plain defaults. Once a runtime supplies
    // a folder the path differs and the settings are loaded again, into the same object that
    // earlier references point to.
    const std::string dataPath =
        engine::Runtime::TryGet() ? engine::Application::dataPath() : std::string();
    Cached& cache = Cache();
    if (!cache.loaded || cache.dataPath != dataPath) {
        cache.settings = Load(dataPath);
        cache.dataPath = dataPath;
        cache.loaded = true;
    }
    return cache.settings;
}

void AppSettings::Override(std::optional<AppSettings> settings) {
    OverrideSlot() = std::move(settings);
    // The next call without an override then reads the data folder afresh.
    Cache().loaded = false;
}

}  // namespace Commons
