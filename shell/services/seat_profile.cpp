/*
 * Maps a profile type to a fixed word; a number cast from outside the three types gives "?".
 */
#include "shell/services/seat_profile.h"

namespace Commons {

const char* ProfileTypeName(ProfileType type) {
    switch (type) {
        case ProfileType::Client:
            return "Client";
        case ProfileType::OtherPlayer:
            return "OtherPlayer";
        case ProfileType::Bot:
            return "Bot";
    }
    return "?";
}

}  // namespace Commons
