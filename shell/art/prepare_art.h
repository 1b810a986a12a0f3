// Draws the shell's art and makes its sounds ahead of need, on the art cache's workers: the
// lobby and its panels find theirs ready after the splash, and the tables' are in the cache.
#pragma once

namespace Commons {

// Returns at once when there are workers; without, draws everything here.
void PrepareArt();

}  // namespace Commons
