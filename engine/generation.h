// Generations of work handed to other threads: a result carries the token of the generation it
// was asked for in, and is dropped when its owner has moved on (a new hand, a new scene) or gone.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

namespace engine {

class GenerationToken {
public:
    // A token of no generation: never current.
    GenerationToken() = default;

    // True while the owner lives and has not moved on since the token was taken. Any thread.
    bool IsCurrent() const {
        const auto counter = _counter.lock();
        return counter && counter->load(std::memory_order_acquire) == _value;
    }

private:
    friend class Generation;
    using Counter = std::atomic<std::uint64_t>;
    GenerationToken(std::weak_ptr<const Counter> counter, std::uint64_t value)
        : _counter(std::move(counter)), _value(value) {}

    std::weak_ptr<const Counter> _counter;
    std::uint64_t _value = 0;
};

// Owned by whoever asks for the work, on the main thread.
class Generation {
public:
    Generation() = default;
    // A copy (a cloned component) starts a generation of its own.
    Generation(const Generation&) {}
    Generation& operator=(const Generation&) = delete;

    GenerationToken Token() const {
        return GenerationToken(_counter, _counter->load(std::memory_order_acquire));
    }
    // Every token taken before now stops being current.
    void Advance() { _counter->fetch_add(1, std::memory_order_acq_rel); }

private:
    std::shared_ptr<std::atomic<std::uint64_t>> _counter =
        std::make_shared<std::atomic<std::uint64_t>>(0);
};

}  // namespace engine
