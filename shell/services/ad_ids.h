// The advert unit identifiers: the advert service's test units, used by debug builds, and the
// app's own units.
#pragma once

namespace Commons {

struct AdIds {
    static constexpr const char* TestBannerId = "house-test/banner";
    static constexpr const char* TestInterstitialId = "house-test/interstitial";
    static constexpr const char* TestRewardedId = "house-test/rewarded";
    static constexpr const char* BannerId = "house/cardroom-banner-1";
    static constexpr const char* InterstitialId = "house/cardroom-interstitial-1";
    static constexpr const char* RewardedId = "house/cardroom-rewarded-1";
};

}  // namespace Commons
