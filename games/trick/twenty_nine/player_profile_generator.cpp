#include "games/trick/twenty_nine/player_profile_generator.h"

#include "engine/random.h"
#include "games/trick/twenty_nine/player_and_ai.h"

namespace TwentyNine {

void PlayerProfileGenerator::Start() {
    static constexpr const char* kNames[] = {"You", "Rohan", "Priya", "Arjun"};
    engine::Rng random = engine::Rng::FromRoot();
    for (PlayerAndAI* seat : playerScripts) {
        seat->tnPlayerProfile.playerName = kNames[seat->playerIndex & 3];
        seat->tnPlayerProfile.isMale = seat->playerIndex != 2;
        seat->tnPlayerProfile.isUsingFirstGenderVoices = random.Next(0, 2) == 0;
    }
}

}  // namespace TwentyNine
