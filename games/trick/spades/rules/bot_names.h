// The table of bot display names the Spades game keeps, and how a seat's entry is picked from a
// list with a start offset drawn once per run.
#pragma once

#include <array>
#include <string_view>

namespace Spades {

inline constexpr int kMaleNameCount = 53;
inline constexpr int kFemaleNameCount = 20;

extern const std::array<std::string_view, kMaleNameCount> RandomMaleNames;
extern const std::array<std::string_view, kFemaleNameCount> RandomFemaleNames;

// The entry of a list of count entries for a seat: playerIndex + offset, taken round the list.
// -1 when the list is empty.
int SeatEntryIndex(int playerIndex, int offset, int count);

}  // namespace Spades
