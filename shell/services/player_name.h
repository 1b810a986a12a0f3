// The rules of the player's name: what the name field keeps of typed or pasted text, and what
// counts as no name at all. The profile store applies them to stored names too.
#pragma once

#include <string>
#include <string_view>

namespace Commons {

inline constexpr int kPlayerNameCharacterLimit = 16;

// No control characters or line breaks, at most kPlayerNameCharacterLimit characters.
std::string CleanPlayerName(std::string_view text);
// Empty, or only spaces.
bool IsBlankPlayerName(std::string_view name);

}  // namespace Commons
