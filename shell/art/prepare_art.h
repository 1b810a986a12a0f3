// Draws the shell's art and makes its sounds ahead of need, on the art cache's workers: the
// lobby and its panels find theirs ready after the splash, and the tables' are in the cache.
#pragma once

#include <functional>
#include <vector>

namespace Commons {

// Returns at once when there are workers; without, draws everything here. The lobby's own jobs
// (its game logos) run on the workers right after the shell's pictures the lobby shows, ahead
// of the rest; without workers they are left for the lobby.
void PrepareArt(const std::vector<std::function<void()>>& lobby = {});

// Whether the overlay's own art (the tables' and the results' pictures, the clips it holds) is
// in memory. PrepareArt has the workers make it first, so that a window can keep drawing frames
// until it is there and then build the overlay without drawing any. True when PrepareArt has
// not posted it (no workers, or not called): the overlay then draws what it lacks itself.
bool OverlayArtReady();

}  // namespace Commons
