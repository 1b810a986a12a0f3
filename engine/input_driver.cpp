/*
 * Plays pointer and key actions by injecting one event and then running one frame through Step, so
 * each call returns after its frame has run. Clicks, drags and taps are built from these single
 * steps, which puts their presses and releases on separate frames.
 */
#include "engine/input_driver.h"

#include <algorithm>

#include "engine/ui/screen_space.h"

namespace engine {

Vec2 InputDriver::ScreenPointOf(const SceneObject& o) {
    // The engine:: prefix is needed: the bare name would find this member and call itself without
    // end.
    return engine::ScreenPointOf(o);
}

void InputDriver::Press(Vec2 screen) {
    Input::InjectPointer(PointerPhase::Down, screen);
    Step();
}

void InputDriver::Move(Vec2 screen) {
    Input::InjectPointer(PointerPhase::Move, screen);
    Step();
}

void InputDriver::Release(Vec2 screen) {
    Input::InjectPointer(PointerPhase::Up, screen);
    Step();
}

void InputDriver::Click(Vec2 screen) {
    Press(screen);
    Release(screen);
}

void InputDriver::Click(const SceneObject& o) {
    Click(ScreenPointOf(o));
}

// Takes steps + 2 frames: the press, the moves and the release. From x 0 to 100 in 5 steps the
// moves land on 20, 40, 60, 80 and 100.
void InputDriver::Drag(Vec2 from, Vec2 to, int steps) {
    // Zero or negative steps become one move, which also keeps the division below from dividing by
    // zero.
    steps = std::max(1, steps);
    Press(from);
    for (int i = 1; i <= steps; ++i) {
        Move(mathf::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    }
    Release(to);
}

void InputDriver::Drag(const SceneObject& from, Vec2 toScreen, int steps) {
    Drag(ScreenPointOf(from), toScreen, steps);
}

void InputDriver::DragTo(const SceneObject& from, const SceneObject& target, int steps) {
    // The target's place is taken now: the drag may move it.
    Drag(ScreenPointOf(from), ScreenPointOf(target), steps);
}

void InputDriver::Wheel(float dy) {
    Input::InjectWheel(dy);
    Step();
}

// The key stays held over later frames until ReleaseKey; pressing it again meanwhile acts as a
// repeat.
void InputDriver::PressKey(Key key) {
    Input::InjectKey(key, true);
    Step();
}

void InputDriver::ReleaseKey(Key key) {
    Input::InjectKey(key, false);
    Step();
}

void InputDriver::TapKey(Key key) {
    PressKey(key);
    ReleaseKey(key);
}

// Empty text queues nothing, but the frame still runs.
void InputDriver::TypeText(const std::string& utf8) {
    Input::InjectText(utf8);
    Step();
}

}  // namespace engine
