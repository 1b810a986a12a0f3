// A listener that a component of some scene sets on a persistent service: it is called only
// while that component lives, so a scene that is gone is never called back.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/object.h"

namespace Commons {

template <class... Args>
class OwnedListener {
public:
    using Fn = std::function<void(Args...)>;

    OwnedListener() = default;
    // A listener of no scene: called for as long as it is set.
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, OwnedListener> && std::is_constructible_v<Fn, F>)
        OwnedListener(F&& fn)  // NOLINT: set as a plain callback would be
        : _fn(std::forward<F>(fn)) {}

    void Set(const engine::Component& owner, Fn fn) {
        _fn = std::move(fn);
        _owner = owner.Life();
        _owned = true;
    }
    void Clear() {
        _fn = nullptr;
        _owner.reset();
        _owned = false;
    }
    explicit operator bool() const { return _fn && (!_owned || !_owner.expired()); }

    void operator()(Args... args) const {
        if (!*this) return;
        Fn fn = _fn;  // the listener may replace itself
        fn(args...);
    }

private:
    Fn _fn;
    engine::LifeRef _owner;
    bool _owned = false;
};

}  // namespace Commons
