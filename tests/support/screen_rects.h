// Where objects stand on the screen, for checks that nothing covers what it should not.
#pragma once

#include <algorithm>

#include "engine/math.h"
#include "engine/transform.h"

namespace testing_support {

struct ScreenRect {
    float x0, y0, x1, y1;
    bool Overlaps(const ScreenRect& o) const {
        return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
};

// A transform's rectangle as drawn (world corners, which are screen pixels on a canvas laid
// straight onto the screen).
inline ScreenRect RectOf(const engine::RectTransform& t) {
    engine::Vec3 c[4];
    t.GetWorldCorners(c);
    return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
            std::max(c[0].y, c[2].y)};
}

}  // namespace testing_support
