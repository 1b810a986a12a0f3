// The device services' own panels drawn off screen over a small test table: a house advert, the
// banner at the bottom in portrait and at the top in landscape, and the store's update panels.
// The pictures are saved under screenshots/ for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/application.h"
#include "engine/object.h"
#include "engine/screen.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/screenshot.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "shell/art/ui_art.h"
#include "shell/services/ad_manager.h"
#include "shell/services/auto_update_manager.h"
#include "shell/services/service_art.h"
#include "tests/shell/shell_state.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace engine;
using Commons::AdManager;

// Base and derived constructors depend on their order here: the base resets the shell state first,
// including the service art, and only then does this one install the shell's art. The base
// destructor resets it again, so each test installs its own. The portrait size is a starting point
// that two of the tests turn to landscape.
class ServicePanelsScreenshot : public shell_testing::ShellStateTest {
protected:
    ServicePanelsScreenshot() {
        Screen::SetSize(720, 1280);
        std::filesystem::create_directories("screenshots");
        Commons::UseShellArtForServices();
    }

    // A table scene with a title, as a game would show under the services' panels.
    void BuildTable() {
        SceneObject* root = SceneObject::Create("TestTable");
        root->AddComponent<Canvas>();
        SceneObject* felt = SceneObject::Create("Felt", root);
        felt->transform().Stretch();
        felt->AddComponent<Image>()->sprite = Commons::UiArt::Get().tableFelt;
        SceneObject* title = SceneObject::Create("Title", root);
        title->transform().Stretch();
        auto* text = title->AddComponent<Text>();
        text->text = "Test table";
        text->fontSize = 90;
        text->bold = true;
    }
    // Sum of the three colour channels with alpha left out. The limit of 0.6 used below means an
    // average of 0.2 per channel.
    static float Brightness(Color c) { return c.r + c.g + c.b; }
};

TEST_F(ServicePanelsScreenshot, AHouseAdvertCoversTheTable) {
    ASSERT_TRUE(sdl::InstallFonts());
    BuildTable();
    auto* ads = SceneObject::Create("AdManager")->AddComponent<AdManager>();
    // A frame of zero length lets the new components run before the first request, without using
    // up any of the time counted below.
    rt->Frame(0);
    Advance(3);
    ads->ShowRewardedAd([] {});
    Advance(2);  // three seconds left to the reward
    ASSERT_TRUE(sdl::SaveScreenshot("screenshots/house_advert.png"));

    const sdl::Capture shot = sdl::CaptureFrame();
    // x 8 is close to the left edge, at half the height of the 1280 pixel picture, so the sample
    // is taken beside the advert and not on it.
    EXPECT_LT(Brightness(shot.At(8, 640)), 0.6f) << "the backdrop darkens the table";
    EXPECT_EQ(ads->service()->showing()->secondsLeft(), 3);

    // Closed with three seconds still to run, so the reward is not earned here. The advert has to
    // be gone before the interstitial is asked for.
    ads->service()->showing()->Close();
    Advance(1);
    ads->ShowInterstitialAd();
    Advance(1);  // two seconds before it may close
    ASSERT_TRUE(sdl::SaveScreenshot("screenshots/house_advert_interstitial.png"));
    // One second has passed already, so this reaches the three seconds after which the
    // interstitial may be closed.
    Advance(2);
    ads->service()->showing()->Close();
    Advance(1);

    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    ads->ShowRewardedAd([] {});
    // The reward takes five seconds, as the first advert showed: two passed and three left. The
    // extra half second puts the picture clearly after it.
    Advance(5.5);  // earned
    ASSERT_TRUE(sdl::SaveScreenshot("screenshots/house_advert_landscape.png"));
}

TEST_F(ServicePanelsScreenshot, TheBannerIsAtTheBottomInPortraitAndAtTheTopInLandscape) {
    ASSERT_TRUE(sdl::InstallFonts());
    BuildTable();
    auto* ads = SceneObject::Create("AdManager")->AddComponent<AdManager>();
    rt->Frame(0);
    ads->ShowBannerAd(false);
    Advance(2);
    ASSERT_TRUE(sdl::SaveScreenshot("screenshots/banner_portrait.png"));
    sdl::Capture shot = sdl::CaptureFrame();
    // 90 canvas units of 1920 make 60 of 1280 pixels; x 62 lies between the badge and the text.
    EXPECT_LT(Brightness(shot.At(62, 30)), 0.6f);
    // Rows count from the bottom: y 30 is inside the 60 pixel banner and y 70 is 10 pixels above
    // it.
    EXPECT_GT(Brightness(shot.At(62, 70)), Brightness(shot.At(62, 30))) << "the table above";

    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    ads->ShowBannerAd(true);
    Advance(2);
    ASSERT_TRUE(sdl::SaveScreenshot("screenshots/banner_landscape.png"));
    // The earlier capture still holds the portrait picture, so a new one is needed. Its width of
    // 1280 proves that the screen turned.
    shot = sdl::CaptureFrame();
    EXPECT_EQ(shot.width, 1280);
    // The landscape picture is 720 high, so y 690 lies 30 pixels below the top edge, mirroring the
    // portrait sample.
    EXPECT_LT(Brightness(shot.At(62, 690)), 0.6f);
    EXPECT_GT(Brightness(shot.At(62, 30)), Brightness(shot.At(62, 690))) << "the table below";
}

TEST_F(ServicePanelsScreenshot, TheStoresUpdatePanels) {
    ASSERT_TRUE(sdl::InstallFonts());
    testing_support::TempDir dir;
    // The data path and the file are in place before the update manager is created, so it can find
    // them from its first frame.
    Application::SetDataPath(dir.str());
    dir.Write("services.json", R"({"update": {"availability": "available"}})");
    BuildTable();
    auto* update = SceneObject::Create("Update")->AddComponent<Commons::AutoUpdateManager>();
    rt->Frame(0);
    platform::AppUpdateService& store = *update->appUpdateManager();
    // A flexible update shows a notice, while the immediate kind in the next test puts up the
    // blocking panel.
    store.StartUpdate({platform::UpdateAvailability::UpdateAvailable},
                      platform::AppUpdateKind::Flexible);
    Advance(1);
    ASSERT_TRUE(store.isNoticeShown());
    ASSERT_TRUE(sdl::SaveScreenshot("screenshots/update_notice.png"));
}

TEST_F(ServicePanelsScreenshot, TheBlockingUpdatePanel) {
    ASSERT_TRUE(sdl::InstallFonts());
    BuildTable();
    auto* update = SceneObject::Create("Update")->AddComponent<Commons::AutoUpdateManager>();
    rt->Frame(0);
    platform::AppUpdateService& store = *update->appUpdateManager();
    // No services file is written for this test; the availability is handed straight to the store
    // in the call.
    store.StartUpdate({platform::UpdateAvailability::UpdateAvailable},
                      platform::AppUpdateKind::Immediate);
    Advance(1);
    ASSERT_TRUE(store.isBlockingPanelShown());
    ASSERT_TRUE(sdl::SaveScreenshot("screenshots/update_required.png"));
}

}  // namespace
