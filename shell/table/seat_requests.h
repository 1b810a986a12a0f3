// The requests a table hands a seat (play a card, bid, choose a trump) and the answers it gave:
// each request's callback answers once, and a second answer is refused with an error line. The
// whole-match tests read the two counts: every request answered, none twice.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/log.h"

namespace Commons {

class SeatRequests {
public:
    SeatRequests() = default;
    // A copy counts on its own, from where the original stood.
    SeatRequests(const SeatRequests& o) : _counts(std::make_shared<Counts>(*o._counts)) {}
    SeatRequests& operator=(const SeatRequests& o) {
        *_counts = *o._counts;
        return *this;
    }

    int made() const { return _counts->made; }
    int answered() const { return _counts->answered; }

    // A new request: its callback, wrapped to run once; a second call logs twiceLine instead.
    // An answer counts while this tally lives (the seat that holds it).
    template <class... A>
    std::function<void(A...)> Once(std::function<void(A...)> callback, std::string twiceLine) {
        ++_counts->made;
        auto isAnswered = std::make_shared<bool>(false);
        std::weak_ptr<Counts> counts = _counts;
        return [=](A... args) {
            if (*isAnswered) {
                engine::Log::Error(twiceLine);
                return;
            }
            *isAnswered = true;
            if (std::shared_ptr<Counts> c = counts.lock()) ++c->answered;
            if (callback) callback(args...);
        };
    }

private:
    struct Counts {
        int made = 0;
        int answered = 0;
    };
    std::shared_ptr<Counts> _counts = std::make_shared<Counts>();
};

}  // namespace Commons
