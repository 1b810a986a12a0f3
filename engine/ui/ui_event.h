// A list of callbacks a control raises (a button's click, a field's edit). Copying a control
// copies its listeners, as a cloned template keeps the bindings it was built with.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener fn) {
        if (fn) _listeners.push_back(std::move(fn));
    }
    void RemoveAllListeners() { _listeners.clear(); }
    int listenerCount() const { return static_cast<int>(_listeners.size()); }

    // Calls the listeners there when the call began; one may add or remove listeners, or
    // destroy the control, without upsetting the rest.
    void Invoke(Args... args) const {
        const std::vector<Listener> listeners = _listeners;
        for (const Listener& fn : listeners) fn(args...);
    }

private:
    std::vector<Listener> _listeners;
};

}  // namespace engine
