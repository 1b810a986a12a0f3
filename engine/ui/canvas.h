// A root canvas: lays its reference canvas (1080 x 1920 in portrait, 1920 x 1080 in landscape
// unless a scene sets its own) onto the screen, scaled to fit and centred.
#pragma once

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

inline constexpr Vec2 kPortraitCanvas{1080, 1920};
inline constexpr Vec2 kLandscapeCanvas{1920, 1080};

class Canvas : public Component {
public:
    // (0, 0): follow the screen's orientation.
    Vec2 referenceResolution{0, 0};
    // Canvases draw in this order (then by scene load order), and the topmost takes input first.
    int sortingOrder = 0;

    Vec2 CurrentReference() const;
    float scaleFactor() const;
    // Places the root transform on the screen now.
    void Layout();

    void OnEnable() override { Layout(); }
    void Update() override { Layout(); }
};

// Screen pixels to the canvas units of a transform's parent space and back.
Vec2 ScreenToCanvas(const Canvas& canvas, Vec2 screen);
Vec2 CanvasToScreen(const Canvas& canvas, Vec2 canvasPoint);

}  // namespace engine
