// One seat's widget at a table: an avatar in a round frame, a name, and the turn highlight.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite.h"
#include "shell/services/seat_profile.h"

namespace Commons {

// A seat's turn highlight. The table's turn indications implement it, so the seat widget, which
// the overlay's result panels show too, needs nothing from the table.
class SeatTurnIndication : public engine::Component {
public:
    virtual void ToggleSeatTurn(bool isActive, bool isInitial, bool isGameOver) = 0;
    // The banner the seat writes whose turn it is into, when the indication has one.
    virtual engine::Text* SeatTurnText() const { return nullptr; }
};

class PlayerProfile : public engine::Component {
public:
    engine::Handle<SeatTurnIndication> mCardGameTurnIndicationManager;
    engine::Handle<SeatTurnIndication> mBoardGameTurnIndicationManager;
    engine::Handle<engine::Slider> mTimerSlider;
    engine::Handle<engine::CanvasGroup> mTimerSliderHolderCg;
    engine::Handle<engine::RectTransform> mPlayerProfileHolderTrans;
    engine::Handle<engine::CanvasGroup> mPlayerProfileHolderCg;
    engine::Handle<engine::CanvasGroup> mAvatarHolderCg;
    engine::Handle<engine::SceneObject> mScoreHolderGo;
    engine::Handle<engine::SceneObject> mPlayerNameHolderGo;
    engine::Handle<engine::Image> mPlayerAvatarImage;
    engine::Handle<engine::Image> mFrameImage;
    engine::Handle<engine::Image> mPlayerAvatarBackgroundFillImage;
    engine::Handle<engine::Text> mPlayerNameText;
    ProfileType mProfileType = ProfileType::Client;
    int mPlayerIndex = 0;
    bool mIsChangingBackgroundColorOnToggle = true;
    bool mIsSettingOwnProfile = true;
    bool mIsCardGame = true;
    bool mShouldSetRealNames = false;
    bool mIsGameOver = false;

    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Fills the widget from the profile store by its type.
    void SetProfile();
    void SetProfile(const ProfileUIData& profileUIData, bool shouldChangeTurnText);
    // On a board table, when asked, also sets the turn text to "<name>'s Turn".
    void SetPlayerName(std::string_view playerName, bool shouldChangeTurnText);
    std::string GetPlayerName() const;
    engine::SpritePtr GetPlayerAvatarSprite() const;
    engine::SpritePtr GetPlayerFrameSprite() const;
    ProfileUIData GetProfileUIData() const;
    // Shows what the other widget shows, turn texts untouched.
    void ReplicateProfile(const PlayerProfile& playerProfile);

    void ToggleIndication(bool isActive, bool isInitial = false, bool isGameOver = false);
    // Kept for the games that call them; the seat has no timer of its own.
    void ShowTimer(std::function<void()> callback, int startingOutTime, float dur);
    void HideTimer();
    void OnGameOver();

private:
    void SetTurnText(const std::string& text);
};

}  // namespace Commons
