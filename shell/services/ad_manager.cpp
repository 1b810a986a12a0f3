/*
 * Keeps a small stock of banners, interstitials and rewarded adverts filled through one advert
 * service. Awake picks the unit identifiers and creates the service; Start initializes it and
 * begins both full-screen stocks, while banners wait for ShowBannerAd. The answer to a load either
 * adds to the stock and may start the next load, or schedules a delayed retry. A full-screen
 * advert leaves its stock when shown, is held in _shownAds meanwhile, and its end starts the load
 * that refills the place.
 */
#include "shell/services/ad_manager.h"
#include "shell/services/first_instance.h"

#include <algorithm>
#include <type_traits>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/time.h"
#include "engine/tweens.h"
#include "platform/service_settings.h"
#include "shell/services/ad_ids.h"

namespace Commons {

using engine::Cat;
using engine::Log;

namespace {
platform::AdRequest Request() {
    return {{"card-games"}};
}
}  // namespace

void AdManager::Awake() {
    // A copy turned away here never gets a service, which is why Start and the loaders test
    // _service first.
    if (!KeepFirstInstance(Instance, this)) return;
    if (engine::Application::isDebugBuild()) {
        _bannerId = AdIds::TestBannerId;
        _interstitialId = AdIds::TestInterstitialId;
        _rewardedId = AdIds::TestRewardedId;
    } else {
        _bannerId = AdIds::BannerId;
        _interstitialId = AdIds::InterstitialId;
        _rewardedId = AdIds::RewardedId;
    }
    // Every answer of the service is dropped once this component is gone.
    _service = std::make_unique<platform::AdService>(
        platform::ServiceSettings::Load(engine::Application::dataPath()).ads,
        platform::Asker::Of(Life()));
}

void AdManager::Start() {
    if (!_service) return;
    // Full-screen loads are started from the answer, so none is requested before the service has
    // initialized.
    _service->Initialize([this](const platform::AdapterStatusMap& adapters) {
        LoadInterstitialAd();
        LoadRewardedAd();
        for (const auto& [name, status] : adapters) {
            Log::Info(Cat("Adapter: ", name, status.ready ? " is initialized." : " not ready."));
        }
    });
}

void AdManager::OnDestroy() {
    // Retries are cancelled before the adverts go, so that no pending load can refill lists that
    // are being emptied. The service goes last, after the adverts it made.
    Cancel(_bannerAdLoadDelayTween);
    Cancel(_interstitialAdLoadDelayTween);
    Cancel(_rewardedAdLoadDelayTween);
    for (auto& view : _bannerViews) view->Destroy();
    for (auto& ad : _interstitialAds) ad->Destroy();
    for (auto& ad : _rewardedAds) ad->Destroy();
    _bannerViews.clear();
    _interstitialAds.clear();
    _rewardedAds.clear();
    _shownAds.clear();
    _service.reset();
}

void AdManager::Cancel(engine::TweenerPtr& retry) {
    if (retry) retry->Kill();
    retry.reset();
}

void AdManager::ScheduleRetry(engine::TweenerPtr& retry, float delay, void (AdManager::*load)()) {
    Cancel(retry);
    // The slot is one of this object's own tween members, so its address stays good as long as the
    // component. The link made below ties the tween to the same lifetime.
    engine::TweenerPtr* slot = &retry;
    retry = engine::tw::DelayedCall(
        delay,
        [this, slot, load] {
            // The slot is emptied before the load runs: the load may cancel or refill it, and
            // would otherwise kill the very tween that is calling it.
            slot->reset();
            (this->*load)();
        },
        /*realTime=*/true);
    retry->SetLink(*this);
}

// ---- banner ----

void AdManager::ShowBannerAd(bool isOnTop) {
    // Stored before loading because LoadBannerAd reads it, also for the spare and for later
    // retries.
    _lastBannerAdPosOnTop = isOnTop;
    DestroyBannerAds();
    LoadBannerAd();
}

void AdManager::DestroyBannerAds() {
    Cancel(_bannerAdLoadDelayTween);
    for (auto& view : _bannerViews) view->Destroy();
    _bannerViews.clear();
    mIsBannerLoaded = false;
}

void AdManager::ToggleBannerAdShow(bool isActive) {
    for (auto& view : _bannerViews) {
        if (isActive) {
            view->Show();
        } else {
            view->Hide();
        }
    }
    // With no view held the listener is told false even when isActive is true, since nothing can
    // be on the screen.
    OnBannerAdVisibilityChange(isActive && !_bannerViews.empty());
}

void AdManager::RepositionBannerAd(platform::AdPosition position) {
    for (auto& view : _bannerViews) view->SetPosition(position);
}

void AdManager::LoadBannerAd() {
    Log::Info(Cat("__BannerAd: __LoadBannerAd: bannerViews count = ", _bannerViews.size()));
    if (!_service || _bannerViews.size() >= 2) return;
    auto view =
        _service->CreateBannerView(_bannerId, _lastBannerAdPosOnTop ? platform::AdPosition::Top
                                                                    : platform::AdPosition::Bottom);
    // The handlers are stored in the view itself. A strong pointer in them would make the view own
    // itself and never be freed.
    std::weak_ptr<platform::BannerView> weak = view;
    view->OnBannerAdLoaded = [this, weak] {
        if (auto v = weak.lock()) OnBannerLoaded(v);
    };
    view->OnBannerAdLoadFailed = [this, weak](const platform::AdError& error) {
        if (auto v = weak.lock()) OnBannerFailed(v, error);
    };
    view->LoadAd(Request());
    // A view stays hidden until OnBannerLoaded finds that it is the only one, or until a failed
    // view gives way to it.
    view->Hide();
    _bannerViews.push_back(std::move(view));
}

void AdManager::OnBannerLoaded(const std::shared_ptr<platform::BannerView>& view) {
    // Only a lone view is shown and asks for a spare. With A alone, A's answer shows it and
    // creates B; when B answers the list holds two, so B stays hidden and loading stops.
    if (_bannerViews.size() == 1 && _bannerViews.front() == view) {
        view->Show();
        Log::Info("__BannerAd: __OnBannerAdLoaded: This is the first banner load");
        LoadBannerAd();
    }
    mIsBannerLoaded = true;
    OnBannerAdVisibilityChange(true);
}

void AdManager::OnBannerFailed(const std::shared_ptr<platform::BannerView>& view,
                               const platform::AdError& error) {
    Log::Info(Cat("__BannerAd: __OnBannerAdLoadFailed: Message = ", error.message,
                  ", bannerViews count = ", _bannerViews.size()));
    view->Destroy();
    // The parameter refers to the pointer locked by the callback, so the view outlives its
    // removal. The removal must come before the tests below, which ask whether another banner is
    // left to take its place.
    std::erase(_bannerViews, view);
    if (!_bannerViews.empty()) _bannerViews.front()->Show();
    mIsBannerLoaded = !_bannerViews.empty();
    OnBannerAdVisibilityChange(mIsBannerLoaded);
    ScheduleRetry(_bannerAdLoadDelayTween, DelayToReloadBannerAd, &AdManager::LoadBannerAd);
}

// ---- interstitial ----

bool AdManager::ShouldShowInterstitialAd() const {
    if (_interstitialAds.empty()) return false;
    // A negative time means that none has been shown yet, so the first interstitial needs no wait.
    // After one shown at 50 s, the next is allowed from 170 s.
    if (_lastInterstitialShowTime < 0) return true;
    return engine::Time::time() - _lastInterstitialShowTime >= MinInterstitialDelay;
}

void AdManager::ShowInterstitialAd() {
    if (!ShouldShowInterstitialAd()) return;
    // The spacing counts from the attempt, so an advert that then fails to show uses up the
    // interval as well.
    _lastInterstitialShowTime = engine::Time::time();
    Log::Info("__InterstitialAd: __ShowInterstitialAd: Show Interstitial Ad");
    // Taken out of the stock before it is shown, so that the load started at its end finds a free
    // place.
    auto ad = std::move(_interstitialAds.front());
    _interstitialAds.erase(_interstitialAds.begin());
    _shownAds.push_back(ad);
    ad->Show();
}

void AdManager::Forget(const platform::FullScreenAd* ad) {
    std::erase_if(_shownAds, [ad](const auto& shown) { return shown.get() == ad; });
}

void AdManager::LoadInterstitialAd() {
    LoadFullScreen(_interstitialAds, _interstitialAdLoadDelayTween, _interstitialId,
                   DelayToReloadInterstitialAd, &AdManager::LoadInterstitialAd);
}

// ---- rewarded ----

bool AdManager::CanShowRewardedAd() const {
    // Only the front advert is asked, because that is the one ShowRewarded takes.
    return !_rewardedAds.empty() && _rewardedAds.front()->CanShowAd();
}

void AdManager::ShowRewardedAd(std::function<void()> onRewarded) {
    ShowRewarded(std::move(onRewarded));
}

void AdManager::ShowRewardedAd(const engine::Component& owner, std::function<void()> onRewarded) {
    engine::LifeRef life = owner.Life();
    ShowRewarded([life, onRewarded = std::move(onRewarded)] {
        // The owner is tested when the reward arrives, not when the advert is requested, as it may
        // go while the advert runs.
        if (!life.expired() && onRewarded) onRewarded();
    });
}

void AdManager::ShowRewardedAd(const engine::Component& owner, RewardedClosed onClosed) {
    engine::LifeRef life = owner.Life();
    RewardedClosed notice = [life, onClosed = std::move(onClosed)](bool earned) {
        if (!life.expired() && onClosed) onClosed(earned);
    };
    // Tested here because ShowRewarded returns silently when nothing can show, and the caller
    // would then wait for a notice that never comes.
    if (!CanShowRewardedAd()) {
        Log::Info("__RewardedAd: __ShowRewardedAd: no rewarded advert can show");
        // The delayed call keeps the notice from running inside the caller's own request.
        engine::tw::DelayedCall(
            0, [notice] { notice(false); }, true)
            ->SetLink(*this);
        return;
    }
    ShowRewarded(nullptr, std::move(notice));
}

void AdManager::ShowRewarded(std::function<void()> reward, RewardedClosed closed) {
    if (!CanShowRewardedAd()) return;
    auto ad = std::move(_rewardedAds.front());
    _rewardedAds.erase(_rewardedAds.begin());
    Log::Info(
        Cat("__RewardedAd: __ShowRewardedAd: Show Rewarded Ad, count = ", _rewardedAds.size()));
    struct Outcome {
        bool earned = false;
        bool told = false;
    };
    // Shared between the reward callback, which sets earned, and the end handlers, which read it;
    // it lives as long as one of them does.
    auto outcome = std::make_shared<Outcome>();
    if (closed) {
        // The advert's end, told once however it ends; the reloading handlers run first.
        auto tell = [outcome, closed = std::move(closed)] {
            if (outcome->told) return;
            outcome->told = true;
            closed(outcome->earned);
        };
        // The handler set by LoadFullScreen is captured before it is replaced. Without that chain
        // the advert would stay in _shownAds and its place would not be refilled.
        ad->OnAdFullScreenContentClosed = [then = ad->OnAdFullScreenContentClosed, tell] {
            if (then) then();
            tell();
        };
        ad->OnAdFullScreenContentFailed = [then = ad->OnAdFullScreenContentFailed,
                                           tell](const platform::AdError& e) {
            if (then) then(e);
            tell();
        };
    }
    _shownAds.push_back(ad);
    ad->Show([reward = std::move(reward), outcome](const platform::Reward&) {
        Log::Info("__RewardedAd: __ShowRewardedAd: Give Reward");
        // Recorded even when no reward callback was given, since the closing notice reports it.
        outcome->earned = true;
        if (reward) reward();
    });
}

void AdManager::LoadRewardedAd() {
    LoadFullScreen(_rewardedAds, _rewardedAdLoadDelayTween, _rewardedId, DelayToReloadRewardedAd,
                   &AdManager::LoadRewardedAd);
}

// ---- loading either full-screen kind ----

template <class Ad>
void AdManager::LoadFullScreen(std::vector<std::shared_ptr<Ad>>& loaded, engine::TweenerPtr& retry,
                               const std::string& unitId, float retryDelay,
                               void (AdManager::*load)()) {
    // Chooses at compile time between the two service calls, and limits the availability notice to
    // rewarded adverts.
    constexpr bool rewarded = std::is_same_v<Ad, platform::RewardedAd>;
    const char* kind = rewarded ? "Rewarded" : "Interstitial";
    Log::Info(Cat("__", kind, "Ad: __Load", kind, "Ad: count = ", loaded.size()));
    // A full stock needs no retry, so one still pending is dropped.
    if (loaded.size() >= 2) {
        Cancel(retry);
        return;
    }
    if (!_service) return;
    // The list and the retry slot are captured by reference. Both are members of this manager, and
    // the service drops its answers once the component is gone.
    auto onLoaded = [this, &loaded, &retry, retryDelay, load, kind](
                        std::shared_ptr<Ad> ad, const platform::AdError* error) {
        if (error || !ad) {
            Log::Info(Cat("__", kind, "Ad: __Load", kind, "Ad: Ad Load Failed! Message = ",
                          error ? error->message : std::string("no advert")));
            if constexpr (rewarded) RewardedVideoAdAvailabilityChanged(false);
            ScheduleRetry(retry, retryDelay, load);
            return;
        }
        // A raw pointer serves only as the key for Forget; an owning one inside the advert's own
        // handlers would keep it alive for good.
        const platform::FullScreenAd* raw = ad.get();
        ad->OnAdFullScreenContentClosed = [this, load, kind, raw] {
            Log::Info(Cat("__", kind, "Ad: Full screen content closed"));
            Forget(raw);
            (this->*load)();
        };
        ad->OnAdFullScreenContentFailed = [this, load, kind, raw](const platform::AdError& e) {
            Log::Info(Cat("__", kind, "Ad: Full screen content failed to show: ", e.message));
            Forget(raw);
            (this->*load)();
        };
        loaded.push_back(std::move(ad));
        Log::Info(Cat("__", kind, "Ad: __Load", kind, "Ad: Ad Loaded, count = ", loaded.size()));
        if constexpr (rewarded) RewardedVideoAdAvailabilityChanged(true);
        // The first advert in stock asks for a second: the count goes from 0 to 1, loads again,
        // reaches 2 and stops. After one is shown, the load at its end brings 1 back to 2.
        if (loaded.size() == 1) (this->*load)();
    };
    if constexpr (rewarded) {
        _service->LoadRewardedAd(unitId, Request(), std::move(onLoaded));
    } else {
        _service->LoadInterstitialAd(unitId, Request(), std::move(onLoaded));
    }
}

}  // namespace Commons
