// Pointer, keys, wheel and typed text. The window (or a test's driver) injects raw events; they
// queue and are handled in the input phase at the start of the next frame, where the pointer is
// routed to the scene (engine/ui/event_system.h) and the per-frame queries are filled.
//
// Mouse and touch are one pointer. Positions are screen pixels with y up from the bottom-left.
#pragma once

#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

enum class PointerPhase { Down, Move, Up };
enum class Key { Escape, Backspace, Enter, Left, Right, Delete, Home, End, Other };

// One keyboard event of this frame, in the order it came: a key going down (repeats included)
// or up, or typed text (key Other, text not empty).
struct KeyEvent {
    Key key = Key::Other;
    bool down = true;
    std::string text;
};

class Input {
public:
    static void InjectPointer(PointerPhase phase, Vec2 screenPosYUp);
    static void InjectKey(Key key, bool down);
    static void InjectText(const std::string& utf8);
    // Wheel notches; positive turns away from the user (towards the top of a list).
    static void InjectWheel(float dy);

    // Held now / went down this frame / went up this frame. Key repeats are no new press.
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);

    // The pointer went down / was released this frame, wherever it was.
    static bool GetPointerDown();
    static bool GetPointerUp();
    static bool PointerHeld();
    static Vec2 pointerPosition();

    // Wheel notches and text typed this frame.
    static float wheelDelta();
    static const std::string& inputString();
    static const std::vector<KeyEvent>& keyEvents();

    // The runtime's input phase: handles the queued events and routes the pointer.
    static void ProcessFrame();
    // Forgets everything: queued events, held keys, the pointer's press and drag.
    static void Reset();
};

}  // namespace engine
