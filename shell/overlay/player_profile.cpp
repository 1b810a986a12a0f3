/*
 * Fills a seat's avatar, frame, name and turn text, and passes turn changes on to the table's
 * indication. The data comes either from the profile store, chosen by mProfileType, or from a
 * ProfileUIData, which can be read from another widget. The shown values live in the UI elements
 * themselves, so the getters return whatever those hold now. Once OnGameOver has set mIsGameOver,
 * ToggleIndication does nothing.
 */
#include "shell/overlay/player_profile.h"

#include "engine/log.h"
#include "engine/tweens.h"
#include "shell/services/player_profiles_manager.h"

namespace Commons {

void PlayerProfile::Start() {
    // With the flag off the widget stays unfilled until someone calls SetProfile, as
    // ModeSelectionManager does once the mode is picked.
    if (mIsSettingOwnProfile) SetProfile();
}

void PlayerProfile::RemapReferences(const engine::CloneMap& map) {
    map.Remap(mCardGameTurnIndicationManager);
    map.Remap(mBoardGameTurnIndicationManager);
    map.Remap(mTimerSlider);
    map.Remap(mTimerSliderHolderCg);
    map.Remap(mPlayerProfileHolderTrans);
    map.Remap(mPlayerProfileHolderCg);
    map.Remap(mAvatarHolderCg);
    map.Remap(mScoreHolderGo);
    map.Remap(mPlayerNameHolderGo);
    map.Remap(mPlayerAvatarImage);
    map.Remap(mFrameImage);
    map.Remap(mPlayerAvatarBackgroundFillImage);
    map.Remap(mPlayerNameText);
}

void PlayerProfile::SetTurnText(const std::string& text) {
    // Turn text is written only on a board table whose indication offers a text; elsewhere the
    // call does nothing.
    if (mIsCardGame || !mBoardGameTurnIndicationManager) return;
    if (engine::Text* turn = mBoardGameTurnIndicationManager->SeatTurnText()) {
        turn->text = text;
    }
}

void PlayerProfile::SetProfile() {
    PlayerProfilesManager* store = PlayerProfilesManager::Instance.get();
    if (!store) {
        engine::Log::Info("__SetProfile: No player profiles manager!");
        return;
    }
    engine::Log::Info(engine::Cat("__SetProfile: mProfileType = ", ProfileTypeName(mProfileType)));
    engine::SpritePtr avatar;
    switch (mProfileType) {
        case ProfileType::Bot:
            avatar = store->GetBotAvatar();
            // Passing false keeps SetPlayerName from writing "Bot's Turn", as the fixed text
            // follows.
            SetPlayerName("Bot", false);
            SetTurnText("Opponents Turn");
            break;
        case ProfileType::OtherPlayer:
            // The avatar is fetched first because GetRandomName takes it. With real names off,
            // mPlayerIndex 0 gives "Player 1", and on a board table the turn text becomes "Player
            // 1's Turn".
            avatar = store->GetOtherPlayerAvatar();
            SetPlayerName(mShouldSetRealNames ? store->GetRandomName(avatar)
                                              : engine::Cat("Player ", mPlayerIndex + 1),
                          true);
            break;
        case ProfileType::Client:
            avatar = store->GetClientAvatar();
            SetPlayerName(store->ClientName(), false);
            SetTurnText("Your Turn");
            break;
    }
    if (engine::Image* image = mPlayerAvatarImage.get()) image->sprite = avatar;
    if (engine::Image* frame = mFrameImage.get()) {
        frame->sprite = store->GetFrameSprite(mProfileType);
    } else {
        engine::Log::Info("__SetProfile: No frame image set!");
    }
    // OtherPlayer shares the bot's fill colour; only Client has its own.
    if (engine::Image* disc = mPlayerAvatarBackgroundFillImage.get()) {
        disc->color = mProfileType == ProfileType::Client ? store->mClientBackgroundFillColor
                                                          : store->mBotBackgroundFillColor;
    }
}

void PlayerProfile::SetProfile(const ProfileUIData& profileUIData, bool shouldChangeTurnText) {
    engine::Log::Info(engine::Cat("__SetProfile: profileUIData.Name = ", profileUIData.Name));
    if (engine::Image* image = mPlayerAvatarImage.get()) image->sprite = profileUIData.AvatarSprite;
    // A missing frame keeps the one already shown, whereas the avatar is replaced even by an empty
    // sprite.
    if (profileUIData.FrameSprite) {
        if (engine::Image* frame = mFrameImage.get()) frame->sprite = profileUIData.FrameSprite;
    }
    SetPlayerName(profileUIData.Name, shouldChangeTurnText);
}

void PlayerProfile::SetPlayerName(std::string_view playerName, bool shouldChangeTurnText) {
    if (engine::Text* label = mPlayerNameText.get()) label->text = std::string(playerName);
    if (shouldChangeTurnText) SetTurnText(engine::Cat(playerName, "'s Turn"));
}

std::string PlayerProfile::GetPlayerName() const {
    return mPlayerNameText ? mPlayerNameText->text : std::string();
}

engine::SpritePtr PlayerProfile::GetPlayerAvatarSprite() const {
    return mPlayerAvatarImage ? mPlayerAvatarImage->sprite : nullptr;
}

engine::SpritePtr PlayerProfile::GetPlayerFrameSprite() const {
    return mFrameImage ? mFrameImage->sprite : nullptr;
}

ProfileUIData PlayerProfile::GetProfileUIData() const {
    return {GetPlayerAvatarSprite(), GetPlayerFrameSprite(), GetPlayerName()};
}

// Copies the sprites and the name only; mProfileType and the background fill colour stay this
// widget's own. To carry the name over, call it before the source's OnGameOver, which clears the
// name label.
void PlayerProfile::ReplicateProfile(const PlayerProfile& playerProfile) {
    SetProfile(playerProfile.GetProfileUIData(), false);
}

void PlayerProfile::ToggleIndication(bool isActive, bool isInitial, bool isGameOver) {
    if (mIsGameOver) return;
    if (mIsCardGame) {
        if (mCardGameTurnIndicationManager) {
            mCardGameTurnIndicationManager->ToggleSeatTurn(isActive, isInitial, isGameOver);
        }
    } else if (mBoardGameTurnIndicationManager) {
        mBoardGameTurnIndicationManager->ToggleSeatTurn(isActive, isInitial, false);
    }
}

void PlayerProfile::ShowTimer(std::function<void()> callback, int startingOutTime, float dur) {
    (void)callback;
    (void)startingOutTime;
    (void)dur;
}

void PlayerProfile::HideTimer() {}

void PlayerProfile::OnGameOver() {
    if (mIsGameOver) return;
    engine::tw::Kill(&transform());
    if (engine::RectTransform* holder = mPlayerProfileHolderTrans.get()) {
        // Running tweens are stopped first, so they cannot pull the holder away from the full
        // scale and opacity it is brought back to here.
        engine::tw::Kill(holder);
        engine::tw::Scale(*holder, 1.0f, 0.3f);
    }
    if (engine::CanvasGroup* group = mPlayerProfileHolderCg.get()) {
        engine::tw::Kill(group);
        engine::tw::Fade(*group, 1.0f, 0.3f);
    }
    // Has to come before mIsGameOver is set, because ToggleIndication returns early once it is,
    // and the highlight would stay as it was.
    ToggleIndication(false, false, true);
    if (engine::Text* label = mPlayerNameText.get()) label->text.clear();
    if (engine::SceneObject* score = mScoreHolderGo.get()) score->SetActive(false);
    if (engine::SceneObject* name = mPlayerNameHolderGo.get()) name->SetActive(false);
    mIsGameOver = true;
}

}  // namespace Commons
