// Drives the pointer and keys from tests through the same queue the window fills, running the
// frames each step needs, so handlers see exactly what a player's input would raise.
#pragma once

#include <string>

#include "engine/input.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/runtime.h"

namespace engine {

class InputDriver {
public:
    // Each step runs one frame of frameSeconds.
    explicit InputDriver(Runtime& rt, double frameSeconds = 1.0 / 60.0)
        : _rt(rt), _frame(frameSeconds) {}
    InputDriver() : InputDriver(Runtime::Get()) {}

    void Press(Vec2 screen);
    void Move(Vec2 screen);
    void Release(Vec2 screen);
    // Press and release on separate frames.
    void Click(Vec2 screen);
    void Click(const SceneObject& o);
    // Press on the object, move in steps (a frame each) to the point, release there.
    void Drag(const SceneObject& from, Vec2 toScreen, int steps = 5);
    void Drag(Vec2 fromScreen, Vec2 toScreen, int steps = 5);
    void DragTo(const SceneObject& from, const SceneObject& target, int steps = 5);
    void Wheel(float dy);

    void PressKey(Key key);
    void ReleaseKey(Key key);
    // Down and up on separate frames.
    void TapKey(Key key);
    void TypeText(const std::string& utf8);

    // Where the driver presses an object: the centre of its rectangle on the screen.
    static Vec2 ScreenPointOf(const SceneObject& o);

private:
    void Step() { _rt.Frame(_frame); }
    Runtime& _rt;
    double _frame;
};

}  // namespace engine
