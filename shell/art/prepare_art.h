// Draws the shell's art and makes its sounds ahead of need, on the art cache's workers, so the
// lobby and its panels find them ready after the splash.
#pragma once

namespace Commons {

// Returns at once when there are workers; without, draws everything here.
void PrepareArt();

}  // namespace Commons
