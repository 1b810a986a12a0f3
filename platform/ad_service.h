// The advert service stand-in: banner, interstitial and rewarded units served from our own house
// adverts, nothing over a network. Loads answer after the configured latency, on the main thread
// and on a later frame; a shown interstitial or rewarded advert is a full-window panel promoting
// one of the collection's games. Every answer is dropped once the service's owner is gone, and an
// answer for an advert that was destroyed meanwhile is dropped too.
//
// Units: ids starting "house-test/" are test units (their adverts say so), "house/" production
// units; any other id fails to load.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/graphic.h"
#include "platform/deliver.h"
#include "platform/service_settings.h"

namespace platform {

struct AdError {
    int code = 0;
    std::string message;
};

inline constexpr int kAdErrorInternal = 0;
inline constexpr int kAdErrorInvalidRequest = 1;
inline constexpr int kAdErrorNoFill = 3;
inline constexpr int kAdErrorAlreadyShown = 4;
inline constexpr int kAdErrorShowFailed = 5;

enum class AdKind { Banner, Interstitial, Rewarded };
enum class AdPosition { Top, Bottom };

struct AdRequest {
    std::vector<std::string> keywords;
};

struct AdapterStatus {
    bool ready = false;
    std::string description;
};
using AdapterStatusMap = std::map<std::string, AdapterStatus>;

struct Reward {
    std::string type;
    double amount = 0;
};

struct AdServiceCore;
class HouseAdvert;

// A banner strip at the top or bottom of the window. Created hidden; shows while it is loaded
// and asked to show. Once loaded it reloads every bannerRefreshSeconds while it shows, and each
// reload raises loaded or failed again.
class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    BannerView(std::shared_ptr<AdServiceCore> core, std::string unitId, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    std::function<void()> OnBannerAdLoaded;
    std::function<void(const AdError&)> OnBannerAdLoadFailed;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void SetPosition(AdPosition position);
    void Destroy();

    const std::string& unitId() const { return _unitId; }
    AdPosition position() const { return _position; }
    bool isLoaded() const { return _loaded; }
    bool isShowing() const { return _loaded && _visible && !_destroyed; }
    bool isDestroyed() const { return _destroyed; }
    // The drawn strip, for tests and screenshots.
    engine::SceneObject* strip() const { return _strip.get(); }

private:
    // Whom the service's delayed answers to this banner belong to.
    Asker Answerer() const;
    void Answer();
    void ArmRefresh();
    void Refresh();

    std::shared_ptr<AdServiceCore> _core;
    std::string _unitId;
    AdPosition _position;
    bool _loaded = false;
    bool _visible = true;
    bool _destroyed = false;
    int _generation = 0;  // bumps with each load so a superseded answer is dropped
    engine::Handle<engine::SceneObject> _root;
    engine::Handle<engine::SceneObject> _strip;
};

// An interstitial or rewarded advert, loaded and waiting to be shown once.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    FullScreenAd(std::shared_ptr<AdServiceCore> core, AdKind kind, std::string unitId);
    virtual ~FullScreenAd();
    FullScreenAd(const FullScreenAd&) = delete;
    FullScreenAd& operator=(const FullScreenAd&) = delete;

    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const AdError&)> OnAdFullScreenContentFailed;

    // Not shown yet, not destroyed, and no other advert on the screen.
    bool CanShowAd() const;
    void Destroy();

    AdKind kind() const { return _kind; }
    const std::string& unitId() const { return _unitId; }

protected:
    void Present(std::function<void(const Reward&)> onReward);

private:
    void Fail(AdError error);

    std::shared_ptr<AdServiceCore> _core;
    AdKind _kind;
    std::string _unitId;
    bool _shown = false;
    bool _destroyed = false;
    engine::Handle<engine::SceneObject> _screen;
};

class InterstitialAd : public FullScreenAd {
public:
    using FullScreenAd::FullScreenAd;
    void Show();
};

class RewardedAd : public FullScreenAd {
public:
    using FullScreenAd::FullScreenAd;
    // onUserEarnedReward runs when the advert has been watched to its end; closing it earlier
    // grants nothing.
    void Show(std::function<void(const Reward&)> onUserEarnedReward);
};

class AdService {
public:
    template <class Ad>
    using LoadCallback = std::function<void(std::shared_ptr<Ad> ad, const AdError* error)>;

    AdService(AdSettings settings, Asker asker);
    ~AdService();
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;

    // Tests steer the service here; a change applies to the requests made after it.
    AdSettings& settings();

    void Initialize(std::function<void(const AdapterStatusMap&)> onComplete);
    std::shared_ptr<BannerView> CreateBannerView(const std::string& unitId, AdPosition position);
    void LoadInterstitialAd(const std::string& unitId, const AdRequest& request,
                            LoadCallback<InterstitialAd> onLoaded);
    void LoadRewardedAd(const std::string& unitId, const AdRequest& request,
                        LoadCallback<RewardedAd> onLoaded);

    // The house advert on the screen, if any.
    HouseAdvert* showing() const;
    // Load requests made so far, per kind (banner reloads included).
    int loadRequests(AdKind kind) const;
    const std::vector<std::string>& requestedUnits() const;

private:
    std::shared_ptr<AdServiceCore> _core;
};

// The full-window house advert: a promoted game, a countdown and a close button. An
// interstitial can be closed once its countdown ends; a rewarded one at any time, and it grants
// its reward when the countdown reaches zero.
class HouseAdvert : public engine::Component {
public:
    bool rewarded() const { return _rewarded; }
    bool canClose() const { return _rewarded || _secondsLeft <= 0; }
    bool earned() const { return _rewarded && _secondsLeft <= 0; }
    double secondsLeft() const { return _secondsLeft; }
    // The close button, shown once the advert may close.
    engine::SceneObject* closeButton() const { return _closeButton.get(); }
    const std::string& promotedGame() const { return _game; }
    // As the close button does; ignored while an interstitial may not be closed yet.
    void Close();

    void Update() override;

private:
    friend class FullScreenAd;
    static HouseAdvert* Build(bool rewarded, bool test, const char* game, const char* line);
    void Begin(bool rewarded, double seconds, std::string game);
    void Tick();
    void Continue();
    void ShowState();
    void LayOut();

    bool _rewarded = false;
    bool _laidOutPortrait = true;
    bool _closed = false;
    double _secondsLeft = 0;
    std::string _game;
    engine::Handle<engine::Text> _countdown;
    engine::Handle<engine::SceneObject> _closeButton;
    engine::Handle<engine::SceneObject> _panel;
    engine::Handle<engine::SceneObject> _fan;
    std::vector<engine::Handle<engine::SceneObject>> _lines;  // title, tagline, hint, countdown
    std::function<void()> _onEarned;
    std::function<void()> _onClosed;
};

}  // namespace platform
