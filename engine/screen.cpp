/*
 * Answers questions about the screen and changes it through one ScreenState, fetched from the
 * Runtime at each call, so nothing is cached here. Most setters store a value and stop there;
 * SetOrientation also keeps the size and a set safe area in step, then tells the listener. The
 * listener lives outside that state, in a function-local static.
 */
#include "engine/screen.h"

#include <utility>

#include "engine/runtime.h"

namespace engine {
namespace {
std::function<void(ScreenOrientation)>& OrientationListener() {
    static std::function<void(ScreenOrientation)> fn;
    return fn;
}
bool IsLandscape(ScreenOrientation o) {
    return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}
}  // namespace

ScreenState& Screen::State() {
    return Runtime::Get().screen();
}
int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}

Rect Screen::safeArea() {
    const ScreenState& s = State();
    if (s.safeAreaSet) return s.safeArea;
    return {0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
}

void Screen::SetSafeArea(Rect r) {
    State().safeArea = r;
    State().safeAreaSet = true;
}

ScreenOrientation Screen::orientation() {
    return State().orientation;
}

// Judged by the size, not by the stored orientation; a square screen counts as portrait.
bool Screen::IsPortrait() {
    return State().height >= State().width;
}

void Screen::SetOrientation(ScreenOrientation o) {
    ScreenState& s = State();
    s.orientation = o;
    // AutoRotation names no side, so the size stays. A 540 by 960 screen asked for LandscapeLeft
    // becomes 960 by 540; LandscapeRight after that swaps nothing.
    if (o != ScreenOrientation::AutoRotation) {
        const bool wantLandscape = IsLandscape(o);
        const bool isLandscape = s.width > s.height;
        if (wantLandscape != isLandscape) {
            std::swap(s.width, s.height);
            if (s.safeAreaSet) {
                std::swap(s.safeArea.x, s.safeArea.y);
                std::swap(s.safeArea.width, s.safeArea.height);
            }
        }
    }
    // Runs last, so the listener can read the new size, and on each call, even one that repeats
    // the present orientation.
    if (auto& fn = OrientationListener()) fn(o);
}

void Screen::SetAutorotate(ScreenOrientation o, bool allowed) {
    ScreenState& s = State();
    switch (o) {
        case ScreenOrientation::Portrait:
            s.autorotateToPortrait = allowed;
            break;
        case ScreenOrientation::PortraitUpsideDown:
            s.autorotateToPortraitUpsideDown = allowed;
            break;
        case ScreenOrientation::LandscapeLeft:
            s.autorotateToLandscapeLeft = allowed;
            break;
        case ScreenOrientation::LandscapeRight:
            s.autorotateToLandscapeRight = allowed;
            break;
        case ScreenOrientation::AutoRotation:
            break;
    }
}

int Screen::sleepTimeout() {
    return State().sleepTimeout;
}
void Screen::SetSleepTimeout(int timeout) {
    State().sleepTimeout = timeout;
}

void Screen::SetSize(int width, int height) {
    State().width = width;
    State().height = height;
}

// An empty function removes the listener.
void Screen::SetOrientationListener(std::function<void(ScreenOrientation)> fn) {
    OrientationListener() = std::move(fn);
}

}  // namespace engine
