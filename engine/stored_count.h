// What the games and the shell keep in the settings store between runs, read back through one
// check before it is used. A damaged value (text where a number belongs, a number outside its
// range, a value of another type) gives one error line, its stored text is kept exactly under
// "<key>.bad", and it reads as its start value, which takes its place in the store. A missing
// key reads as the start value too.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A count (a chip balance, hints left): a whole number from 0 to the cap.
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
// cap) is damage and reads as the cap when it was above it, else as the start value. The value
// read is stored under the key whenever it differs from what was there, once the store's file
// has been read (before that, a missing key may only be unread).
StoredCountRead ReadStoredCount(const StoredCount& count);

// A whole number with a range of its own (an index, a choice of a few): one outside the range
// is damage and reads as the start value.
struct StoredNumber {
    std::string_view key;
    std::int64_t start;
    std::int64_t min;
    std::int64_t max;
    std::string_view logPrefix;
};
StoredCountRead ReadStoredNumber(const StoredNumber& number);

// A switch or a flag stored as 1 (on) or 0 (off); any other value is damage.
struct StoredFlag {
    std::string_view key;
    bool start;
    std::string_view logPrefix;
};
bool ReadStoredFlag(const StoredFlag& flag);

// A mark that counts by being there (a first game played), written as a whole number: true when
// the key holds one. Anything else under the key is damage; the key is removed and reads as no
// mark.
bool ReadStoredMark(std::string_view key, std::string_view logPrefix);

// Text (a name, a time, a saved record). check says what is wrong with a stored text, or returns
// the empty text when nothing is. Returns the text when the key holds text that check accepts;
// none when the key is missing or the value is damaged, in which case the key is removed so that
// it reads as missing, which the caller reads as its start value (named by startName in the
// error line, e.g. "the name \"You\"").
struct StoredText {
    std::string_view key;
    std::string_view startName;
    std::string_view logPrefix;
};
std::optional<std::string> ReadStoredText(
    const StoredText& text, const std::function<std::string(std::string_view)>& check = {});

}  // namespace engine
