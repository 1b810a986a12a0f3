#include "shell/services/autoplay.h"

#include <charconv>
#include <utility>

#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/tweens.h"
#include "platform/ad_service.h"
#include "shell/services/ad_manager.h"

namespace Commons {
namespace {

struct AutoplayState {
    bool isOn = false;
    std::function<void()> chooser;
};

AutoplayState& State() {
    static AutoplayState state;
    return state;
}

// Whole numbers without an exponent ("1000000"), fractions in their shortest exact form.
std::string ScoreText(double v) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (res.ec != std::errc()) return engine::Cat(v);
    std::string s(buf, res.ptr);
    return s == "-0" ? "0" : s;
}

// The house advert on the screen once a player would close it: an interstitial when its close
// button works, a rewarded one when its reward is earned (closing earlier forfeits it).
platform::HouseAdvert* CloseableAdvert() {
    AdManager* ads = AdManager::Instance.get();
    platform::HouseAdvert* advert = ads && ads->service() ? ads->service()->showing() : nullptr;
    if (!advert) return nullptr;
    return (advert->rewarded() ? advert->earned() : advert->canClose()) ? advert : nullptr;
}

}  // namespace

bool AutoplaySeat::IsOn() {
    return State().isOn;
}

void AutoplaySeat::SetOn(bool isOn) {
    State().isOn = isOn;
}

void AutoplaySeat::SetChooser(std::function<void()> chooser) {
    State().chooser = std::move(chooser);
}

void AutoplaySeat::Awake() {
    Instance = this;
    // Nobody is there to close adverts: without this one interstitial would cover the table
    // for the rest of the run. A closeable advert is due at once, so a manual clock stops there.
    engine::Runtime::Get().AddDueProbe(Life(), [this] {
        return IsOn() && isActiveAndEnabled() && CloseableAdvert() != nullptr;
    });
}

void AutoplaySeat::Update() {
    if (!IsOn()) return;
    if (platform::HouseAdvert* advert = CloseableAdvert()) advert->Close();
}

bool AutoplaySeat::OnHumanTurn() {
    if (!IsOn()) return false;
    engine::Handle<AutoplaySeat> self(this);
    auto answer = [self] {
        if (!self) return;
        ++self->_answered;
        if (const std::function<void()> chooser = State().chooser) {
            chooser();
        } else if (self->mPlayForHuman) {
            self->mPlayForHuman();
        } else {
            engine::Log::Error("__Autoplay: the table set no player for seat 0");
        }
    };
    engine::tw::DelayedCall(0, std::move(answer))->SetLink(*this);
    return true;
}

std::string MatchResultLine(const std::string& game, int match, const std::string& winner,
                            const std::vector<double>& scores) {
    std::string line =
        engine::Cat("__MatchResult: game=", game, " match=", match, " winner=", winner, " scores=");
    for (std::size_t i = 0; i < scores.size(); ++i) {
        if (i) line += ',';
        line += ScoreText(scores[i]);
    }
    return line;
}

void LogMatchResult(const std::string& game, int match, const std::string& winner,
                    const std::vector<double>& scores) {
    engine::Log::Info(MatchResultLine(game, match, winner, scores));
}

}  // namespace Commons
