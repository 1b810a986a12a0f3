/*
 * When the table starts, passes its seat widgets to the profiles manager, if one exists.
 */
#include "shell/table/card_game_profile_setter.h"

#include "shell/services/player_profiles_manager.h"

namespace Commons {

void CardGameProfileSetter::Start() {
    if (PlayerProfilesManager::Instance) {
        PlayerProfilesManager::Instance->SetPlayerProfiles(mAllPlayerProfiles, false, true);
    }
}

}  // namespace Commons
