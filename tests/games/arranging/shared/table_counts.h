// What an arranging table holds while it waits for the player, for checking that a long run
// leaves nothing behind: its scene objects and the running tweens. The persistent services'
// objects are left out: their pools (sound sources) grow until they hold the most sounds ever
// played at once, and then stay.
#pragma once

#include <functional>

#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/scene.h"

namespace testing_support {

struct TableCounts {
    int objects = 0;
    int tweens = 0;
    bool operator==(const TableCounts&) const = default;
};

inline int CountObjects(const engine::Scene& scene) {
    std::function<int(const engine::SceneObject&)> count = [&](const engine::SceneObject& o) {
        int n = 1;
        for (int i = 0; i < o.childCount(); ++i) n += count(*o.GetChild(i));
        return n;
    };
    int n = 0;
    for (const engine::SceneObject* root : scene.GetRootObjects()) n += count(*root);
    return n;
}

inline TableCounts CountTable(engine::Runtime& rt) {
    return {engine::SceneObject::LiveCount() - CountObjects(rt.scenes().keptScene()),
            rt.tweens().Count()};
}

inline std::ostream& operator<<(std::ostream& os, const TableCounts& c) {
    return os << c.objects << " objects, " << c.tweens << " tweens";
}

}  // namespace testing_support
