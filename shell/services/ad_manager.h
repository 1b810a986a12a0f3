// The one persistent service that talks to the advert service: keeps up to two banner views
// (the shown one and a hidden spare), two interstitials and two rewarded adverts ready, reloads
// them after use or failure (30 s later on real time after a failure), places the banner at the
// top of a landscape screen and the bottom of a portrait one, and spaces interstitials at least
// 120 s of game time apart.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "platform/ad_service.h"
#include "shell/services/owned_listener.h"

namespace Commons {

class AdManager : public engine::Component {
public:
    static inline engine::Handle<AdManager> Instance;

    static constexpr float DelayToReloadBannerAd = 30;
    static constexpr float DelayToReloadInterstitialAd = 30;
    static constexpr float DelayToReloadRewardedAd = 30;
    static constexpr float MinInterstitialDelay = 120;

    // Told whether a banner is now showing; the lobby sets it with itself as the owner.
    OwnedListener<bool> OnBannerAdVisibilityChange;
    // Told true when a rewarded advert has loaded and false when a load failed.
    OwnedListener<bool> RewardedVideoAdAvailabilityChanged;
    // A banner has loaded and is available.
    bool mIsBannerLoaded = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool ShouldShowInterstitialAd() const;
    // Shows the oldest loaded interstitial when the spacing allows; otherwise nothing.
    void ShowInterstitialAd();
    bool CanShowRewardedAd() const;
    // Shows the oldest loaded rewarded advert; onRewarded runs on the main thread once the
    // advert has been watched to its end. Nothing happens when none can show. With an owner,
    // the reward is dropped if the owner is gone by then.
    void ShowRewardedAd(std::function<void()> onRewarded);
    void ShowRewardedAd(const engine::Component& owner, std::function<void()> onRewarded);
    // The one notice of a rewarded advert's end: told once, on the main thread, whether the
    // reward was earned (the advert watched to its end) when the advert closes, false when it
    // closed earlier or failed to show, and false on the next frame when none could show.
    // Nothing is told once the owner is gone.
    using RewardedClosed = std::function<void(bool earned)>;
    void ShowRewardedAd(const engine::Component& owner, RewardedClosed onClosed);
    void ShowBannerAd(bool isOnTop);
    // Forgets every banner and the pending banner retry; the visibility listener is not told.
    void DestroyBannerAds();
    void ToggleBannerAdShow(bool isActive);
    void RepositionBannerAd(platform::AdPosition position);

    void LoadBannerAd();
    void LoadInterstitialAd();
    void LoadRewardedAd();

    // What tests and screenshots look at and steer. None on a copy that removed itself.
    platform::AdService* service() const { return _service.get(); }
    // The house advert on the screen now, if any.
    static platform::HouseAdvert* ShowingAdvert() {
        return Instance && Instance->service() ? Instance->service()->showing() : nullptr;
    }
    const std::vector<std::shared_ptr<platform::BannerView>>& bannerViews() const {
        return _bannerViews;
    }
    int interstitialCount() const { return static_cast<int>(_interstitialAds.size()); }
    int rewardedCount() const { return static_cast<int>(_rewardedAds.size()); }
    const std::string& bannerId() const { return _bannerId; }
    const std::string& interstitialId() const { return _interstitialId; }
    const std::string& rewardedId() const { return _rewardedId; }

private:
    void OnBannerLoaded(const std::shared_ptr<platform::BannerView>& view);
    void OnBannerFailed(const std::shared_ptr<platform::BannerView>& view,
                        const platform::AdError& error);
    // Steps shared by interstitials and rewarded adverts: keep two loaded, retry a failure,
    // load the next when one closes or fails to show.
    template <class Ad>
    void LoadFullScreen(std::vector<std::shared_ptr<Ad>>& loaded, engine::TweenerPtr& retry,
                        const std::string& unitId, float retryDelay, void (AdManager::*load)());
    void ShowRewarded(std::function<void()> reward, RewardedClosed closed = {});
    // Cancels the pending retry of that kind and schedules a new one.
    void ScheduleRetry(engine::TweenerPtr& retry, float delay, void (AdManager::*load)());
    static void Cancel(engine::TweenerPtr& retry);

    std::vector<std::shared_ptr<platform::BannerView>> _bannerViews;
    std::vector<std::shared_ptr<platform::InterstitialAd>> _interstitialAds;
    std::vector<std::shared_ptr<platform::RewardedAd>> _rewardedAds;
    // Adverts shown and not yet closed or failed: kept until they end, so that a failure to
    // show is still answered (the service answers only adverts someone holds).
    std::vector<std::shared_ptr<platform::FullScreenAd>> _shownAds;
    void Forget(const platform::FullScreenAd* ad);
    std::string _bannerId, _interstitialId, _rewardedId;
    engine::TweenerPtr _bannerAdLoadDelayTween;
    engine::TweenerPtr _interstitialAdLoadDelayTween;
    engine::TweenerPtr _rewardedAdLoadDelayTween;
    float _lastInterstitialShowTime = -1;
    bool _lastBannerAdPosOnTop = false;
    std::unique_ptr<platform::AdService> _service;
};

}  // namespace Commons
