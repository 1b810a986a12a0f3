// The screen the canvas is shown on: its size in pixels, safe area, orientation, sleep timeout.
#pragma once

#include <functional>

#include "engine/math.h"

namespace engine {

enum class ScreenOrientation {
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation
};

inline constexpr int kSleepNever = -1;
inline constexpr int kSleepSystem = -2;

struct ScreenState {
    int width = 540;
    int height = 960;
    bool safeAreaSet = false;
    Rect safeArea;  // used when safeAreaSet; otherwise the whole screen
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    bool autorotateToPortrait = true;
    bool autorotateToPortraitUpsideDown = true;
    bool autorotateToLandscapeLeft = true;
    bool autorotateToLandscapeRight = true;
    int sleepTimeout = kSleepSystem;
    float dpi = 160;
};

class Screen {
public:
    static int width();
    static int height();
    static Rect safeArea();
    static void SetSafeArea(Rect r);  // tests and platforms with a notch
    static ScreenOrientation orientation();
    // Turns the screen: a landscape orientation makes the longer side horizontal.
    static void SetOrientation(ScreenOrientation o);
    static bool IsPortrait();
    static void SetAutorotate(ScreenOrientation o, bool allowed);
    static int sleepTimeout();
    static void SetSleepTimeout(int timeout);
    // Resizes the screen (the window backend reports its drawable size here).
    static void SetSize(int width, int height);
    static ScreenState& State();

    // Told when the orientation changes, so a window can turn.
    static void SetOrientationListener(std::function<void(ScreenOrientation)> fn);
};

}  // namespace engine
