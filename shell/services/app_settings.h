// Settings of the app's platform that are not the player's: the addresses of the store and
// privacy-policy pages, and the secret the stored profile is enciphered with. Defaults live in
// code; "app_settings.json" in the data folder may override any field.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Commons {

struct AppSettings {
    std::string storePageUrl;
    std::string privacyPolicyUrl;
    // Fixed forever once profiles were stored with them; never logged.
    std::string cipherPassphrase;
    std::vector<std::uint8_t> cipherSalt;

    static AppSettings Defaults();
    // The defaults with the data folder's overrides, read once per data folder.
    static const AppSettings& Current();
    // Replaces what Current returns (tests); none goes back to the data folder.
    static void Override(std::optional<AppSettings> settings);
};

}  // namespace Commons
