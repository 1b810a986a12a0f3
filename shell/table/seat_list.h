// A table's seats as its flow lists them: entry i is seat i.
#pragma once

#include <cstddef>
#include <vector>

namespace Commons {

// The seat, or none when seat is out of the list's range.
template <class Seat>
Seat* SeatAt(const std::vector<Seat*>& seats, int seat) {
    if (seat < 0 || seat >= static_cast<int>(seats.size())) return nullptr;
    return seats[static_cast<std::size_t>(seat)];
}

}  // namespace Commons
