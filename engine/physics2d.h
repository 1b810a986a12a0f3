// Trigger boxes: flat rectangles on scene objects that tell each other when they start and stop
// overlapping (a dragged card over a drop slot). Overlaps are checked once a frame, after
// LateUpdate, on the boxes' world-space shapes (turned boxes included). A box that is disabled,
// deactivated or destroyed ends its overlaps at once.
#pragma once

#include <string_view>

#include "engine/math.h"
#include "engine/object.h"

namespace engine {

class BoxTrigger2D : public Component {
public:
    // In the object's rect space. A zero size takes the rect's size; the offset moves the box
    // from the rect's centre.
    Vec2 size{0, 0};
    Vec2 offset{0, 0};

    bool CompareTag(std::string_view tag) const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vec2 out[4]) const;
    bool Overlaps(const BoxTrigger2D& other) const;
    bool IsTouching(const BoxTrigger2D& other) const;  // as of the last check
    // The corners for the object's world matrix and rectangle.
    void CornersIn(const Affine& world, const Rect& rect, Vec2 out[4]) const;

    void OnEnable() override;
    void OnDisable() override;
};

// Implemented by components that want to hear about the boxes on their object: told with the
// other object's box.
class TriggerHandler {
public:
    virtual ~TriggerHandler() = default;
    virtual void OnTriggerEnter2D(BoxTrigger2D& other) { (void)other; }
    virtual void OnTriggerExit2D(BoxTrigger2D& other) { (void)other; }
};

bool CompareTag(const SceneObject& o, std::string_view tag);

class Physics2D {
public:
    // The runtime's once-a-frame check: raises the enters and exits since the last one.
    static void CheckTriggers();
    // Forgets every box and overlap, telling no one.
    static void Reset();
};

}  // namespace engine
