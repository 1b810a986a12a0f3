/*
 * Sends single rumbles and timed patterns to the test hook or to the engine's haptic motor. A
 * pattern is a chain of delayed calls in which each step schedules the next. The shared state
 * carries a pattern number, and a step whose number is out of date stops without doing anything.
 * Patterns need a running app for their timing; single rumbles do not. The state has no lock, so
 * calls belong on one thread.
 */
#include "platform/vibration.h"

#include <algorithm>
#include <memory>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/tweens.h"

namespace platform {

namespace {

struct State {
    bool saidNoMotor = false;
    Haptics::Hook hook;
    // Bumped by Cancel so a pattern's pending steps know they are stale.
    std::uint64_t pattern = 0;
};

State& S() {
    static State s;
    return s;
}

// The pattern's pending step, found by Kill.
const int kPatternTarget = 0;

// The hook comes before the motor. Having neither counts as success, so a pattern keeps its timing
// on a machine without a motor.
bool Rumble(std::int64_t ms, std::string& error) {
    State& s = S();
    if (s.hook) return s.hook(ms, error);
    if (const engine::HapticMotor* motor = engine::Application::hapticMotor()) {
        return motor->rumble(ms, error);
    }
    if (!s.saidNoMotor) {
        s.saidNoMotor = true;
        engine::Log::Info("__Vibrate: no vibration device; vibration does nothing");
    }
    return true;
}

// For {0, 200, 100, 50} with repeat -1: entry 0 passes at once, the motor runs 200 ms, rests 100
// ms, runs 50 ms, and the chain ends. With repeat 2 it goes on from the 100 ms rest. On or off
// depends on the index in the whole pattern, so looping from an odd index resumes with the motor
// on.
void PatternStep(std::vector<std::int64_t> pattern, int repeat, std::size_t index,
                 std::uint64_t generation) {
    // Zero-length entries pass at once; a pattern of nothing but zeros waits a frame per round.
    for (std::size_t step = 0; step <= pattern.size(); ++step) {
        // Kill alone is not enough: a hook that calls Cancel during Rumble does so before the next
        // step is scheduled. That step still arrives, and stops here.
        if (generation != S().pattern) return;
        if (index >= pattern.size()) {
            if (repeat < 0) return;
            index = static_cast<std::size_t>(repeat);
        }
        const std::int64_t ms = std::max<std::int64_t>(pattern[index], 0);
        // Even entries wait with the motor off, odd ones run it.
        if (index % 2 == 1 && ms > 0) {
            std::string error;
            // A refused rumble ends the whole pattern, and its error reaches only the log.
            if (!Rumble(ms, error)) {
                engine::Log::Error(engine::Cat("__Vibrate: error = ", error));
                return;
            }
        }
        // Advanced before scheduling, so the delayed step starts at the next entry.
        ++index;
        if (ms > 0) {
            // Off and on entries both wait here. The rumble was given its own length, so this call
            // only times the next entry.
            engine::tw::DelayedCall(
                static_cast<float>(ms) / 1000.0f,
                [pattern = std::move(pattern), repeat, index, generation]() mutable {
                    PatternStep(std::move(pattern), repeat, index, generation);
                },
                /*realTime=*/true)
                ->SetTarget(&kPatternTarget)
                ->KeepAcrossScenes();
            return;
        }
    }
    engine::tw::DelayedCall(
        0,
        [pattern = std::move(pattern), repeat, index, generation]() mutable {
            PatternStep(std::move(pattern), repeat, index, generation);
        },
        /*realTime=*/true)
        ->SetTarget(&kPatternTarget)
        ->KeepAcrossScenes();
}

}  // namespace

bool Haptics::Vibrate(std::int64_t ms, std::string& error) {
    if (ms <= 0) {
        error = engine::Cat("a vibration must last a positive time, not ", ms, " ms");
        return false;
    }
    return Rumble(ms, error);
}

bool Haptics::VibratePattern(const std::vector<std::int64_t>& pattern, int repeat,
                             std::string& error) {
    // The size is cast to int because a negative repeat compared as unsigned would look huge. For
    // four entries, 3 is accepted and 4 refused; an empty pattern accepts only a negative repeat
    // and then does nothing.
    if (repeat >= static_cast<int>(pattern.size())) {
        error = engine::Cat("repeat index ", repeat, " is outside a pattern of ", pattern.size());
        return false;
    }
    if (pattern.empty()) return true;
    if (!engine::Runtime::TryGet()) {
        error = "no running app to time the pattern";
        return false;
    }
    State& s = S();
    engine::tw::Kill(&kPatternTarget);
    // The number goes up before the first step runs, so that step matches it and steps of an
    // earlier pattern do not. The first entry is handled during this call.
    PatternStep(pattern, repeat < 0 ? -1 : repeat, 0, ++s.pattern);
    return true;
}

bool Haptics::Cancel(std::string& error) {
    State& s = S();
    ++s.pattern;
    if (engine::Runtime::TryGet()) engine::tw::Kill(&kPatternTarget);
    // With a hook set the motor is left alone, and the hook is not told of the cancel.
    if (s.hook) return true;
    const engine::HapticMotor* motor = engine::Application::hapticMotor();
    return motor && motor->stop ? motor->stop(error) : true;
}

void Haptics::SetTestHook(Hook hook) {
    S().hook = std::move(hook);
}

void Haptics::Shutdown() {
    State& s = S();
    // Makes pending steps stale without touching the tweens, so no running app is needed here. The
    // test hook stays set.
    ++s.pattern;
    s.saidNoMotor = false;
    const engine::HapticMotor* motor = engine::Application::hapticMotor();
    if (motor && motor->close) motor->close();
}

}  // namespace platform
