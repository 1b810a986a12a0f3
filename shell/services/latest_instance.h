// The static instance of a service that a scene may bring its own copy of (a table's clip
// holder, its scoreboard): the newest live copy serves while it lives, and when it goes the
// copy before it serves again.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/handle.h"

namespace Commons {

template <class T>
class LatestInstance {
public:
    // From the copy's Awake.
    void Add(T* copy, engine::Handle<T>& instance) {
        Prune(nullptr);
        _copies.emplace_back(copy);
        instance = copy;
    }
    // From the copy's OnDestroy.
    void Remove(T* copy, engine::Handle<T>& instance) {
        Prune(copy);
        instance = _copies.empty() ? engine::Handle<T>() : _copies.back();
    }

private:
    void Prune(T* going) {
        std::erase_if(_copies,
                      [going](const engine::Handle<T>& h) { return !h || h.Raw() == going; });
    }
    std::vector<engine::Handle<T>> _copies;
};

}  // namespace Commons
