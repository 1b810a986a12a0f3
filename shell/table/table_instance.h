// The static instance of a table's component (its game flow, a manager the table's parts ask
// for): the copy that woke last, while it lives. A component that also does other work when it
// wakes or goes calls these from its own Awake and OnDestroy.
#pragma once

#include "engine/handle.h"
#include "engine/object.h"

namespace Commons {

template <class T>
class TableInstance : public engine::Component {
public:
    static inline engine::Handle<T> instance;

    void Awake() override { instance = static_cast<T*>(this); }
    void OnDestroy() override {
        if (instance.get() == this) instance = nullptr;
    }
};

}  // namespace Commons
