// The folders and files named on the command line, checked before the run starts so that a bad
// one stops it at once instead of losing what the run makes.
#pragma once

#include <string>

#include "app/options.h"

namespace app {

// Empty when every path the options name can be used; else one line saying which cannot and
// why.
std::string CheckPaths(const Options& options);

}  // namespace app
