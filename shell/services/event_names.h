// The fixed analytics event names. Every event is a bare name without parameters; a game's start
// and end are its name (the scene name without "Scene") followed by a suffix.
#pragma once

#include <string_view>

namespace Commons {

// Each value is a view of a string literal, so it lives as long as the program and can be kept
// without copying. The value is the event's identity: renaming a constant changes nothing that is
// reported, while editing its text makes a different event.
struct EventNames {
    // The levels are not evenly spaced: a name built from a number, such as Level40Unlocked, would
    // match no constant here.
    static constexpr std::string_view Level10Unlocked = "Level10Unlocked";
    static constexpr std::string_view Level20Unlocked = "Level20Unlocked";
    static constexpr std::string_view Level30Unlocked = "Level30Unlocked";
    static constexpr std::string_view Level50Unlocked = "Level50Unlocked";
    static constexpr std::string_view Level70Unlocked = "Level70Unlocked";
    static constexpr std::string_view Level100Unlocked = "Level100Unlocked";
    static constexpr std::string_view ShopButtonClick = "ShopButtonClick";
    static constexpr std::string_view ProfileButtonClick = "ProfileButtonClick";
    static constexpr std::string_view NameChange = "NameChange";
    static constexpr std::string_view ThemeChange = "ThemeChange";
    static constexpr std::string_view AvatarChange = "AvatarChange";
    static constexpr std::string_view FrameChange = "FrameChange";
    static constexpr std::string_view ShopElementAdWatchSuccess = "ShopElementAdWatchSuccess";
    static constexpr std::string_view ShopElementAdWatchFail = "ShopElementAdWatchFail";
    static constexpr std::string_view ShopElementUnlockedByAdWatch = "ShopElementUnlockedByAdWatch";

    // From here on the constant and its text are spelled differently, so RATING_BUTTON_CLICK
    // stands for RatingButtonClick.
    static constexpr std::string_view RATING_BUTTON_CLICK = "RatingButtonClick";
    static constexpr std::string_view RATING_PANEL_SHOWN = "RatingPanelShown";
    static constexpr std::string_view GOOD_RATING = "GoodRating";
    static constexpr std::string_view BAD_RATING = "BadRating";
    // Not an event by itself: for ChessScene the scene suffix goes, leaving Chess, and the event
    // is ChessGameStart.
    static constexpr std::string_view GAME_START_SUFFIX = "GameStart";
    static constexpr std::string_view GAME_END_SUFFIX = "GameEnd";
    // A complete name. It ends in ModeStart, so a match on the GameStart suffix does not pick it
    // up.
    static constexpr std::string_view PLAYER_VS_PLAYER_GAME_MODE_START =
        "PlayerVsPlayerGameModeStart";
    static constexpr std::string_view PLAYER_VS_COMPUTER_GAME_MODE_START =
        "PlayerVsComputerGameModeStart";
    static constexpr std::string_view BACK_BUTTON_CLICK = "BackButtonClick";
    static constexpr std::string_view SETTINGS_BUTTON_CLICK = "SettingsButtonClick";
    static constexpr std::string_view SETTINGS_RATING_BUTTON_CLICK = "SettingsRatingButtonClick";
};

}  // namespace Commons
