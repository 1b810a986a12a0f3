// The profile panel as the lobby places it, with the app's pictures: opening, picking an
// avatar, editing the name, the tabs, and a stored choice no tile offers.
#include "shell/lobby/profile_panel_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/input_driver.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/screen.h"
#include "platform/ad_service.h"
#include "shell/lobby/lobby_scene.h"
#include "shell/services/ad_manager.h"
#include "shell/services/analytics_manager.h"
#include "shell/table/profile_widgets.h"
#include "tests/shell/shell_fixture.h"

namespace {

using namespace Commons;
using engine::SceneObject;

// The services are made once per test, but the lobby waits for Build(), so a test can store a name
// or an avatar first and see the panel start from it. Nothing here calls the panel's own open or
// close methods: Open() and Close() click the buttons as a player would, so the wiring between
// button and panel is tested too.
class ProfilePanelTest : public shell_testing::ShellTest {
protected:
    ProfilePanelTest() {
        SceneObject::Create("Analytics")->AddComponent<AnalyticsManager>();
        ads = SceneObject::Create("Ads")->AddComponent<AdManager>();
        profiles = BuildPlayerProfilesManager();
        // The new components get a frame before the banner is asked for.
        rt->Frame(1.0 / 60);
        ads->ShowBannerAd(false);
        Advance(2);
    }
    // Needs Build() first, since parts and panel are empty until then. The half second lets the
    // opening run to its end before a test looks at the panel.
    void Open() {
        input.Click(*parts.profileButton);
        Advance(0.5);
    }
    void Close() {
        input.Click(*Card()->Find("CloseButton"));
        Advance(0.5);
    }
    void Build() {
        parts = BuildLobby(canvas, {});
        rt->Frame(1.0 / 60);
        panel = parts.profilePanel;
    }
    SceneObject* Card() const { return panel->mProfilePanelCg->gameObject().Find("Card"); }
    // Section 0 holds the avatars and section 1 the frames, the same order as the tabs: a click on
    // tab 1 opens Frames().
    ProfileSection& Avatars() const { return *panel->mProfileSections[0]; }
    ProfileSection& Frames() const { return *panel->mProfileSections[1]; }
    // The caption is how the tests tell the chosen tile, "SELECTED", from the others, "SELECT".
    static std::string ButtonText(const ProfileSection& s, int i) {
        return s.StoreElementButtons[static_cast<std::size_t>(i)]->mButtonText->text;
    }
    // One showing view is enough for true, so false means that no view shows at all.
    bool BannerShowing() const {
        for (const auto& v : ads->bannerViews()) {
            if (v->isShowing()) return true;
        }
        return false;
    }
    // The count is a running total for the test, so the same number after a further step means
    // that step logged nothing.
    static int Events(const std::string& name) { return engine::Log::Count("__LogEvent: " + name); }
    engine::Image* HeaderAvatar() const { return parts.lobby->mAvatarImages[0].get(); }

    AdManager* ads = nullptr;
    PlayerProfilesManager* profiles = nullptr;
    LobbyParts parts;
    ProfilePanelManager* panel = nullptr;
    engine::InputDriver input{*rt};
};

TEST_F(ProfilePanelTest, OpeningShowsTheStoredChoiceAndATapPicksAnotherAvatarAtOnce) {
    profiles->SetClientAvatarIndex(2);
    Build();
    ASSERT_TRUE(BannerShowing());
    Open();
    EXPECT_EQ(Events("ProfileButtonClick"), 1);
    EXPECT_FALSE(BannerShowing());
    // Stops the test if the tiles do not match the pictures, before more tiles are read by index.
    ASSERT_EQ(Avatars().StoreElementButtons.size(), profiles->mAllPlayerAvatarSprites.size());
    EXPECT_EQ(ButtonText(Avatars(), 2), "SELECTED");
    EXPECT_EQ(ButtonText(Avatars(), 0), "SELECT");
    EXPECT_EQ(Events("AvatarChange"), 0);

    // The tap alone must move the mark from tile 2 to tile 4, store the index and change the
    // header; the panel is still open during these checks.
    input.Click(Avatars().StoreElementButtons[4]->gameObject());
    Advance(0.5);
    EXPECT_EQ(Events("AvatarChange"), 1);
    EXPECT_EQ(ButtonText(Avatars(), 4), "SELECTED");
    EXPECT_EQ(ButtonText(Avatars(), 2), "SELECT");
    EXPECT_EQ(profiles->ClientAvatarIndex(), 4);
    // Reads the raw preference instead of going through ClientAvatarIndex(), to see the text as it
    // is kept.
    const std::string stored = engine::Prefs::GetString(PlayerProfilesManager::PlayerAvatarKey);
    EXPECT_FALSE(stored.empty());
    EXPECT_NE(stored, "4") << "kept enciphered";
    EXPECT_EQ(HeaderAvatar()->sprite, profiles->mAllPlayerAvatarSprites[4]);
    EXPECT_FLOAT_EQ(Avatars().StoreElementButtons[4]->mElementAnimTrans->localScale.x, 1)
        << "the pressed tile springs back";

    Close();
    EXPECT_TRUE(BannerShowing());
    EXPECT_FALSE(panel->mProfilePanelCg->gameObject().activeSelf());
    Open();
    EXPECT_EQ(Events("AvatarChange"), 1) << "reopening marks the choice without an event";
    EXPECT_EQ(Events("FrameChange"), 0);
    EXPECT_EQ(ButtonText(Avatars(), 4), "SELECTED");
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(ProfilePanelTest, ANewNameIsStoredOnClosingAndAnUnchangedOrBlankOneIsNot) {
    profiles->SetClientName("Ann");
    Build();
    engine::InputField& field = *panel->mNameInputField;
    engine::Text& header = *parts.lobby->mNameTexts[0];
    Open();
    EXPECT_EQ(field.text(), "Ann");

    // Typed: the field keeps 16 characters.
    field.SetText("");
    // TypeText names no field, so the click has to choose the one that gets the keys.
    input.Click(field.gameObject());
    input.TypeText("Maximilian Alexander");
    // The typed name has 20 characters; "Maximilian" (10), the space (1) and "Alexa" (5) make the
    // 16 that stay.
    EXPECT_EQ(field.text(), "Maximilian Alexa");
    // Pasted text with breaks and control characters of any kind.
    field.SetText("Bo\u2028b\u0085\tby");
    // The line separator, the next-line character and the tab are dropped, not turned into spaces:
    // "Bo" + "b" + "by".
    EXPECT_EQ(field.text(), "Bobby");
    EXPECT_EQ(header.text, "Bobby") << "shown at once";
    EXPECT_EQ(profiles->ClientName(), "Ann") << "stored on closing";
    Close();
    EXPECT_EQ(profiles->ClientName(), "Bobby");
    EXPECT_EQ(Events("NameChange"), 1);

    const std::string stored = engine::Prefs::GetString(PlayerProfilesManager::PlayerNameKey);
    // The same name, an empty one and one of spaces only. The order matters: the spaces come last
    // and are what the header still shows after the loop.
    for (const char* name : {"Bobby", "", "   "}) {
        SCOPED_TRACE(name);
        Open();
        field.SetText(name);
        Close();
        EXPECT_EQ(engine::Prefs::GetString(PlayerProfilesManager::PlayerNameKey), stored);
        EXPECT_EQ(Events("NameChange"), 1);
    }
    EXPECT_EQ(header.text, "   ") << "until the panel opens again";
    Open();
    EXPECT_EQ(header.text, "Bobby");
}

// The name shows in the header as it is typed, so every way out of the panel stores it.
TEST_F(ProfilePanelTest, ATypedNameIsStoredHoweverThePanelGoes) {
    // Neither way out presses the close button, so the name cannot reach the store through
    // Close().
    const struct {
        const char* path;
        std::function<void()> leave;
    } cases[] = {
        {"the lobby goes with the panel open",
         [this] {
             SceneObject::Destroy(canvas);
             // The frame gives the teardown its turn; the name must be stored by the time it ends.
             rt->Frame(1.0 / 60);
         }},
        {"the app quits (back key, window closed)", [this] { rt->NotifyQuit(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Puts the old name back for each case. Otherwise the second would start with "Bobby"
        // already stored and would pass without storing anything.
        profiles->SetClientName("Ann");
        Build();
        Open();
        panel->mNameInputField->SetText("Bobby");
        ASSERT_EQ(profiles->ClientName(), "Ann");
        c.leave();
        EXPECT_EQ(profiles->ClientName(), "Bobby");
        // The first case destroys the canvas, and the next Build() needs one. After the quit case
        // the canvas is still there and is kept.
        if (!SceneObject::FindByName("Canvas")) {
            canvas = SceneObject::Create("Canvas");
            canvas->AddComponent<engine::Canvas>();
        }
    }
}

TEST_F(ProfilePanelTest, TabsSwitchSectionsAndTheOpenTabStaysAcrossClosing) {
    Build();
    Open();
    TabSystem& tabs = *panel->mProfileTabSystem;
    input.Click(tabs.mTabITrans[1]->gameObject());
    // The tab strip has settled after 0.2 seconds, with the open tab at -3 and scale 0.9 and the
    // other at -10 and 0.8. The sections are checked only after 0.5 seconds in all.
    Advance(0.2);
    EXPECT_FLOAT_EQ(tabs.mTabITrans[1]->anchoredPosition.y, -3);
    EXPECT_FLOAT_EQ(tabs.mTabITrans[1]->localScale.x, 0.9f);
    EXPECT_FLOAT_EQ(tabs.mTabITrans[0]->anchoredPosition.y, -10);
    EXPECT_FLOAT_EQ(tabs.mTabITrans[0]->localScale.x, 0.8f);
    Advance(0.3);
    EXPECT_EQ(panel->currentSectionIndex(), 1);
    EXPECT_FALSE(Avatars().mStoreSectionHolderCg->gameObject().activeSelf());
    EXPECT_TRUE(Frames().mStoreSectionHolderCg->gameObject().activeSelf());
    ASSERT_EQ(Frames().StoreElementButtons.size(), profiles->mAllCircularFrameSprites.size());
    EXPECT_EQ(ButtonText(Frames(), 0), "SELECTED");
    EXPECT_EQ(Frames().StoreElementButtons[1]->mElementNameText->text, "Gold");

    input.Click(Frames().StoreElementButtons[3]->gameObject());
    Advance(0.5);
    EXPECT_EQ(Events("FrameChange"), 1);
    EXPECT_EQ(profiles->ClientFrameIndex(), 3);
    EXPECT_EQ(parts.lobby->mFrameImages[0]->sprite, profiles->mAllCircularFrameSprites[3]);

    Close();
    Open();
    EXPECT_EQ(panel->currentSectionIndex(), 1);
    EXPECT_TRUE(Frames().mStoreSectionHolderCg->gameObject().activeSelf());
}

TEST_F(ProfilePanelTest, AStoredAvatarNoTileOffersMarksTheFirstTileAndStoresItQuietly) {
    profiles->SetClientAvatarIndex(1);
    Build();
    // Swapped in after Build() but before the first Open(), and the tiles still follow the new
    // list. None of its entries is the stored avatar 1.
    Avatars().mElementDataList = {{"", 5}, {"", 6}, {"", 7}};
    Open();
    EXPECT_EQ(ButtonText(Avatars(), 0), "SELECTED");
    // A tile's position is not its avatar index: tile 0 carries index 5, and 5 is what gets stored
    // and shown in the header.
    EXPECT_EQ(profiles->ClientAvatarIndex(), 5);
    EXPECT_EQ(HeaderAvatar()->sprite, profiles->mAllPlayerAvatarSprites[5]);
    EXPECT_EQ(Events("AvatarChange"), 0);
}

}  // namespace
