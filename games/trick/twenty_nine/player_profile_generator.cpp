/*
 * Fills in each seat's name, sex and voice set once at table start, from the seat's widget where
 * it has one and from fixed defaults otherwise. The store fills the widgets first, because the
 * loop then reads names and avatars back from them.
 */
#include "games/trick/twenty_nine/player_profile_generator.h"

#include "engine/random.h"
#include "games/trick/twenty_nine/player_and_ai.h"
#include "shell/overlay/player_profile.h"
#include "shell/services/player_profiles_manager.h"

namespace TwentyNine {

void PlayerProfileGenerator::Start() {
    static constexpr const char* kNames[] = {"You", "Rohan", "Priya", "Arjun"};
    // The seat widgets get the human's profile and drawn bots; the seats take their names.
    Commons::PlayerProfilesManager* store = Commons::PlayerProfilesManager::Instance.get();
    // The store is used only when there is one widget for each seat; otherwise the widgets keep
    // what they show.
    if (store && seatProfiles.size() == playerScripts.size())
        store->SetPlayerProfiles(seatProfiles, false, true);
    engine::Rng random = engine::Rng::FromRoot();
    for (size_t i = 0; i < playerScripts.size(); ++i) {
        PlayerAndAI* seat = playerScripts[i];
        // The mask keeps the index within the four names: 5 would read entry 1.
        std::string name = kNames[seat->playerIndex & 3];
        bool isMale = seat->playerIndex != 2;
        Commons::PlayerProfile* widget = i < seatProfiles.size() ? seatProfiles[i].get() : nullptr;
        if (widget && widget->mPlayerNameText && !widget->mPlayerNameText->text.empty())
            name = widget->mPlayerNameText->text;
        if (store && widget && widget->mPlayerAvatarImage)
            isMale = store->IsMaleAvatar(widget->mPlayerAvatarImage->sprite);
        seat->tnPlayerProfile.playerName = name;
        seat->tnPlayerProfile.isMale = isMale;
        seat->tnPlayerProfile.isUsingFirstGenderVoices = random.Next(0, 2) == 0;
    }
}

}  // namespace TwentyNine
