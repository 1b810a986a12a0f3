// The scene flow drawn off screen: the splash as its logo fades in, the curtain in the middle of
// a change, and the back panel over the lobby. The pictures are saved under screenshots/ for a
// look.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/application.h"
#include "engine/input_driver.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/screen.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/screenshot.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "shell/lobby/shell_scenes.h"
#include "shell/overlay/helper_scene_manager.h"
#include "shell/services/mini_game_descriptor.h"
#include "shell/services/scene_handler.h"
#include "shell/services/service_art.h"
#include "shell/ui/basic_panel.h"
#include "tests/shell/shell_state.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace engine;

// Sum of the three colour channels, from 0 for black to 3 for white; alpha is left out.
float Brightness(Color c) {
    return c.r + c.g + c.b;
}

class SceneFlowScreenshot : public shell_testing::ShellStateTest {
protected:
    SceneFlowScreenshot() {
        // Set before any scene is loaded, so that saved data goes to the temporary folder.
        Application::SetDataPath(dir.str());
        Screen::SetSize(720, 1280);
        std::filesystem::create_directories("screenshots");
        Commons::UseShellArtForServices();
        Commons::RegisterShellScenes(rt->scenes());
        // A bare game scene, so that pictures of the bar and the curtain depend on the shell
        // alone.
        rt->scenes().Register("StubGameScene", [](Scene& scene) {
            SceneObject* root = SceneObject::CreateIn("StubCanvas", scene);
            root->AddComponent<Canvas>();
            root->AddComponent<Image>()->color = Color::Bytes(40, 60, 110);
        });
    }
    testing_support::TempDir dir;
};

TEST_F(SceneFlowScreenshot, SplashCurtainAndBackPanel) {
    ASSERT_TRUE(sdl::InstallFonts());
    rt->scenes().LoadSceneNow(Commons::SplashSceneName);
    rt->Frame(0);
    // The splash is still up at this moment; by 2.3 s, after the wait further down, the lobby has
    // replaced it.
    Advance(0.8);
    ASSERT_TRUE(sdl::SaveScreenshot("screenshots/splash.png"));
    {
        const sdl::Capture shot = sdl::CaptureFrame();
        const Color felt = shot.At(20, 640);
        EXPECT_GT(felt.g, felt.r) << "the felt is green";
        // Rows count from the bottom: 1275 of 1280 is the top edge.
        const Color top = shot.At(360, 1275);
        EXPECT_GT(top.g, top.r) << "no notch strip where the safe area is the whole screen";
        // The margin of 0.3 is spread over three channels, so about 0.1 each.
        EXPECT_GT(Brightness(shot.At(360, 700)), Brightness(felt) + 0.3f) << "the logo shows";
    }

    Advance(1.5);
    ASSERT_EQ(Commons::SceneHandler::GetActiveSceneName(), Commons::LobbySceneName);
    Commons::SceneHandler::mInstance->LoadScene("StubGameScene");
    auto game = std::make_shared<Commons::MiniGameDescriptor>();
    game->mSceneName = "StubGameScene";
    game->mIsNavbarEmojiButtonEnabled = true;
    // Given right after the load request, while the change is still running, so the overlay knows
    // the game before its scene is in.
    Commons::HelperSceneManager::Instance->SetGame(game);
    // The old scene starts to unload 0.35 s into a change, so the curtain covers the screen here.
    Advance(0.37);
    ASSERT_TRUE(sdl::SaveScreenshot("screenshots/scene_change_curtain.png"));
    {
        const sdl::Capture shot = sdl::CaptureFrame();
        // Left edge, middle and right edge of the 720 wide screen.
        for (int x : {4, 360, 716}) {
            const Color c = shot.At(x, 100);
            EXPECT_GT(c.g, c.b) << "the felt covers the screen at x = " << x;
        }
    }

    Advance(1);
    ASSERT_TRUE(sdl::SaveScreenshot("screenshots/navbar_game.png"));
    // The change has to end before the key is pressed below, because the back key is ignored while
    // scenes change.
    Commons::SceneHandler::mInstance->LoadLobbyScene();
    Advance(1.5);
    InputDriver(*rt).TapKey(Key::Escape);
    Advance(0.5);
    ASSERT_TRUE(Commons::HelperSceneManager::Instance->mBackPanel->IsPanelOpen());
    ASSERT_TRUE(sdl::SaveScreenshot("screenshots/back_panel_lobby.png"));
}

}  // namespace
