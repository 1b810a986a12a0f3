/*
 * Checks settings as they are read and repairs damaged ones in the store. Counts, ranged numbers
 * and flags are turned into one rule and share a single check, while marks and texts are tested on
 * their own. In each case a damaged value is first copied to its aside key with an error line, and
 * only then is its own key overwritten or deleted, so what was stored can still be recovered.
 */
#include "engine/stored_count.h"

#include <string>

#include "engine/log.h"
#include "engine/prefs.h"

namespace engine {
namespace {

// Keeps the damaged value's text under "<key>.bad" and says so in one error line.
void SetAside(std::string_view key, const StoredValue& stored, std::string_view problem,
              std::string_view reading, std::string_view logPrefix) {
    const std::string text = stored.Text();
    const std::string aside = Cat(key, ".bad");
    Prefs::SetString(aside, text);
    Log::Error(Cat(logPrefix, ": the stored value \"", Excerpt(text), "\" of ", key, " ", problem,
                   "; using ", reading, " (the stored text is kept under ", aside, ")"));
}

struct WholeRule {
    std::string_view key;
    std::int64_t start;
    std::int64_t min;
    std::int64_t max;
    bool aboveReadsAsMax;  // a count: a larger one reads as the largest
    std::string_view logPrefix;
};

StoredCountRead ReadWhole(const WholeRule& rule) {
    StoredCountRead read;
    const std::optional<StoredValue> stored = Prefs::GetStored(rule.key);
    if (!stored) {
        read.value = rule.start;
        // Writing the start value before the file is read would mark the key as changed by this
        // run, and if the file then turned out to hold it, later changes to it would not be saved.
        if (Prefs::IsLoaded()) Prefs::SetInt64(rule.key, read.value);
        return read;
    }

    std::string problem;
    bool above = false;
    const bool isNumber =
        stored->kind == StoredValue::Kind::Integer || stored->kind == StoredValue::Kind::Real;
    // Both tests are needed: a row written as an integer may hold a real, and one written as a
    // float may hold an integer.
    const bool isWhole =
        stored->kind == StoredValue::Kind::Integer && stored->type == StoredValue::Type::Int;
    // Compared as reals so that 1e30 or infinity is simply above the range.
    const double asReal = stored->kind == StoredValue::Kind::Integer
                              ? static_cast<double>(stored->integer)
                              : stored->real;
    // The first problem found is the one reported, so a real 1e30 is above the range rather than
    // of the wrong type. True integers are compared as integers, since doubles cannot tell
    // neighbours apart beyond 2^53.
    if (!isNumber) {
        problem = "is not a number";
    } else if (isWhole ? stored->integer > rule.max : asReal > static_cast<double>(rule.max)) {
        problem = rule.aboveReadsAsMax ? Cat("is above the largest count, ", rule.max)
                                       : Cat("is above ", rule.max, ", the largest it may be");
        above = true;
    } else if (isWhole ? stored->integer < rule.min : asReal < static_cast<double>(rule.min)) {
        problem = rule.min == 0 ? std::string("is negative")
                                : Cat("is below ", rule.min, ", the least it may be");
    } else if (!isWhole) {
        problem = "is not stored as a whole number";
    }
    if (problem.empty()) {
        read.value = stored->integer;
        read.status = StoredCountRead::Status::Good;
        return read;
    }

    read.status = StoredCountRead::Status::Bad;
    // With start 50 and cap 100, a stored count of 250 reads as 100 and one of -3 as 50. A ranged
    // number above its maximum goes back to its start.
    read.value = above && rule.aboveReadsAsMax ? rule.max : rule.start;
    SetAside(rule.key, *stored, problem, Cat(read.value), rule.logPrefix);
    Prefs::SetInt64(rule.key, read.value);
    return read;
}

}  // namespace

StoredCountRead ReadStoredCount(const StoredCount& count) {
    return ReadWhole({count.key, count.start, 0, count.cap, true, count.logPrefix});
}

StoredCountRead ReadStoredNumber(const StoredNumber& number) {
    return ReadWhole({number.key, number.start, number.min, number.max, false, number.logPrefix});
}

bool ReadStoredFlag(const StoredFlag& flag) {
    return ReadWhole({flag.key, flag.start ? 1 : 0, 0, 1, false, flag.logPrefix}).value == 1;
}

bool ReadStoredMark(std::string_view key, std::string_view logPrefix) {
    const std::optional<StoredValue> stored = Prefs::GetStored(key);
    if (!stored) return false;
    // The value itself is not looked at, so a stored 0 is a mark too.
    if (stored->kind == StoredValue::Kind::Integer && stored->type == StoredValue::Type::Int) {
        return true;
    }
    SetAside(key, *stored, "is not stored as a whole number", "no mark", logPrefix);
    Prefs::DeleteKey(key);
    return false;
}

std::optional<std::string> ReadStoredText(
    const StoredText& text, const std::function<std::string(std::string_view)>& check) {
    const std::optional<StoredValue> stored = Prefs::GetStored(text.key);
    if (!stored) return std::nullopt;
    std::string problem;
    if (stored->kind != StoredValue::Kind::Text || stored->type != StoredValue::Type::String) {
        problem = "is not stored as text";
    } else if (check) {
        // Runs only on a value already known to be text; without a check, any text is accepted.
        problem = check(stored->text);
    }
    if (problem.empty()) return stored->text;
    SetAside(text.key, *stored, problem, text.startName, text.logPrefix);
    Prefs::DeleteKey(text.key);
    return std::nullopt;
}

}  // namespace engine
