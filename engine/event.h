// A multicast event a class holds as a static field, so that parts of a scene can hear one
// another without references: one side raises it, any number of listeners are told.
//
// A listener tied to a component is called only while that component lives, so a listener left
// behind by a scene that is gone is dropped, never called. A listener may add or remove
// listeners (itself included) while the event is being raised: one removed during a call is not
// called after its removal, one added during a call first hears the next one. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object.h"

namespace engine {

using EventListenerId = std::uint64_t;

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // A listener of no component: called until it is removed. 0 (nothing added) for no function.
    EventListenerId Add(Fn fn) { return Insert(std::move(fn), nullptr, {}); }
    // A listener that lives as long as owner does.
    EventListenerId Add(const Component& owner, Fn fn) {
        return Insert(std::move(fn), &owner, owner.Life());
    }
    template <class T>
    requires std::is_base_of_v<Component, T> EventListenerId Add(T& owner,
                                                                 void (T::*method)(Args...)) {
        T* self = &owner;
        return Add(owner, [self, method](Args... args) { (self->*method)(args...); });
    }

    // Whether a listener of that id was there.
    bool Remove(EventListenerId id) {
        for (auto it = _listeners.begin(); it != _listeners.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->removed = true;
                _listeners.erase(it);
                return true;
            }
        }
        return false;
    }
    // Removes every listener owner added; returns how many.
    int Remove(const Component& owner) {
        int n = 0;
        std::erase_if(_listeners, [&](const std::shared_ptr<Entry>& e) {
            if (e->owner != &owner) return false;
            e->removed = true;
            ++n;
            return true;
        });
        return n;
    }
    void Clear() {
        for (auto& e : _listeners) e->removed = true;
        _listeners.clear();
    }

    bool HasListeners() const { return ListenerCount() > 0; }
    int ListenerCount() const {
        int n = 0;
        for (const auto& e : _listeners) n += e->Live() ? 1 : 0;
        return n;
    }

    // Calls the listeners in the order they were added.
    void Invoke(Args... args) {
        Prune();
        const std::vector<std::shared_ptr<Entry>> listeners = _listeners;
        for (const auto& e : listeners) {
            if (e->Live()) e->fn(args...);
        }
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Entry {
        EventListenerId id = 0;
        Fn fn;
        const Component* owner = nullptr;  // identity only, for Remove(owner)
        LifeRef life;
        bool owned = false;
        bool removed = false;
        bool Live() const { return !removed && (!owned || !life.expired()); }
    };

    EventListenerId Insert(Fn fn, const Component* owner, LifeRef life) {
        if (!fn) return 0;
        Prune();
        auto e = std::make_shared<Entry>();
        e->id = ++_nextId;
        e->fn = std::move(fn);
        e->owner = owner;
        e->owned = owner != nullptr;
        e->life = std::move(life);
        _listeners.push_back(e);
        return e->id;
    }
    // Listeners whose owner is gone; a new component may reuse a dead one's address.
    void Prune() {
        std::erase_if(_listeners, [](const std::shared_ptr<Entry>& e) { return !e->Live(); });
    }

    std::vector<std::shared_ptr<Entry>> _listeners;
    EventListenerId _nextId = 0;
};

}  // namespace engine
