// Weak handles: a reference to a scene object or component that reads as none once its
// target has been destroyed, so a late callback can check before it touches anything.
#pragma once

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace engine {

// The token whose expiry marks the end of an object's life. Owners keep the shared side.
using LifeToken = std::shared_ptr<const int>;
using LifeRef = std::weak_ptr<const int>;

inline LifeToken MakeLifeToken() {
    return std::make_shared<const int>(0);
}

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT: a null handle converts implicitly, as pointers do
    Handle(T* p) : _ptr(p) {   // NOLINT
        if (p) _life = p->Life();
    }
    Handle(T& r) : Handle(&r) {}  // NOLINT
    template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Handle(const Handle<U>& o)
        : _ptr(o.Raw()), _life(o.Life()) {}  // NOLINT

    T* get() const noexcept { return (_ptr && !_life.expired()) ? _ptr : nullptr; }
    T* operator->() const noexcept {
        T* p = get();
        assert(p && "dereferenced a handle whose target is gone");
        return p;
    }
    T& operator*() const noexcept { return *operator->(); }
    explicit operator bool() const noexcept { return get() != nullptr; }
    void reset() noexcept {
        _ptr = nullptr;
        _life.reset();
    }

    bool operator==(const Handle& o) const noexcept { return get() == o.get(); }
    bool operator==(const T* p) const noexcept { return get() == p; }
    bool operator==(std::nullptr_t) const noexcept { return get() == nullptr; }

    // The pointer and token as stored, alive or not; for conversions and remapping only.
    T* Raw() const noexcept { return _ptr; }
    const LifeRef& Life() const noexcept { return _life; }

private:
    T* _ptr = nullptr;
    LifeRef _life;
};

// Dynamic cast through a handle; none when the target is gone or of another type.
template <class To, class From>
Handle<To> HandleCast(const Handle<From>& h) {
    return Handle<To>(dynamic_cast<To*>(h.get()));
}

// Entry i of a list of handles, read as its target; none when i is out of range or the target
// is gone.
template <class T, class I>
requires std::is_integral_v<I> T* HandleAt(const std::vector<Handle<T>>& list, I i) {
    if (i < 0 || static_cast<std::size_t>(i) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(i)].get();
}

}  // namespace engine
