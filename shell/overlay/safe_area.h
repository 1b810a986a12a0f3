// Fitting rectangles to the screen's safe area: the persistent props manager reads the safe area
// once as anchors, and each SafeAreaManager applies them to its rectangle when its scene starts.
#pragma once

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"

namespace Commons {

class SafeAreaPropsManager : public engine::Component {
public:
    static inline engine::Handle<SafeAreaPropsManager> mInstance;

    void Awake() override;

    // Sets the rectangle's anchors to the safe area's.
    void SetSafeArea(engine::RectTransform* trans) const;

    engine::Rect safeArea() const { return _safeArea; }
    engine::Vec2 minSafeAreaAnchor() const { return _minSafeAreaAnchor; }
    engine::Vec2 maxSafeAreaAnchor() const { return _maxSafeAreaAnchor; }

private:
    engine::Rect _safeArea;
    engine::Vec2 _minSafeAreaAnchor{0, 0};
    engine::Vec2 _maxSafeAreaAnchor{1, 1};
};

class SafeAreaManager : public engine::Component {
public:
    // The rectangle to fit; this object's own when unset.
    engine::Handle<engine::RectTransform> _safeAreaTrans;
    // Set: the rectangle is left alone.
    bool _isSafeAreaSet = false;

    void Awake() override;
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace Commons
