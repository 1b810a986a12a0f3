// The saved match: the round record as JSON text, and the checks a saved text must pass before a
// match is resumed from it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "games/trick/twenty_nine/rules/game_data.h"

namespace TwentyNine {

inline constexpr std::string_view kSaveDataKey = "b52b1b31c4e0bcd538554eadc2722f3d";

// The record's members in declaration order, without indentation.
std::string ToJson(const GameData& data);

struct SavedMatch {
    std::optional<GameData> data;  // set when the text is a sound match
    std::string reason;            // why it was refused; empty when sound or when there was none
    // A record that was read but failed the checks (the caller may salvage its match scores).
    std::optional<GameData> parsed;
    bool isEmpty = false;  // no saved match at all (missing or empty text)
    // The round could not be resumed where it stood and starts again from its deal.
    bool restartedFromDeal = false;
};
// Reads a saved text. Refuses, with a reason, text that is not JSON, lacks a member the match
// needs, holds a value out of range, cards that are not the 32 each once, or hand sizes that do
// not fit its phase. Never throws.
SavedMatch ReadSavedMatch(std::string_view text);

// The saved match as the table resumes it: a record whose hands do not fit its phase, lack a
// seat or hold cards their split does not, keeps its match and plays that round again from the
// deal; anything else as ReadSavedMatch.
SavedMatch ReadResumableMatch(std::string_view text);

// The checks alone; the reason, or none for a sound record.
std::optional<std::string> ValidateGameData(const GameData& data);

}  // namespace TwentyNine
