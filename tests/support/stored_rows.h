// Settings files as a damaged or hand-edited one may be: a row holding exactly the type name and
// the SQL value given, whatever the store itself would write.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime.h"
#include "engine/store.h"

namespace testing_support {

// Opens a store on file after planting one row in it: type is the row's type name, sqlValue an
// SQL literal ('abc', 1e30, -5, 4294967396).
std::unique_ptr<engine::Store> StoreWithRow(const std::filesystem::path& file, std::string_view key,
                                            std::string_view type, std::string_view sqlValue);

// Stored texts of a count and what a game whose count starts at start and stops at cap reads.
struct StoredCountCase {
    const char* name;
    const char* type;  // none: the key is missing
    const char* sqlValue;
    enum class Reads { Itself, Start, Cap } reads;
    std::int64_t itself;  // the value read when it reads as itself
    const char* badText;  // what is kept under "<key>.bad"; none when nothing is
};
inline constexpr StoredCountCase kStoredCountCases[] = {
    {"missing", nullptr, nullptr, StoredCountCase::Reads::Start, 0, nullptr},
    {"a count", "int", "1234", StoredCountCase::Reads::Itself, 1234, nullptr},
    {"zero", "int", "0", StoredCountCase::Reads::Itself, 0, nullptr},
    {"past 32 bits", "int", "4294967396", StoredCountCase::Reads::Itself, 4294967396, nullptr},
    {"text", "int", "'abc'", StoredCountCase::Reads::Start, 0, "abc"},
    {"empty text", "int", "''", StoredCountCase::Reads::Start, 0, ""},
    {"digits as text", "int", "'5000'", StoredCountCase::Reads::Start, 0, "5000"},
    {"negative", "int", "-5", StoredCountCase::Reads::Start, 0, "-5"},
    {"largest 64-bit", "int", "9223372036854775807", StoredCountCase::Reads::Cap, 0,
     "9223372036854775807"},
    {"huge real", "int", "1e30", StoredCountCase::Reads::Cap, 0, "1e+30"},
    {"infinity", "int", "9e999", StoredCountCase::Reads::Cap, 0, "inf"},
    {"fraction", "float", "12.5", StoredCountCase::Reads::Start, 0, "12.5"},
    {"a string row", "string", "'lots'", StoredCountCase::Reads::Start, 0, "lots"},
};

// What a game whose count starts at start and stops at cap reads for the case, and what it keeps
// under "<key>.bad" (none when nothing): a count above the cap reads as the cap, kept aside.
struct ExpectedCountRead {
    std::int64_t value;
    std::optional<std::string> badText;
};
inline ExpectedCountRead ExpectedCount(const StoredCountCase& c, std::int64_t start,
                                       std::int64_t cap) {
    std::optional<std::string> bad;
    if (c.badText) bad = c.badText;
    switch (c.reads) {
        case StoredCountCase::Reads::Itself:
            if (c.itself > cap) return {cap, std::to_string(c.itself)};
            return {c.itself, bad};
        case StoredCountCase::Reads::Start:
            return {start, bad};
        case StoredCountCase::Reads::Cap:
            return {cap, bad};
    }
    return {start, bad};
}

// For each case, puts a store holding it into the running app, calls read() (which reads the
// count as the game does and returns it) and checks the count, what the key holds afterwards,
// the one error line of a bad value and the copy kept under "<key>.bad".
void CheckStoredCountCases(engine::Runtime& rt, std::string_view key, std::int64_t start,
                           std::int64_t cap, const std::function<std::int64_t()>& read);

}  // namespace testing_support
