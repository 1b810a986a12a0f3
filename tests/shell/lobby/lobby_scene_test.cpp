// The whole front door as the app runs it, with no window: splash, lobby, the profile panel,
// the settings panel and the back panel, driven by clicks and keys. The pictures are saved
// under screenshots/ for a look.
#include "shell/lobby/lobby_scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "card_kit/card.h"
#include "engine/input_driver.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/screenshot.h"
#include "engine/ui/canvas_group.h"
#include "shell/art/tile_art.h"
#include "shell/lobby/rating_manager.h"
#include "shell/lobby/shell_scenes.h"
#include "shell/overlay/helper_scene_manager.h"
#include "shell/overlay/settings_manager.h"
#include "shell/services/game_descriptors.h"
#include "shell/services/scene_handler.h"
#include "shell/services/service_art.h"
#include "shell/ui/basic_panel.h"
#include "tests/shell/shell_state.h"

namespace {

using namespace Commons;
using engine::SceneObject;

class FrontDoorTest : public shell_testing::ShellStateTest {
protected:
    FrontDoorTest() {
        // A fixed portrait size, set before any scene is laid out. The tap beside the settings
        // panel uses plain coordinates that depend on it.
        engine::Screen::SetSize(720, 1280);
        engine::sdl::InstallFonts();
        UseShellArtForServices();
        // Does nothing when the folder is already there, so repeated runs write over their earlier
        // pictures.
        std::filesystem::create_directories("screenshots");
        RegisterShellScenes(rt->scenes());
    }

    // From the splash to a lobby that has settled.
    LobbyUIManager* ToTheLobby() {
        rt->scenes().LoadSceneNow(SplashSceneName);
        const bool there = rt->RunUntil(
            [] {
                // The lobby object can exist while the change of scene is still running, so both
                // are waited for. The lambda captures nothing and can still call rt_lobby because
                // that is static.
                return rt_lobby() && SceneHandler::mInstance &&
                       !SceneHandler::mInstance->mIsChangingScenes;
            },
            10);
        EXPECT_TRUE(there);
        // Gives the lobby time to go through its first steps; the rating prompt, for one, comes up
        // during this wait.
        Advance(2);
        return rt_lobby();
    }
    // Looks the lobby up afresh on each call and gives null while there is none, so it can be
    // polled during the splash.
    static LobbyUIManager* rt_lobby() {
        SceneObject* o = SceneObject::FindByName("LobbyUIManager");
        return o ? o->GetComponent<LobbyUIManager>() : nullptr;
    }
    // Searches the root objects of the loaded scenes in order, because the lobby and the overlay
    // are separate scenes. The path starts below a root, so it leaves out the root's own name. The
    // first match wins and no match gives null.
    static SceneObject* Find(const char* path) {
        SceneObject* o = nullptr;
        for (int i = 0; i < engine::Runtime::Get().scenes().sceneCount() && !o; ++i) {
            for (SceneObject* root :
                 engine::Runtime::Get().scenes().GetSceneAt(i)->GetRootObjects()) {
                if ((o = root->Find(path))) break;
            }
        }
        return o;
    }
    void Shot(const std::string& name) {
        ASSERT_TRUE(engine::sdl::SaveScreenshot("screenshots/" + name + ".png")) << name;
    }

    // Member initialisers run after the base class constructor, so rt is ready to be bound here.
    engine::InputDriver input{*rt};
};

TEST_F(FrontDoorTest, SplashLobbyProfileSettingsAndBackWithoutAnErrorLine) {
    LobbyUIManager* lobby = ToTheLobby();
    ASSERT_NE(lobby, nullptr);
    // The overlay's scene is loaded beside the lobby and not in place of it; the back panel
    // further down is reached through it.
    EXPECT_NE(rt->scenes().GetSceneByName(HelperSceneName), nullptr);
    EXPECT_EQ(SceneHandler::mInstance->GetActiveSceneName(), LobbySceneName);
    // This test adds no game descriptors, so a lobby without tiles has to start and settle without
    // trouble.
    EXPECT_TRUE(lobby->mGameButtons.empty());
    EXPECT_TRUE(engine::Log::Contains("__ToggleTopUiButtons: isActive = False"));
    EXPECT_TRUE(engine::Log::Contains("__ShineRandomButton: "));
    Shot("lobby_empty");

    // The profile panel, both tabs, then closed.
    SceneObject* profileButton = Find("Header/ProfileButton");
    ASSERT_NE(profileButton, nullptr);
    input.Click(*profileButton);
    Advance(1);
    SceneObject* holder = Find("ProfilePanel/PanelHolder");
    // The pointer is kept and read again after the close button is clicked: closing switches the
    // holder off but does not destroy it.
    ASSERT_TRUE(holder && holder->activeSelf());
    Shot("profile_avatars");
    input.Click(*Find("ProfilePanel/PanelHolder/Card/Tabs/FramesTab"));
    Advance(1);
    Shot("profile_frames");
    input.Click(*Find("ProfilePanel/PanelHolder/Card/CloseButton"));
    Advance(1);
    EXPECT_FALSE(holder->activeSelf());

    // The settings panel from the lobby's button; a tap beside it closes it.
    input.Click(*Find("Header/SettingsButton"));
    Advance(1);
    ASSERT_TRUE(SettingsManager::mInstance);
    EXPECT_TRUE(SettingsManager::mInstance->mBasicPanel->IsPanelOpen());
    Shot("settings_panel");
    // On a 720 x 1280 screen this is 20 from the left edge and 80 from the nearer end, clear of
    // the panel.
    input.Click(engine::Vec2{20, 1200});
    Advance(1);
    EXPECT_FALSE(SettingsManager::mInstance->mBasicPanel->IsPanelOpen());

    // The back key asks to quit; no keeps the lobby.
    input.TapKey(engine::Key::Escape);
    Advance(1);
    Panels::BasicPanel* back = HelperSceneManager::Instance->mBackPanel.get();
    ASSERT_TRUE(back && back->IsPanelOpen());
    // The title shows that the key opened the panel with the question for the lobby, not merely
    // that some panel came up.
    EXPECT_EQ(back->mTitleText->text, "Quit Game?");
    input.Click(*back->gameObject().Find("Popup/NegativeButton"));
    Advance(1);
    EXPECT_FALSE(back->IsPanelOpen());
    EXPECT_FALSE(rt->quitRequested());
    EXPECT_EQ(SceneHandler::mInstance->GetActiveSceneName(), LobbySceneName);

    // Goes through the log at the end, so an error from an earlier step fails the test too, with
    // its text in the message.
    for (const engine::LogLine& line : engine::Log::Lines()) {
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
}

TEST_F(FrontDoorTest, ALobbyOfGamesWithItsShineAndTheRatingPromptAfterTheFirstGame) {
    const struct {
        const char* name;
        engine::Color accent;
        CardType suit;
    } games[] = {
        {"Hearts", {0.80f, 0.16f, 0.24f, 1}, CardType::Heart},
        {"Spades", {0.16f, 0.22f, 0.46f, 1}, CardType::Spade},
        {"Gin Rummy", {0.10f, 0.50f, 0.42f, 1}, CardType::Diamond},
        {"Solitaire", {0.52f, 0.28f, 0.70f, 1}, CardType::Club},
        {"Blackjack", {0.12f, 0.12f, 0.14f, 1}, CardType::None},
    };
    for (const auto& g : games) {
        // The row is captured by value, so the function carries its own copy however late it is
        // called.
        AddGameDescriptor([g] {
            MiniGameDescriptor d;
            d.mGameName = g.name;
            d.mSceneName = std::string(g.name) + "Scene";
            d.mIsCardGame = true;
            d.mGameLogoSprite = MakeGameLogo(g.name, g.accent, g.suit);
            return d;
        });
    }
    // A game with no logo and no card flag, so the grid also has a tile that must show its name in
    // letters.
    AddGameDescriptor([] {
        MiniGameDescriptor d;
        d.mGameName = "Tavlo";
        d.mSceneName = "TavloScene";
        return d;
    });
    // Set before the lobby is loaded, because the visit itself decides whether to ask for a
    // rating.
    engine::Prefs::SetInt(RatingManager::IsAnyGameOpenedKey, 1);

    LobbyUIManager* lobby = ToTheLobby();
    ASSERT_NE(lobby, nullptr);
    // Five games from the table and the one without a logo.
    ASSERT_EQ(lobby->mGameButtons.size(), 6u);
    // The prompt came up half a second into the visit.
    EXPECT_EQ(engine::Log::Count("__LogEvent: RatingPanelShown"), 1);
    Shot("rating_prompt");
    RatingManager* rating = Find("RatingPanel")->GetComponent<RatingManager>();
    // The stars are counted from 0, so Star 3 is the fourth, as the name of the next picture says.
    input.Click(*Find("RatingPanel/Popup/Star 3"));
    Advance(0.5);
    Shot("rating_prompt_four_stars");
    input.Click(*Find("RatingPanel/Popup/CloseButton"));
    Advance(1);
    // The panel is asked for its own state after the wait, so a click that missed the close button
    // would show here.
    EXPECT_FALSE(rating->mBasicPanel->IsPanelOpen());

    // Land a frame in the middle of a sweep.
    ASSERT_NE(lobby->shiningButton(), nullptr);
    Advance(0.4);
    Shot("lobby_tiles");
}

}  // namespace
