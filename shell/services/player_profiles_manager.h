// The human's stored name, avatar and frame, and the tables of avatars, frames and first names
// the other seats draw from. Kept across scenes; the first instance wins.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/ui/sprite.h"
#include "shell/services/seat_profile.h"

namespace Commons {

class PlayerProfilesManager : public engine::Component {
public:
    static inline engine::Handle<PlayerProfilesManager> Instance;

    PlayerProfilesManager();
    PlayerProfilesManager(const PlayerProfilesManager&) = default;

    std::vector<std::string> mRandomMaleNames;
    std::vector<std::string> mRandomFemaleNames;
    std::vector<engine::SpritePtr> mAllPlayerAvatarSprites;
    std::vector<engine::SpritePtr> mMaleAvatarSprites;
    std::vector<engine::SpritePtr> mFemaleAvatarSprites;
    std::vector<engine::SpritePtr> mBotAvatarSprites;
    // Frame 0 is the bots' frame.
    std::vector<engine::SpritePtr> mAllCircularFrameSprites;
    static constexpr engine::Color kClientBackgroundFillColor{0.98f, 0.80f, 0.36f, 1};
    static constexpr engine::Color kBotBackgroundFillColor{0.55f, 0.72f, 0.93f, 1};
    engine::Color mClientBackgroundFillColor = kClientBackgroundFillColor;
    engine::Color mBotBackgroundFillColor = kBotBackgroundFillColor;

    static constexpr const char* PlayerAvatarKey = "326d5417436e657951072e539ca7f36a";
    static constexpr const char* PlayerNameKey = "d3a5449429ba0b7112bc14169e2a0b22";
    static constexpr const char* PlayerFrameKey = "afe3d77c955c5fe05e9d9a363ccd0dda";

    std::string mDefaultClientName = "You";
    int mDefaultAvatarIndex = 0;
    int mDefaultFrameIndex = 0;

    void Awake() override;

    // The stored profile. An index outside its list reads as the default, and the store keeps
    // what it holds.
    std::string ClientName() const;
    void SetClientName(std::string_view name);
    int ClientAvatarIndex() const;
    void SetClientAvatarIndex(int index);
    int ClientFrameIndex() const;
    void SetClientFrameIndex(int index);
    std::string GetClientName() const { return ClientName(); }
    int GetClientAvatarIndex() const { return ClientAvatarIndex(); }

    engine::SpritePtr GetClientAvatar() const;
    // A random male avatar other than the player's own.
    engine::SpritePtr GetOtherPlayerAvatar() const;
    engine::SpritePtr GetBotAvatar() const;
    engine::SpritePtr GetFrameSprite(ProfileType profileType) const;
    // A random first name from the list the avatar belongs to.
    std::string GetRandomName(const engine::SpritePtr& avatar) const;
    bool IsMaleAvatar(const engine::SpritePtr& avatar) const;

    // Fills the seat widgets in order: the human's seat with the human's profile, the others
    // with drawn avatars and numbered or real names. Seat is the table's seat widget, which
    // lives above the store: anything with an mProfileType and a SetProfile(data, turnText).
    template <class Seat>
    void SetPlayerProfiles(const std::vector<engine::Handle<Seat>>& playerProfiles, bool isBots,
                           bool shouldSetRealNames) {
        std::vector<std::optional<ProfileType>> types;
        types.reserve(playerProfiles.size());
        for (const auto& seat : playerProfiles) {
            types.push_back(seat ? std::optional<ProfileType>(seat->mProfileType) : std::nullopt);
        }
        const std::vector<std::optional<SeatFill>> fills =
            GetSeatFills(types, isBots, shouldSetRealNames);
        for (std::size_t i = 0; i < playerProfiles.size(); ++i) {
            Seat* seat = playerProfiles[i].get();
            if (seat && fills[i]) seat->SetProfile(fills[i]->data, fills[i]->shouldChangeTurnText);
        }
    }
    struct SeatFill {
        ProfileUIData data;
        bool shouldChangeTurnText = true;
    };
    // What SetPlayerProfiles puts on each seat, none for a missing seat.
    std::vector<std::optional<SeatFill>> GetSeatFills(
        const std::vector<std::optional<ProfileType>>& seatTypes, bool isBots,
        bool shouldSetRealNames) const;
    // Avatars for a table of count seats, none of them the player's own, without repeats
    // while the lists last.
    std::vector<engine::SpritePtr> GetPlayerAvatars(int count) const;
};

// The store on a root object of its own, filled with the app's pictures.
PlayerProfilesManager* BuildPlayerProfilesManager();

}  // namespace Commons
