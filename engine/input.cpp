/*
 * Collects raw input events in a queue and, once per frame, turns them into the answers the rest
 * of the frame polls. The Inject calls only append to the queue; ProcessFrame clears the last
 * frame's edges, replays the queue in arrival order and passes pointer and wheel events on to
 * EventSystem. All of it works on one static InputState, so the query methods are plain reads of
 * what the last ProcessFrame left there. Nothing here locks, so injecting, processing and querying
 * must not overlap between threads.
 */
#include "engine/input.h"

#include <array>

#include "engine/ui/event_system.h"

namespace engine {
namespace {

// Sizes the per-key arrays, which holds only while Other stays the last enumerator of Key.
constexpr int kKeyCount = static_cast<int>(Key::Other) + 1;

// One raw event as it was injected; kind tells which of the other fields carry a value, the rest
// keep their defaults.
struct Queued {
    enum class Kind { Pointer, Key, Text, Wheel };
    explicit Queued(Kind k) : kind(k) {}
    Kind kind;
    PointerPhase phase = PointerPhase::Move;
    Vec2 position;
    Key key = Key::Other;
    bool down = false;
    std::string text;
    float wheel = 0;
};

struct InputState {
    std::vector<Queued> queue;
    // held lasts from press to release across frames, while down and up are edges that live for
    // one frame.
    std::array<bool, kKeyCount> held{}, down{}, up{};
    bool pointerHeld = false, pointerDown = false, pointerUp = false;
    Vec2 pointer;
    float wheel = 0;
    std::string typed;
    std::vector<KeyEvent> keyEvents;
};

InputState& Inputs() {
    static InputState s;
    return s;
}

// A value outside the enum shares the last slot, Other, so the arrays are never indexed out of
// bounds.
int Index(Key k) {
    const int i = static_cast<int>(k);
    return i >= 0 && i < kKeyCount ? i : kKeyCount - 1;
}

}  // namespace

void Input::InjectPointer(PointerPhase phase, Vec2 screenPosYUp) {
    Queued q(Queued::Kind::Pointer);
    q.phase = phase;
    q.position = screenPosYUp;
    Inputs().queue.push_back(std::move(q));
}

void Input::InjectKey(Key key, bool down) {
    Queued q(Queued::Kind::Key);
    q.key = key;
    q.down = down;
    Inputs().queue.push_back(std::move(q));
}

void Input::InjectText(const std::string& utf8) {
    // Readers of keyEvents tell typed text from a key by its text not being empty, so an empty
    // event would look like a press of Other.
    if (utf8.empty()) return;
    Queued q(Queued::Kind::Text);
    q.text = utf8;
    Inputs().queue.push_back(std::move(q));
}

void Input::InjectWheel(float dy) {
    Queued q(Queued::Kind::Wheel);
    q.wheel = dy;
    Inputs().queue.push_back(std::move(q));
}

bool Input::GetKey(Key key) {
    return Inputs().held[Index(key)];
}
bool Input::GetKeyDown(Key key) {
    return Inputs().down[Index(key)];
}
bool Input::GetKeyUp(Key key) {
    return Inputs().up[Index(key)];
}
bool Input::GetPointerDown() {
    return Inputs().pointerDown;
}
bool Input::GetPointerUp() {
    return Inputs().pointerUp;
}
bool Input::PointerHeld() {
    return Inputs().pointerHeld;
}
Vec2 Input::pointerPosition() {
    return Inputs().pointer;
}
float Input::wheelDelta() {
    return Inputs().wheel;
}
// The reference is to the live buffer: the next ProcessFrame or Reset changes its content, so copy
// it to keep it longer.
const std::string& Input::inputString() {
    return Inputs().typed;
}
const std::vector<KeyEvent>& Input::keyEvents() {
    return Inputs().keyEvents;
}

// Edges are cleared first and then gathered over the whole batch, so a press and a release in one
// batch leave both down and up set and held false.
void Input::ProcessFrame() {
    InputState& s = Inputs();
    s.down.fill(false);
    s.up.fill(false);
    s.pointerDown = s.pointerUp = false;
    s.wheel = 0;
    s.typed.clear();
    s.keyEvents.clear();

    // Handlers may inject more (a test driver, a forwarded event); those wait for the next frame.
    std::vector<Queued> events = std::move(s.queue);
    s.queue.clear();
    // Walks the local batch, since a handler that injects would otherwise grow the vector being
    // iterated.
    for (Queued& e : events) {
        switch (e.kind) {
            case Queued::Kind::Pointer:
                // A second press without a release, or a release without a press, is noise
                // from the platform; the pointer stays one consistent gesture.
                if (e.phase == PointerPhase::Down && s.pointerHeld) break;
                // A dropped event also leaves the pointer position alone and never reaches
                // EventSystem.
                if (e.phase == PointerPhase::Up && !s.pointerHeld) break;
                s.pointer = e.position;
                if (e.phase == PointerPhase::Down) {
                    s.pointerHeld = true;
                    s.pointerDown = true;
                } else if (e.phase == PointerPhase::Up) {
                    s.pointerHeld = false;
                    s.pointerUp = true;
                }
                // Called after the state is updated, so a handler that queries Input sees this
                // event but not the later ones of the batch.
                EventSystem::OnPointer(e.phase, e.position);
                break;
            case Queued::Kind::Key: {
                const int i = Index(e.key);
                // Edges compare with the old held value, so it is overwritten last. A repeat (down
                // while held) sets no edge but is still listed in keyEvents.
                if (e.down && !s.held[i]) s.down[i] = true;
                if (!e.down && s.held[i]) s.up[i] = true;
                s.held[i] = e.down;
                s.keyEvents.push_back({e.key, e.down, {}});
                break;
            }
            case Queued::Kind::Text:
                s.typed += e.text;
                // The text is moved out here, so it must be added to typed first.
                s.keyEvents.push_back({Key::Other, true, std::move(e.text)});
                break;
            case Queued::Kind::Wheel:
                s.wheel += e.wheel;
                EventSystem::OnScroll(e.wheel);
                break;
        }
    }
}

void Input::Reset() {
    // Assigning a fresh state also drops events still queued, so they are never handled.
    Inputs() = InputState{};
    EventSystem::Reset();
}

}  // namespace engine
