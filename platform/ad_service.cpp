/*
 * Serves banners and full-screen adverts from a fixed list of promotions, answering through
 * delayed calls. The service and its adverts share one AdServiceCore, which holds the settings,
 * the request log, the place in the promotion list and the advert on the screen. A load is logged
 * and its outcome settled at once; the answer follows through DeliverLater with a weak pointer, so
 * it cannot keep its target alive. For a full-screen advert, Present builds a HouseAdvert panel,
 * starts its countdown and turns its earned and closed signals into the caller's callbacks.
 * Banners and full-screen adverts must be owned by a shared_ptr, because those weak pointers come
 * from weak_from_this.
 */
#include "platform/ad_service.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/log.h"
#include "engine/screen.h"
#include "engine/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "platform/service_ui.h"

namespace platform {

namespace {

struct Promotion {
    const char* game;
    const char* line;
};

// Our own games are the only advertisers.
constexpr Promotion kPromotions[] = {
    {"Twenty-Nine", "Bid, trump, win!"},
    {"Indian Rummy", "Pure sequence first, then declare."},
    {"Teen Patti", "Play blind or seen and back your three cards."},
    {"Call Break", "Call your tricks and make every one."},
    {"Solitaire", "The classic patience, one card at a time."},
    {"Hearts", "Dodge the hearts and beware the queen."},
    {"Poker", "Read the table and raise the pot."},
    {"Gin Rummy", "Knock early or wait for gin."},
};
constexpr int kPromotionCount = static_cast<int>(std::size(kPromotions));

constexpr const char* kTestPrefix = "house-test/";
constexpr const char* kProductionPrefix = "house/";
constexpr float kBannerHeight = 90;

// Searching backwards from position 0 can match only at the very start, so the rest of the string
// is not scanned.
bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}
bool IsTestUnit(const std::string& unit) {
    return StartsWith(unit, kTestPrefix);
}
// The two prefixes cannot both match one id: after "house" a test id has a hyphen where a
// production id has a slash.
bool IsKnownUnit(const std::string& unit) {
    return IsTestUnit(unit) || StartsWith(unit, kProductionPrefix);
}

// Indexes AdServiceCore::requests, so the enum must go on counting from 0 and the array must grow
// with any kind added to it.
int KindIndex(AdKind kind) {
    return static_cast<int>(kind);
}

}  // namespace

// State shared by the service and the adverts it makes. Each of them holds it by shared_ptr, so it
// can outlive the service while a caller still keeps an advert.
struct AdServiceCore {
    AdSettings settings;
    Asker asker;
    int requests[3] = {0, 0, 0};
    std::vector<std::string> units;
    int nextPromotion = 0;
    engine::Handle<HouseAdvert> showing;
    std::shared_ptr<FullScreenAd> showingAd;  // kept alive until it closes or fails

    const AdUnitSettings& Unit(AdKind kind) const {
        switch (kind) {
            case AdKind::Banner:
                return settings.banner;
            case AdKind::Interstitial:
                return settings.interstitial;
            case AdKind::Rewarded:
                return settings.rewarded;
        }
        // Reached only by a value outside the enum; it gives the function a result on every path.
        return settings.banner;
    }
    // One rotation serves banners and full-screen adverts alike. If a banner answers first it
    // takes entry 0, Twenty-Nine, and an interstitial shown next takes entry 1, Indian Rummy; the
    // ninth advert starts again at entry 0.
    const Promotion& NextPromotion() { return kPromotions[nextPromotion++ % kPromotionCount]; }

    // Counts the request and says how it will end: no error, or the error it fails with.
    std::optional<AdError> Request(AdKind kind, const std::string& unit) {
        // Logged before any check, so requests that will fail are counted too.
        ++requests[KindIndex(kind)];
        units.push_back(unit);
        if (!IsKnownUnit(unit)) {
            return AdError{kAdErrorInvalidRequest, engine::Cat("Invalid ad unit id: ", unit)};
        }
        const AdUnitSettings& s = Unit(kind);
        // An unknown id is reported ahead of this configured failure, so a bad id never shows up
        // as a lack of adverts.
        if (s.loadFails) return AdError{kAdErrorNoFill, s.failMessage};
        return std::nullopt;
    }
};

// ---- BannerView ----

BannerView::BannerView(std::shared_ptr<AdServiceCore> core, std::string unitId, AdPosition position)
    : _core(std::move(core)), _unitId(std::move(unitId)), _position(position) {
    engine::SceneObject* root = ui::CreateOverlay("AdBanner", kBannerSortingOrder);
    engine::SceneObject* strip = engine::SceneObject::Create("Strip", root);
    ui::AddImage(strip, {0.06f, 0.08f, 0.12f, 0.96f});
    engine::SceneObject* edge = engine::SceneObject::Create("Edge", strip);
    ui::AddImage(edge, ui::kPanelEdge)->raycastTarget = false;
    engine::SceneObject* badge = ui::CreateBox("Badge", strip, {70, 44});
    badge->transform().anchorMin = badge->transform().anchorMax = {0, 0.5f};
    badge->transform().anchoredPosition = {50, 0};
    ui::AddImage(badge, ui::kButton)->raycastTarget = false;
    ui::AddText(badge, "Label", "Ad", 28, ui::kButtonText, true);
    engine::SceneObject* message = ui::CreateStretched("Message", strip);
    message->transform().SetOffsetMin({100, 0});
    message->transform().SetOffsetMax({-20, 0});
    ui::AddText(message, "Text", "", 36, ui::kText)->wrap = false;
    _root = root;
    _strip = strip;
    // Needs _strip to be set already, and finds the edge by its name "Edge". Answer finds the text
    // by the path "Message/Text", so these names have to stay in step with the lookups.
    SetPosition(position);
    root->SetActive(false);
}

// Destroy does nothing the second time, so a banner its owner has already destroyed can still be
// released normally.
BannerView::~BannerView() {
    Destroy();
}

// The banner's own answers die with its strip: a banner taken down (at every change of scene)
// leaves no refresh waiting behind it.
Asker BannerView::Answerer() const {
    if (const engine::SceneObject* r = _root.get()) return Asker::Of(r->Life());
    return _core->asker;
}

void BannerView::LoadAd(const AdRequest& /*request*/) {
    if (_destroyed) return;
    // Each load makes earlier answers and refresh timers stale. After two quick loads the
    // generation is 2, so the answer that captured 1 is dropped and only the second one is
    // reported.
    const int generation = ++_generation;
    // The outcome is fixed here, so changing the settings during the latency does not alter an
    // answer already on its way.
    const std::optional<AdError> error = _core->Request(AdKind::Banner, _unitId);
    std::weak_ptr<BannerView> weak = weak_from_this();
    DeliverLater(Answerer(), _core->settings.banner.loadLatency, [weak, generation, error] {
        auto self = weak.lock();
        if (!self || self->_destroyed || generation != self->_generation) return;
        if (error) {
            // The handler is copied before the call so that it may replace or clear the member
            // while it runs; self keeps the banner alive meanwhile. A failure leaves the strip as
            // it was and arms no refresh.
            auto fn = self->OnBannerAdLoadFailed;
            if (fn) fn(*error);
            return;
        }
        self->Answer();
    });
}

void BannerView::Answer() {
    _loaded = true;
    const Promotion& p = _core->NextPromotion();
    if (engine::SceneObject* s = _strip.get()) {
        if (auto* text = s->Find("Message/Text")->GetComponent<engine::Text>()) {
            text->text = engine::Cat(IsTestUnit(_unitId) ? "Test banner \xC2\xB7 " : "",
                                     "Now in the lobby: ", p.game, " \xE2\x80\x94 ", p.line);
        }
    }
    // A banner hidden during the load stays hidden but counts as loaded, so a later Show can bring
    // it up at once.
    if (engine::SceneObject* r = _root.get()) r->SetActive(isShowing());
    ArmRefresh();
    auto fn = OnBannerAdLoaded;
    if (fn) fn();
}

// Arms a single timer; zero or a negative period turns refreshing off. The next timer is armed
// only after the reload has answered, so with a period of 30 s and a latency of 1 s new adverts
// come 31 s apart.
void BannerView::ArmRefresh() {
    const double every = _core->settings.bannerRefreshSeconds;
    if (every <= 0) return;
    std::weak_ptr<BannerView> weak = weak_from_this();
    const int generation = _generation;
    DeliverLater(Answerer(), every, [weak, generation] {
        auto self = weak.lock();
        if (!self || self->_destroyed || generation != self->_generation) return;
        self->Refresh();
    });
}

void BannerView::Refresh() {
    // Hidden banners wait; only a shown one fetches a new advert.
    if (isShowing()) {
        LoadAd({});
    } else {
        // Waits another full period under the same generation, without logging a request.
        ArmRefresh();
    }
}

// Before the first load this only records the wish, and Answer then activates the strip. As
// _visible starts true, a banner appears after loading even if Show was never called.
void BannerView::Show() {
    _visible = true;
    if (engine::SceneObject* r = _root.get()) r->SetActive(isShowing());
}

void BannerView::Hide() {
    _visible = false;
    if (engine::SceneObject* r = _root.get()) r->SetActive(false);
}

// Anchors and pivot share the same y, so the strip grows inwards from its edge of the window: 1 is
// the top, 0 the bottom. The anchors span the full width, which is why the width in sizeDelta is
// 0.
void BannerView::SetPosition(AdPosition position) {
    _position = position;
    engine::SceneObject* s = _strip.get();
    if (!s) return;
    engine::RectTransform& t = s->transform();
    const float y = position == AdPosition::Top ? 1.0f : 0.0f;
    t.anchorMin = {0, y};
    t.anchorMax = {1, y};
    t.pivot = {0.5f, y};
    t.sizeDelta = {0, kBannerHeight};
    t.anchoredPosition = {0, 0};
    // The gold edge sits on the side facing the app.
    if (engine::SceneObject* edge = s->Find("Edge")) {
        engine::RectTransform& e = edge->transform();
        const float ey = position == AdPosition::Top ? 0.0f : 1.0f;
        e.anchorMin = {0, ey};
        e.anchorMax = {1, ey};
        e.pivot = {0.5f, ey};
        e.sizeDelta = {0, 4};
        e.anchoredPosition = {0, 0};
    }
}

// The flag is set first, so answers still on their way find a destroyed banner and stay silent.
void BannerView::Destroy() {
    if (_destroyed) return;
    _destroyed = true;
    _loaded = false;
    if (engine::SceneObject* r = _root.get()) engine::SceneObject::Destroy(r);
}

// ---- HouseAdvert ----

void HouseAdvert::Begin(bool rewarded, double seconds, std::string game) {
    _rewarded = rewarded;
    _secondsLeft = std::max(0.0, seconds);
    _game = std::move(game);
    Continue();
}

// Takes off the same step that Continue waited for. From 2.5 s the time left runs 1.5, 0.5, 0, so
// the last wait is half a second.
void HouseAdvert::Tick() {
    _secondsLeft = std::max(0.0, _secondsLeft - std::min(1.0, _secondsLeft));
    // Clears a rounding remainder, which would otherwise hold canClose back and cost one more tiny
    // wait.
    if (_secondsLeft < 1e-9) _secondsLeft = 0;
    Continue();
}

// Shows the time left, then waits a second (or what is left of one), or grants at zero.
void HouseAdvert::Continue() {
    ShowState();
    if (_secondsLeft > 0) {
        // The callback uses a bare this, so the link to the component matters: it ends the wait
        // together with the advert.
        engine::tw::DelayedCall(
            static_cast<float>(std::min(1.0, _secondsLeft)), [this] { Tick(); }, true)
            ->SetLink(*this);
    } else if (_rewarded && _onEarned) {
        _onEarned();
    }
}

void HouseAdvert::ShowState() {
    // Rounds up so that a part of a second still shows as 1: 2.5 gives 3 and 0.5 gives 1. The
    // small subtraction keeps a value a hair above 2 from showing as 3.
    const int whole = static_cast<int>(std::ceil(_secondsLeft - 1e-9));
    if (engine::Text* t = _countdown.get()) {
        if (_rewarded) {
            t->text = _secondsLeft > 0 ? engine::Cat("Reward in ", whole, " s")
                                       : std::string("Reward earned!");
        } else {
            t->text = _secondsLeft > 0 ? engine::Cat(whole) : std::string();
            // Its dark square goes with it, or it would show behind the close button.
            if (engine::SceneObject* box = t->gameObject().parent()) {
                box->SetActive(_secondsLeft > 0);
            }
        }
    }
    // A rewarded advert has the button from the start; an interstitial gets it when the countdown
    // reaches zero.
    if (engine::SceneObject* b = _closeButton.get()) b->SetActive(canClose());
}

// Checks canClose itself, so a call that does not come from the button obeys the countdown too.
// The callback is moved out first because it belongs to the component being destroyed, and _closed
// keeps it from running twice.
void HouseAdvert::Close() {
    if (_closed || !canClose()) return;
    _closed = true;
    auto onClosed = std::move(_onClosed);
    engine::SceneObject::Destroy(&gameObject());
    if (onClosed) onClosed();
}

// The full-window panel of a house advert, on the advert canvas.
HouseAdvert* HouseAdvert::Build(bool rewarded, bool test, const char* game, const char* line) {
    using engine::SceneObject;
    using engine::Vec2;
    SceneObject* root = ui::CreateOverlay("HouseAdvert", kAdvertSortingOrder);
    auto* advert = root->AddComponent<HouseAdvert>();
    // Reaches past the canvas so no edge of the window shows the app.
    ui::AddImage(ui::CreateStretched("Backdrop", root, -600), ui::kBackdrop);

    SceneObject* panel = ui::CreateBox("Panel", root, {920, 1240});
    ui::AddPanel(panel);

    SceneObject* badge = ui::CreateBox("Badge", panel, {test ? 260.0f : 140.0f, 56});
    badge->transform().anchorMin = badge->transform().anchorMax = {0, 1};
    badge->transform().pivot = {0, 1};
    badge->transform().anchoredPosition = {36, -36};
    ui::AddImage(badge, ui::kButton)->raycastTarget = false;
    ui::AddText(badge, "Label", test ? "Test advert" : "Advert", 30, ui::kButtonText, true);

    // The top-right corner holds the countdown, then the close button in its place.
    SceneObject* corner = ui::CreateBox("Corner", panel, {200, 90});
    corner->transform().anchorMin = corner->transform().anchorMax = {1, 1};
    corner->transform().pivot = {1, 1};
    corner->transform().anchoredPosition = {-30, -30};

    // A fan of three cards above the title.
    SceneObject* fan = ui::CreateBox("Fan", panel, {600, 360});
    const char* suits[] = {"\xE2\x99\xA0", "\xE2\x99\xA5", "\xE2\x99\xA6"};
    const engine::Color suitColours[] = {
        {0.08f, 0.08f, 0.10f, 1}, {0.78f, 0.10f, 0.12f, 1}, {0.78f, 0.10f, 0.12f, 1}};
    for (int i = 0; i < 3; ++i) {
        // The cards stand at x -130, 0 and 130, turned by 14, 0 and -14 degrees, with the middle
        // one raised by 20.
        SceneObject* card = ui::CreateBox(engine::Cat("Card", i), fan, {200, 290},
                                          {static_cast<float>(i - 1) * 130, i == 1 ? 20.0f : 0});
        card->transform().localEulerAngles = {0, 0, static_cast<float>(1 - i) * 14};
        ui::AddImage(card, {0.75f, 0.72f, 0.62f, 1})->raycastTarget = false;
        SceneObject* face = ui::CreateStretched("Face", card, 5);
        ui::AddImage(face, {0.99f, 0.98f, 0.94f, 1})->raycastTarget = false;
        ui::AddText(face, "Suit", suits[i], 150, suitColours[i]);
    }

    // The text boxes start with zero width and no position; LayOut fills in both for the current
    // screen shape.
    SceneObject* title = ui::CreateBox("Title", panel, {0, 150});
    ui::AddText(title, "Text", game, 110, ui::kPanelEdge, true);
    SceneObject* tagline = ui::CreateBox("Line", panel, {0, 140});
    ui::AddText(tagline, "Text", line, 50, ui::kText);
    SceneObject* hint = ui::CreateBox("Hint", panel, {0, 70});
    ui::AddText(hint, "Text", "Free in the lobby of Cardroom", 40, ui::kDimText);

    // Rewarded adverts count down at the foot of the panel; interstitials in the corner.
    SceneObject* countdownBox = rewarded ? ui::CreateBox("Countdown", panel, {0, 90})
                                         : ui::CreateBox("Countdown", corner, {90, 90});
    if (!rewarded) {
        countdownBox->transform().anchorMin = countdownBox->transform().anchorMax = {1, 0.5f};
        countdownBox->transform().pivot = {1, 0.5f};
        ui::AddImage(countdownBox, {0, 0, 0, 0.35f})->raycastTarget = false;
    }
    engine::Text* countdown =
        ui::AddText(countdownBox, "Text", "", rewarded ? 56.0f : 48.0f, ui::kText, true);

    engine::Handle<HouseAdvert> handle(advert);
    // The button holds a handle to the advert, so a press after the advert is gone does nothing.
    SceneObject* close = ui::AddButton(corner, "Close", "Close", {200, 90}, {0, 0}, [handle] {
        if (HouseAdvert* a = handle.get()) a->Close();
    });

    advert->_countdown = countdown;
    advert->_closeButton = close;
    advert->_panel = panel;
    advert->_fan = fan;
    // The order must match the tables in LayOut, which go by index. An interstitial has only these
    // three, since its countdown sits in the corner.
    advert->_lines = {title, tagline, hint};
    if (rewarded) advert->_lines.push_back(countdownBox);
    advert->LayOut();
    return advert;
}

// The panel takes the screen's shape, and takes it again when the screen turns under it (an
// advert shown at a landscape table's end stays up in the portrait lobby).
void HouseAdvert::LayOut() {
    using engine::Vec2;
    const bool portrait = engine::Screen::IsPortrait();
    _laidOutPortrait = portrait;
    const Vec2 size = portrait ? Vec2{920, 1240} : Vec2{1400, 980};
    const float fanY = portrait ? 290.0f : 230.0f;
    const float titleY = portrait ? -60.0f : -20.0f;
    if (engine::SceneObject* p = _panel.get()) p->transform().sizeDelta = size;
    if (engine::SceneObject* f = _fan.get()) f->transform().anchoredPosition = {0, fanY};
    // In portrait the lines stand at y -60, -210, -340 and -520; in landscape at -20, -170, -300
    // and -390. The last is measured from the panel's foot, 100 above it.
    const float lineY[] = {titleY, titleY - 150, titleY - 280, -size.y / 2 + 100};
    const float inset[] = {80, 120, 120, 120};
    for (std::size_t i = 0; i < _lines.size() && i < 4; ++i) {
        if (engine::SceneObject* o = _lines[i].get()) {
            o->transform().sizeDelta.x = size.x - inset[i];
            o->transform().anchoredPosition = {0, lineY[i]};
        }
    }
}

// Compares the orientation on every update but lays the panel out again only when it has changed.
void HouseAdvert::Update() {
    if (engine::Screen::IsPortrait() != _laidOutPortrait) LayOut();
}

// ---- FullScreenAd ----

FullScreenAd::FullScreenAd(std::shared_ptr<AdServiceCore> core, AdKind kind, std::string unitId)
    : _core(std::move(core)), _kind(kind), _unitId(std::move(unitId)) {}

FullScreenAd::~FullScreenAd() {
    Destroy();
}

bool FullScreenAd::CanShowAd() const {
    return !_shown && !_destroyed && !_core->showing;
}

// Takes the panel down directly instead of through HouseAdvert::Close, so the closed callback is
// not raised.
void FullScreenAd::Destroy() {
    if (_destroyed) return;
    _destroyed = true;
    if (engine::SceneObject* s = _screen.get()) engine::SceneObject::Destroy(s);
}

// Reports through DeliverLater instead of calling back from inside Show, and drops the report if
// the advert is destroyed or released first.
void FullScreenAd::Fail(AdError error) {
    std::weak_ptr<FullScreenAd> weak = weak_from_this();
    DeliverLater(_core->asker, 0, [weak, error] {
        auto self = weak.lock();
        if (!self || self->_destroyed) return;
        auto fn = self->OnAdFullScreenContentFailed;
        if (fn) fn(error);
    });
}

void FullScreenAd::Present(std::function<void(const Reward&)> onReward) {
    if (_destroyed) return;
    if (_shown) {
        Fail({kAdErrorAlreadyShown, "The advert has already been shown"});
        return;
    }
    // Set before the remaining checks, so an attempt that fails below also uses the advert up, and
    // a second try reports that it was already shown.
    _shown = true;
    // The core is shared, so this allows one full-screen advert at a time across the whole
    // service.
    if (_core->showing) {
        Fail({kAdErrorShowFailed, "Another advert is showing"});
        return;
    }
    if (_core->Unit(_kind).showFails) {
        Fail({kAdErrorShowFailed, "The advert could not be shown"});
        return;
    }
    const bool rewarded = _kind == AdKind::Rewarded;
    const Promotion& promotion = _core->NextPromotion();
    HouseAdvert* advert =
        HouseAdvert::Build(rewarded, IsTestUnit(_unitId), promotion.game, promotion.line);
    _screen = &advert->gameObject();
    _core->showing = advert;
    // Lets the caller drop its own pointer while the panel is up. The advert and the core now hold
    // each other, until the close answer or the service's destructor resets this pointer.
    _core->showingAd = shared_from_this();

    std::weak_ptr<FullScreenAd> weak = weak_from_this();
    std::shared_ptr<AdServiceCore> core = _core;
    if (rewarded) {
        // Captures the core strongly to reach its asker, but the advert only weakly. Destroying
        // the advert before the delivery runs cancels the reward.
        advert->_onEarned = [weak, core, onReward] {
            DeliverLater(core->asker, 0, [weak, onReward] {
                auto self = weak.lock();
                if (!self || self->_destroyed || !onReward) return;
                onReward({"reward", 1});
            });
        };
    }
    advert->_onClosed = [weak, core] {
        DeliverLater(core->asker, 0, [weak] {
            auto self = weak.lock();
            if (!self) return;
            // The panel is gone before this answer arrives, so another advert may already have
            // taken the slot; the comparison avoids releasing that one. Clearing it ahead of the
            // callback leaves the slot free, while self keeps this advert alive to the end.
            if (self->_core->showingAd == self) self->_core->showingAd.reset();
            if (self->_destroyed) return;
            auto fn = self->OnAdFullScreenContentClosed;
            if (fn) fn();
        });
    };
    // The durations are read when the advert is shown, so a change made after loading still
    // applies.
    advert->Begin(
        rewarded,
        rewarded ? _core->settings.rewardedSeconds : _core->settings.interstitialCloseAfter,
        promotion.game);
}

// There is no reward to grant, so the callback is empty.
void InterstitialAd::Show() {
    Present(nullptr);
}

void RewardedAd::Show(std::function<void(const Reward&)> onUserEarnedReward) {
    Present(std::move(onUserEarnedReward));
}

// ---- AdService ----

AdService::AdService(AdSettings settings, Asker asker) : _core(std::make_shared<AdServiceCore>()) {
    _core->settings = std::move(settings);
    _core->asker = std::move(asker);
}

AdService::~AdService() {
    // An advert on the screen goes with the service; it raises nothing more.
    if (auto ad = std::move(_core->showingAd)) ad->Destroy();
}

AdSettings& AdService::settings() {
    return _core->settings;
}

void AdService::Initialize(std::function<void(const AdapterStatusMap&)> onComplete) {
    // The map has a single entry, always ready; an empty callback is accepted and ignored.
    DeliverLater(_core->asker, _core->settings.initializeLatency, [onComplete] {
        if (onComplete) onComplete({{"HouseAdverts", {true, "Serving the collection's games"}}});
    });
}

std::shared_ptr<BannerView> AdService::CreateBannerView(const std::string& unitId,
                                                        AdPosition position) {
    // Shared ownership is required here, as the banner's delayed answers find it through
    // weak_from_this.
    return std::make_shared<BannerView>(_core, unitId, position);
}

namespace {
// Common path of both full-screen loads. The advert object is created only when the answer is
// delivered, so a failed or dropped load never makes one, and the callback's receiver is its first
// owner.
template <class Ad>
void LoadFullScreen(const std::shared_ptr<AdServiceCore>& core, AdKind kind,
                    const std::string& unitId, AdService::LoadCallback<Ad> onLoaded) {
    const std::optional<AdError> error = core->Request(kind, unitId);
    std::weak_ptr<AdServiceCore> weak = core;
    DeliverLater(core->asker, core->Unit(kind).loadLatency,
                 [weak, kind, unitId, error, onLoaded = std::move(onLoaded)] {
                     auto c = weak.lock();
                     if (!c || !onLoaded) return;
                     if (error) {
                         // Exactly one of the two arguments is non-null. The error points into
                         // this callback's own copy, so a receiver that wants to keep it must copy
                         // it before returning.
                         onLoaded(nullptr, &*error);
                         return;
                     }
                     onLoaded(std::make_shared<Ad>(c, kind, unitId), nullptr);
                 });
}
}  // namespace

void AdService::LoadInterstitialAd(const std::string& unitId, const AdRequest& /*request*/,
                                   LoadCallback<InterstitialAd> onLoaded) {
    LoadFullScreen<InterstitialAd>(_core, AdKind::Interstitial, unitId, std::move(onLoaded));
}

void AdService::LoadRewardedAd(const std::string& unitId, const AdRequest& /*request*/,
                               LoadCallback<RewardedAd> onLoaded) {
    LoadFullScreen<RewardedAd>(_core, AdKind::Rewarded, unitId, std::move(onLoaded));
}

HouseAdvert* AdService::showing() const {
    return _core->showing.get();
}

int AdService::loadRequests(AdKind kind) const {
    return _core->requests[KindIndex(kind)];
}

const std::vector<std::string>& AdService::requestedUnits() const {
    return _core->units;
}

}  // namespace platform
