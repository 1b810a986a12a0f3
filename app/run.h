#pragma once

#include "app/options.h"

namespace app {
// Runs the app with the given options; returns the exit status.
int Run(const Options& options);
}  // namespace app
