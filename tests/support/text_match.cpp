/*
 * Compiles the pattern anew on each call; a malformed one throws std::regex_error.
 */
#include "tests/support/text_match.h"

#include <regex>

namespace testing_support {

bool MatchesWhole(const std::string& text, const std::string& pattern) {
    return std::regex_match(text, std::regex(pattern));
}

}  // namespace testing_support
