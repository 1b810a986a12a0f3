// Whether a whole text matches a regular expression (ECMAScript syntax), for a test that checks
// the form of a logged line. The regular expression library is built here once: its templates
// cost each test file that builds them several seconds.
#pragma once

#include <string>

namespace testing_support {

bool MatchesWhole(const std::string& text, const std::string& pattern);

}  // namespace testing_support
