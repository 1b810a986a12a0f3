/*
 * Builds seat widgets on the fixture's canvas and checks what they show, both with a store of
 * names, avatars and frames and without one. A seat fills itself during the first frame after it
 * is built, so tests set the store and the seat's flags before calling Frame. Tests that pass in
 * their own data first switch the self-filling off. A change of the turn highlight needs time to
 * finish, so Advance comes between the call and the check.
 */
#include "shell/overlay/player_profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/log.h"
#include "engine/ui/canvas_group.h"
#include "shell/services/player_profiles_manager.h"
#include "shell/table/profile_widgets.h"
#include "shell/table/turn_indication.h"
#include "tests/shell/shell_fixture.h"

namespace {

using Commons::PlayerProfile;
using Commons::PlayerProfilesManager;
using Commons::ProfileType;
using engine::SpritePtr;

using shell_testing::InList;

class PlayerProfileTest : public shell_testing::ShellTest {
protected:
    PlayerProfile* Seat(int index, ProfileType type) {
        return Commons::BuildSeatWidget(canvas, index, type);
    }
    // Tells whether the highlight shows by whether its holder object is active. The cast result is
    // used unchecked, so the seat must carry a card-game turn manager.
    static bool HighlightOn(PlayerProfile* p) {
        auto turn = engine::HandleCast<Commons::CardGameTurnIndicationManager>(
            p->mCardGameTurnIndicationManager);
        return turn->mTurnIndicationHolderCg->gameObject().activeSelf();
    }
};

TEST_F(PlayerProfileTest, SelfFillingWidgetsShowWhatTheirTypeAsks) {
    PlayerProfilesManager* store = Commons::BuildPlayerProfilesManager();
    store->SetClientName("Mira");
    store->SetClientAvatarIndex(4);
    store->SetClientFrameIndex(3);
    PlayerProfile* client = Seat(0, ProfileType::Client);
    PlayerProfile* bot = Seat(1, ProfileType::Bot);
    PlayerProfile* numbered = Seat(2, ProfileType::OtherPlayer);
    PlayerProfile* named = Seat(3, ProfileType::OtherPlayer);
    // Sends this seat to the list of random names. Without the flag it would be numbered by its
    // index plus one, as the seat at index 2 reads "Player 3".
    named->mShouldSetRealNames = true;
    rt->Frame(1.0 / 60);

    EXPECT_EQ(client->GetPlayerName(), "Mira");
    EXPECT_EQ(client->GetPlayerAvatarSprite(), store->mAllPlayerAvatarSprites[4]);
    EXPECT_EQ(client->GetPlayerFrameSprite(), store->mAllCircularFrameSprites[3]);
    EXPECT_EQ(client->mPlayerAvatarBackgroundFillImage->color, store->mClientBackgroundFillColor);

    EXPECT_EQ(bot->GetPlayerName(), "Bot");
    // Checked by membership, since the store holds a list of bot avatars and the test does not fix
    // which one a seat gets.
    EXPECT_TRUE(InList(store->mBotAvatarSprites, bot->GetPlayerAvatarSprite()));
    EXPECT_EQ(bot->GetPlayerFrameSprite(), store->mAllCircularFrameSprites[0]);
    EXPECT_EQ(bot->mPlayerAvatarBackgroundFillImage->color, store->mBotBackgroundFillColor);

    EXPECT_EQ(numbered->GetPlayerName(), "Player 3");
    EXPECT_TRUE(InList(store->mMaleAvatarSprites, numbered->GetPlayerAvatarSprite()));
    const auto& names = store->mRandomMaleNames;
    EXPECT_NE(std::find(names.begin(), names.end(), named->GetPlayerName()), names.end());
}

// With no store there is nothing to fill from: the frame logs the missing manager and leaves the
// text that was set by hand.
TEST_F(PlayerProfileTest, WithoutTheStoreAWidgetKeepsWhatItShows) {
    PlayerProfile* seat = Seat(1, ProfileType::OtherPlayer);
    seat->mPlayerNameText->text = "Scene name";
    rt->Frame(1.0 / 60);
    EXPECT_EQ(seat->GetPlayerName(), "Scene name");
    EXPECT_TRUE(engine::Log::Contains("__SetProfile: No player profiles manager!"));
}

TEST_F(PlayerProfileTest, ReplicateCopiesTheSeatButNotItsTurnText) {
    PlayerProfilesManager* store = Commons::BuildPlayerProfilesManager();
    PlayerProfile* source = Seat(1, ProfileType::OtherPlayer);
    source->mIsSettingOwnProfile = false;
    source->SetProfile({store->mFemaleAvatarSprites[2], store->mAllCircularFrameSprites[5], "Zara"},
                       true);

    // A board-table seat, whose turn banner carries the name.
    PlayerProfile* board = Seat(2, ProfileType::OtherPlayer);
    board->mIsSettingOwnProfile = false;
    // Routes the turn text to the board-game manager, which has to be assigned before
    // SetPlayerName writes the banner below.
    board->mIsCardGame = false;
    auto* banner = engine::SceneObject::Create("Banner", &board->gameObject());
    auto* boardTurn = board->gameObject().AddComponent<Commons::BoardGameTurnIndicationManager>();
    boardTurn->mPlayerTurnText = banner->AddComponent<engine::Text>();
    board->mBoardGameTurnIndicationManager = boardTurn;
    // True here also writes the turn banner, turning "Omar" into "Omar's Turn".
    board->SetPlayerName("Omar", true);
    EXPECT_EQ(boardTurn->mPlayerTurnText->text, "Omar's Turn");

    board->ReplicateProfile(*source);
    const Commons::ProfileUIData shown = board->GetProfileUIData();
    EXPECT_EQ(shown.AvatarSprite, store->mFemaleAvatarSprites[2]);
    EXPECT_EQ(shown.FrameSprite, store->mAllCircularFrameSprites[5]);
    EXPECT_EQ(shown.Name, "Zara");
    EXPECT_EQ(boardTurn->mPlayerTurnText->text, "Omar's Turn");

    // Data without a frame keeps the frame shown.
    board->SetProfile({store->mMaleAvatarSprites[0], nullptr, "Leo"}, false);
    EXPECT_EQ(board->GetPlayerFrameSprite(), store->mAllCircularFrameSprites[5]);
}

TEST_F(PlayerProfileTest, GameOverEndsTheTurnHighlightForGood) {
    Commons::BuildPlayerProfilesManager();
    PlayerProfile* seat = Seat(1, ProfileType::OtherPlayer);
    rt->Frame(1.0 / 60);
    seat->ToggleIndication(true);
    Advance(0.5);
    ASSERT_TRUE(HighlightOn(seat));
    // Moved off 1 so that the alpha of 1 checked below must have been restored by OnGameOver.
    seat->mPlayerProfileHolderCg->alpha = 0.4f;

    seat->OnGameOver();
    Advance(0.5);
    EXPECT_TRUE(seat->mIsGameOver);
    EXPECT_FALSE(HighlightOn(seat));
    EXPECT_EQ(seat->GetPlayerName(), "");
    EXPECT_FALSE(seat->mPlayerNameHolderGo->activeSelf());
    EXPECT_FALSE(seat->mScoreHolderGo->activeSelf());
    EXPECT_FLOAT_EQ(seat->mPlayerProfileHolderCg->alpha, 1);

    // After the game is over this request has no effect, even with time to run.
    seat->ToggleIndication(true);
    Advance(0.5);
    EXPECT_FALSE(HighlightOn(seat));
    // A second full run would blank the name as the first did, so text that survives shows that
    // the repeated call left the seat alone.
    seat->mPlayerNameText->text = "Later";
    seat->OnGameOver();  // once only
    EXPECT_EQ(seat->GetPlayerName(), "Later");
}

TEST_F(PlayerProfileTest, TheTimerOperationsDoNothing) {
    PlayerProfile* seat = Seat(1, ProfileType::OtherPlayer);
    bool called = false;
    // The flag is captured by reference, so the callback must not run after this test. Neither the
    // wait nor HideTimer runs it.
    seat->ShowTimer([&] { called = true; }, 10, 0.5f);
    Advance(2);
    seat->HideTimer();
    EXPECT_FALSE(called);
}

}  // namespace
