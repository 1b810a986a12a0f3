// The table scene "HeartsScene", which the Hearts lobby tile opens.
#pragma once

namespace Hearts {

inline constexpr const char* kSceneName = "HeartsScene";
// The game's name on its tile, in the overlay and in the result lines.
inline constexpr const char* kGameName = "Hearts";

}  // namespace Hearts
