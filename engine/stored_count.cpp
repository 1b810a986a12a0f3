#include "engine/stored_count.h"

#include <string>

#include "engine/log.h"
#include "engine/prefs.h"

namespace engine {

StoredCountRead ReadStoredCount(const StoredCount& count) {
    StoredCountRead read;
    const std::optional<StoredValue> stored = Prefs::GetStored(count.key);
    if (!stored) {
        read.value = count.start;
        Prefs::SetInt64(count.key, read.value);
        return read;
    }

    std::string problem;
    bool aboveCap = false;
    const bool isNumber =
        stored->kind == StoredValue::Kind::Integer || stored->kind == StoredValue::Kind::Real;
    const bool isCount =
        stored->kind == StoredValue::Kind::Integer && stored->type == StoredValue::Type::Int;
    // Compared as reals so that 1e30 or infinity is simply above the cap.
    const double asReal = stored->kind == StoredValue::Kind::Integer
                              ? static_cast<double>(stored->integer)
                              : stored->real;
    if (!isNumber) {
        problem = "is not a number";
    } else if (isCount ? stored->integer > count.cap : asReal > static_cast<double>(count.cap)) {
        problem = Cat("is above the largest count, ", count.cap);
        aboveCap = true;
    } else if (isCount ? stored->integer < 0 : asReal < 0) {
        problem = "is negative";
    } else if (!isCount) {
        problem = "is not stored as a whole number";
    }
    if (problem.empty()) {
        read.value = stored->integer;
        read.status = StoredCountRead::Status::Good;
        return read;
    }

    read.status = StoredCountRead::Status::Bad;
    read.value = aboveCap ? count.cap : count.start;
    const std::string text = stored->Text();
    const std::string aside = Cat(count.key, ".bad");
    Prefs::SetString(aside, text);
    Prefs::SetInt64(count.key, read.value);
    Log::Error(Cat(count.logPrefix, ": the stored value \"", text, "\" of ", count.key, " ",
                   problem, "; using ", read.value, " (the stored text is kept under ", aside,
                   ")"));
    return read;
}

}  // namespace engine
