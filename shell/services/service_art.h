// Hands the shell's panel and button art to the device services' own panels (house adverts,
// the banner, the store's update panels), so they look like the rest of the app. The app calls
// it once at start, after the fonts are installed; without it the panels are plain colours.
#pragma once

namespace Commons {
void UseShellArtForServices();
}  // namespace Commons
