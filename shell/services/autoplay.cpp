#include "shell/services/autoplay.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/input.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/screen_space.h"
#include "platform/ad_service.h"
#include "shell/services/ad_manager.h"
#include "shell/services/scene_handler.h"

namespace Commons {
namespace {

struct AutoplayState {
    bool isOn = false;
    std::function<void()> chooser;
    double exploring = AutoplaySeat::kExploreChance;
    // Seats made since autoplay was switched on: each scene of the run explores its own way.
    std::uint64_t seats = 0;
    std::string tableLeft;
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
    platform::HouseAdvert* advert = AdManager::ShowingAdvert();
    if (!advert) return nullptr;
    return (advert->rewarded() ? advert->earned() : advert->canClose()) ? advert : nullptr;
}

// Game seconds between two pointer events of one press (a frame apart at 30 frames a second),
// between two looks at a control that is not pressable yet, and the moves of a drag.
constexpr float kPointerStep = 1.0f / 30;
constexpr float kRetryStep = 0.1f;
constexpr int kDragMoves = 6;
// How long the close button of an advert that may close can stay unpressable.
constexpr double kAdvertWait = 3.0;

double Now() {
    return engine::ToSeconds(engine::Runtime::Get().time().unscaledTime);
}

std::string NameOf(const engine::SceneObject* o) {
    return o ? o->name : std::string("nothing");
}

std::string GameName() {
    std::string game = SceneHandler::GetGameName();
    return game.empty() ? std::string("no game") : game;
}

}  // namespace

AutoplayAction AutoplayAction::Tap(std::function<engine::SceneObject*()> target) {
    AutoplayAction a;
    a.target = std::move(target);
    return a;
}

AutoplayAction AutoplayAction::TapWhenStill(std::function<engine::SceneObject*()> target) {
    AutoplayAction a = Tap(std::move(target));
    a.waitStill = true;
    return a;
}

AutoplayAction AutoplayAction::TapAt(std::function<engine::SceneObject*()> target,
                                     std::function<std::optional<engine::Vec2>()> at) {
    AutoplayAction a;
    a.target = std::move(target);
    a.pressAt = std::move(at);
    return a;
}

AutoplayAction AutoplayAction::Drag(std::function<engine::SceneObject*()> from,
                                    std::function<engine::SceneObject*()> to) {
    AutoplayAction a;
    a.target = std::move(from);
    a.dropOn = std::move(to);
    return a;
}

AutoplayAction AutoplayAction::DragTo(std::function<engine::SceneObject*()> from,
                                      std::function<std::optional<engine::Vec2>()> toScreen) {
    AutoplayAction a;
    a.target = std::move(from);
    a.dropAt = std::move(toScreen);
    return a;
}

bool AutoplaySeat::IsOn() {
    return State().isOn;
}

void AutoplaySeat::SetOn(bool isOn) {
    State().isOn = isOn;
    State().seats = 0;
    State().tableLeft.clear();
}

void AutoplaySeat::SetChooser(std::function<void()> chooser) {
    State().chooser = std::move(chooser);
}

void AutoplaySeat::SetExploring(double chance) {
    State().exploring = chance;
}

double AutoplaySeat::exploring() {
    return State().exploring;
}

std::string AutoplaySeat::TakeTableLeft() {
    return std::exchange(State().tableLeft, {});
}

void AutoplaySeat::Awake() {
    Instance = this;
    // From the run's seed without drawing from the root: the deals and the bots' draws of a
    // seed stay what they are, and the same seed explores the same way.
    if (IsOn()) {
        const std::uint64_t n = ++State().seats;
        _explorer.emplace(engine::Random::seed() ^ (0x9E3779B97F4A7C15ull * n));
    }
    // Nobody is there to close adverts: without this one interstitial would cover the table
    // for the rest of the run. A closeable advert is due at once, so a manual clock stops there.
    engine::Runtime::Get().AddDueProbe(Life(), [this] {
        return IsOn() && isActiveAndEnabled() && !_pressing && !_closingAdvert &&
               CloseableAdvert() != nullptr;
    });
}

void AutoplaySeat::Update() {
    if (!IsOn() || _pressing || _closingAdvert) return;
    if (CloseableAdvert()) CloseAdvert(Now());
}

// The advert's close button, pressed like any other control. The advert covers the table, so
// it goes before any choice waiting for its control; a choice's wait does not run meanwhile.
void AutoplaySeat::CloseAdvert(double startedAt) {
    platform::HouseAdvert* advert = CloseableAdvert();
    if (!advert) {
        _closingAdvert = false;
        return;
    }
    _closingAdvert = true;
    engine::SceneObject* button = advert->closeButton();
    const std::string why = WhyNotPressable(button);
    if (why.empty() && !_pressing) {
        engine::Log::Info(engine::Cat("autoplay: press ", button->name));
        PointerSequence(PressPoint(*button), PressPoint(*button), 0, [this] {
            // A press that did not close it is looked at again on the next frame.
            _closingAdvert = false;
        });
        return;
    }
    if (why.size() && Now() - startedAt >= kAdvertWait) {
        ++_failures;
        engine::Log::Error(
            engine::Cat("autoplay: ", GameName(), ": advert: close the advert: ", why));
        advert->Close();
        _closingAdvert = false;
        return;
    }
    engine::tw::DelayedCall(
        kRetryStep, [this, startedAt] { CloseAdvert(startedAt); }, true)
        ->SetLink(*this);
}

bool AutoplaySeat::AdvertShowing() {
    return AdManager::ShowingAdvert() != nullptr;
}

std::string AutoplaySeat::WhyNotPressable(const engine::SceneObject* o) {
    if (!o) return "it is not on the table";
    return WhyNotPressable(o, PressPoint(*o));
}

std::string AutoplaySeat::WhyNotPressable(const engine::SceneObject* o, engine::Vec2 p) {
    if (!o) return "it is not on the table";
    if (!o->activeInHierarchy()) return engine::Cat(o->name, " is not active");
    // The press goes to the nearest button at or above the object.
    for (const engine::SceneObject* up = o; up; up = up->parent()) {
        if (const engine::Button* b = up->GetComponent<engine::Button>()) {
            if (!b->enabled() || !b->IsInteractable())
                return engine::Cat(up->name, " is not interactable");
            break;
        }
    }
    if (!engine::GroupsAllowInteraction(*o)) return engine::Cat(o->name, " is not interactable");
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || p.x < 0 || p.y < 0 ||
        p.x > static_cast<float>(engine::Screen::width()) ||
        p.y > static_cast<float>(engine::Screen::height()))
        return engine::Cat(o->name, " is off the screen");
    const engine::SceneObject* hit = engine::EventSystem::RaycastTop(p);
    if (!hit) return engine::Cat(o->name, " takes no touch");
    // A hit on a child reaches the object; a hit on anything else, even an object around it,
    // goes to that object's handler, as it would under a finger.
    if (hit != o && !hit->IsChildOf(o)) return engine::Cat(o->name, " is covered by ", hit->name);
    return {};
}

engine::Vec2 AutoplaySeat::PressPoint(const engine::SceneObject& o) {
    return engine::ScreenPointOf(o);
}

bool AutoplaySeat::IsMoving(const engine::SceneObject& o) {
    for (const engine::SceneObject* up = &o; up; up = up->parent()) {
        if (engine::tw::IsTweening(&up->transform())) return true;
    }
    return false;
}

engine::Vec2 AutoplaySeat::PointOn(const engine::SceneObject& o, engine::Vec2 fraction) {
    const engine::RectTransform& t = o.transform();
    const engine::Rect r = t.rect();
    const engine::Vec3 local{r.x + fraction.x * r.width, r.y + fraction.y * r.height, 0};
    const engine::Vec3 at = engine::WorldToScreenOf(o, t.WorldMatrix().Apply(local));
    return {at.x, at.y};
}

void AutoplaySeat::Play(AutoplayChoice choice) {
    _queue.push_back(std::move(choice));
    if (!_running) RunNext();
}

void AutoplaySeat::RunNext() {
    if (_running || _queue.empty()) return;
    _running = true;
    _current = std::move(_queue.front());
    _queue.erase(_queue.begin());
    Explore();
    if (const engine::Scene* scene = gameObject().scene(); _current.leavesTable && scene)
        State().tableLeft = scene->name();
    RunAction(0, Now());
}

// Now and then the bot's choice gives way to another one on offer, drawn at random.
void AutoplaySeat::Explore() {
    if (!_current.others || !_explorer || _explorer->NextDouble() >= exploring()) return;
    std::vector<AutoplayChoice> others = _current.others();
    if (others.empty()) return;
    const auto pick = static_cast<std::size_t>(_explorer->Next(static_cast<int>(others.size())));
    engine::Log::Info(engine::Cat("autoplay: explore ", _current.phase, ": ", others[pick].choice,
                                  " instead of ", _current.choice));
    ++_explored;
    _current = std::move(others[pick]);
    _current.others = nullptr;
}

// Runs action index once its target can be pressed, looking again every kRetryStep until the
// choice's wait has passed since the action began.
void AutoplaySeat::RunAction(std::size_t index, double startedAt) {
    if (index >= _current.actions.size()) {
        AwaitDone(Now());
        return;
    }
    const AutoplayAction& action = _current.actions[index];
    engine::SceneObject* target = action.target ? action.target() : nullptr;
    std::optional<engine::Vec2> at;
    if (target) at = action.pressAt ? action.pressAt() : PressPoint(*target);
    std::string why = !target ? WhyNotPressable(nullptr)
                      : at    ? WhyNotPressable(target, *at)
                              : engine::Cat(target->name, " shows no part to press");
    if (why.empty() && action.waitStill && IsMoving(*target))
        why = engine::Cat(target->name, " is still moving");
    if (why.empty() && (action.dropOn || action.dropAt)) {
        std::optional<engine::Vec2> to;
        if (action.dropAt) {
            to = action.dropAt();
        } else if (engine::SceneObject* on = action.dropOn()) {
            if (on->activeInHierarchy()) to = PressPoint(*on);
        }
        if (!to || to->x < 0 || to->y < 0 || to->x > static_cast<float>(engine::Screen::width()) ||
            to->y > static_cast<float>(engine::Screen::height()))
            why = "the place to drop on is not on the screen";
    }
    const bool heldByAdvert = !action.onAdvert && AdvertShowing();
    if (why.empty() && !_pressing && !heldByAdvert) {
        Press(index, target, *at);
        return;
    }
    // An advert over the table holds the game too: its time does not count against the wait.
    if (heldByAdvert || _pressing) startedAt = Now();
    if (Now() - startedAt >= _current.wait) {
        Fail(why);
        return;
    }
    const int generation = _generation;
    engine::tw::DelayedCall(
        kRetryStep,
        [this, index, startedAt, generation] {
            if (generation == _generation) RunAction(index, startedAt);
        },
        true)
        ->SetLink(*this);
}

// A tap is a press and a release a frame apart; a drag presses, moves in steps a frame apart
// and releases over the drop point.
void AutoplaySeat::Press(std::size_t index, engine::SceneObject* target, engine::Vec2 from) {
    const AutoplayAction& action = _current.actions[index];
    const bool drag = action.dropOn || action.dropAt;
    engine::Vec2 to = from;
    if (drag) {
        if (action.dropAt) {
            to = *action.dropAt();
        } else {
            engine::SceneObject* on = action.dropOn();
            to = PressPoint(*on);
            engine::Log::Info(engine::Cat("autoplay: drag ", target->name, " to ", NameOf(on)));
        }
        if (action.dropAt) {
            engine::Log::Info(engine::Cat("autoplay: drag ", target->name, " to ",
                                          std::lround(to.x), ",", std::lround(to.y)));
        }
    } else {
        engine::Log::Info(engine::Cat("autoplay: press ", target->name));
    }
    const int generation = _generation;
    PointerSequence(from, to, drag ? kDragMoves : 0, [this, index, generation] {
        if (generation == _generation) RunAction(index + 1, Now());
    });
}

// Down at from, moves in equal steps a frame apart, up at to, then `then` once the release
// has been handled (at the start of the frame after it).
void AutoplaySeat::PointerSequence(engine::Vec2 from, engine::Vec2 to, int moves,
                                   std::function<void()> then) {
    _pressing = true;
    engine::Input::InjectPointer(engine::PointerPhase::Down, from);
    auto shared = std::make_shared<std::function<void()>>(std::move(then));
    for (int i = 1; i <= moves + 1; ++i) {
        const bool last = i == moves + 1;
        const engine::Vec2 at =
            last ? to : engine::mathf::Lerp(from, to, static_cast<float>(i) / (moves + 1));
        engine::tw::DelayedCall(
            kPointerStep * static_cast<float>(i),
            [this, at, last, shared] {
                if (!last) {
                    engine::Input::InjectPointer(engine::PointerPhase::Move, at);
                    return;
                }
                engine::Input::InjectPointer(engine::PointerPhase::Up, at);
                engine::tw::DelayedCall(
                    kPointerStep,
                    [this, shared] {
                        _pressing = false;
                        if (*shared) (*shared)();
                    },
                    true)
                    ->SetLink(*this);
            },
            true)
            ->SetLink(*this);
    }
}

void AutoplaySeat::AwaitDone(double startedAt) {
    if (!_current.done || _current.done()) {
        Finish();
        return;
    }
    if (AdvertShowing()) startedAt = Now();
    if (Now() - startedAt >= _current.wait) {
        Fail("the presses changed nothing");
        return;
    }
    const int generation = _generation;
    engine::tw::DelayedCall(
        kRetryStep,
        [this, startedAt, generation] {
            if (generation == _generation) AwaitDone(startedAt);
        },
        true)
        ->SetLink(*this);
}

void AutoplaySeat::Fail(const std::string& reason) {
    ++_failures;
    engine::Log::Error(engine::Cat("autoplay: ", GameName(), ": ", _current.phase, ": ",
                                   _current.choice, ": ", reason));
    std::function<void()> byHandler = std::move(_current.byHandler);
    Finish();
    if (byHandler) byHandler();
}

void AutoplaySeat::Finish() {
    ++_generation;
    _running = false;
    const bool decideAgain = _current.decidesAgain;
    _current = {};
    if (decideAgain) {
        // After what the choice set going, as a request from the game would come.
        engine::Handle<AutoplaySeat> self(this);
        engine::tw::DelayedCall(0, [self] {
            if (self) self->Decide();
        })->SetLink(*this);
    }
    if (!_queue.empty()) {
        // The next choice starts on a later frame, after what this one set going.
        const int generation = _generation;
        engine::tw::DelayedCall(
            0,
            [this, generation] {
                if (generation == _generation) RunNext();
            },
            true)
            ->SetLink(*this);
    }
}

bool AutoplaySeat::OnHumanTurn() {
    if (!IsOn()) return false;
    engine::Handle<AutoplaySeat> self(this);
    auto answer = [self] {
        if (!self) return;
        ++self->_answered;
        self->Decide();
    };
    engine::tw::DelayedCall(0, std::move(answer))->SetLink(*this);
    return true;
}

void AutoplaySeat::Decide() {
    if (const std::function<void()> chooser = State().chooser) {
        chooser();
    } else if (mPlayForHuman) {
        mPlayForHuman();
    } else {
        engine::Log::Error("__Autoplay: the table set no player for seat 0");
    }
}

AutoplayChoice DeclineAdvertChoice(std::string phase, std::string what, AutoplayAction showAdvert) {
    AutoplayChoice c;
    c.phase = std::move(phase);
    c.choice = std::move(what);
    c.actions.push_back(std::move(showAdvert));
    AutoplayAction close = AutoplayAction::Tap([]() -> engine::SceneObject* {
        platform::HouseAdvert* advert = AdManager::ShowingAdvert();
        return advert ? advert->closeButton() : nullptr;
    });
    close.onAdvert = true;
    c.actions.push_back(std::move(close));
    c.done = [] { return AdManager::ShowingAdvert() == nullptr; };
    c.byHandler = [] {
        if (platform::HouseAdvert* advert = AdManager::ShowingAdvert()) advert->Close();
    };
    c.decidesAgain = true;
    return c;
}

AutoplayChoice RefillChoice(AutoplayAction watchAdvert, std::function<bool()> panelClosed,
                            std::function<void()> byHandler) {
    AutoplayChoice c;
    c.phase = "refill";
    c.choice = "watch the advert";
    c.actions.push_back(std::move(watchAdvert));
    c.done = std::move(panelClosed);
    c.byHandler = std::move(byHandler);
    return c;
}

AutoplayChoice DeclineRefillChoice(AutoplayAction decline, std::function<void()> byHandler) {
    AutoplayChoice c;
    c.phase = "refill";
    c.choice = "decline the advert";
    c.actions.push_back(std::move(decline));
    c.byHandler = std::move(byHandler);
    c.leavesTable = true;
    return c;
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
