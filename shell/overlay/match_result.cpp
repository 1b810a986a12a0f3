/*
 * Turns a MatchResult into its upper-case name for display or logs, and gives "?" for a value
 * outside the enumerators.
 */
#include "shell/overlay/match_result.h"

namespace Commons {

const char* MatchResultName(MatchResult result) {
    switch (result) {
        case MatchResult::DRAW:
            return "DRAW";
        case MatchResult::WIN:
            return "WIN";
        case MatchResult::LOSE:
            return "LOSE";
        case MatchResult::NONE:
            return "NONE";
    }
    return "?";
}

}  // namespace Commons
