// A count a game keeps in the settings store between runs (a chip balance), read back as the
// 64-bit whole number it was written as and checked before the game uses it.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

struct StoredCount {
    std::string_view key;
    std::int64_t start;  // when the key is missing, and in place of a value that is no count
    std::int64_t cap;    // the largest count; a larger stored one reads as this
    std::string_view logPrefix;  // leads the error line, e.g. "__Blackjack"
};

struct StoredCountRead {
    enum class Status { Missing, Good, Bad };
    std::int64_t value = 0;
    Status status = Status::Missing;
};

// Reads the count through the running app's store. Missing: the start value. A whole number
// from 0 to the cap: itself. Anything else (text, a real number, a negative count, one above the
// cap) gives one error line, keeps the stored text exactly under "<key>.bad", and reads as the
// cap when it was above it, else as the start value. The value read is stored under the key
// whenever it differs from what was there.
StoredCountRead ReadStoredCount(const StoredCount& count);

}  // namespace engine
