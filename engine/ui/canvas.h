// A root canvas: lays its reference canvas (1080 x 1920 in portrait, 1920 x 1080 in landscape
// unless a scene sets its own) onto the screen, scaled to fit and centred. Given a camera, it is
// laid in the camera's world instead, covering the same screen pixels (engine/camera.h).
#pragma once

#include "engine/camera.h"
#include "engine/handle.h"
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
    // none: the canvas is laid on the screen and its world is screen pixels.
    Handle<Camera> worldCamera;
    // How far in front of the camera the canvas lies, in world units.
    float planeDistance = 100;

    // The camera the canvas is shown through: its worldCamera while that is enabled and the
    // canvas is a root.
    const Camera* camera() const;

    Vec2 CurrentReference() const;
    float scaleFactor() const;
    // Places the root transform on the screen now.
    void Layout();

    void OnEnable() override { Layout(); }
    void Update() override { Layout(); }
    void RemapReferences(const CloneMap& map) override { map.Remap(worldCamera); }
};

// Screen pixels to the canvas's own units and back.
Vec2 ScreenToCanvas(const Canvas& canvas, Vec2 screen);
Vec2 CanvasToScreen(const Canvas& canvas, Vec2 canvasPoint);

}  // namespace engine
