// A test table with the overlays on show, drawn off screen: four seats, an emoji over seat 2,
// a popup over the dark overlay, a toast and coins in flight. The picture is saved for a look.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/screen.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/screenshot.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "shell/art/ui_art.h"
#include "shell/table/profile_widgets.h"
#include "shell/table/table_widgets.h"
#include "tests/shell/table/table_fixture.h"

using namespace engine;
using namespace Commons;

namespace {

class TableOverlaysScreenshot : public table_testing::TableTest {};

TEST_F(TableOverlaysScreenshot, ShowsEveryOverlayAtOnce) {
    ASSERT_TRUE(sdl::InstallFonts());
    Screen::SetSize(720, 1280);
    BuildPlayerProfilesManager();
    const UiArt& ui = UiArt::Get();

    SceneObject* felt = Make("Felt", nullptr);
    felt->transform().Stretch();
    felt->AddComponent<Image>()->sprite = ui.tableFelt;
    SceneObject* vignette = Make("Vignette", nullptr);
    vignette->transform().Stretch();
    vignette->AddComponent<Image>()->sprite = ui.tableVignette;

    const Vec2 seatPos[4] = {{0, -700}, {-370, 500}, {0, 740}, {370, 500}};
    std::vector<Handle<PlayerProfile>> seats;
    for (int i = 0; i < 4; ++i) {
        PlayerProfile* p =
            BuildSeatWidget(canvas, i, i == 0 ? ProfileType::Client : ProfileType::OtherPlayer);
        p->mIsSettingOwnProfile = false;
        p->transform().anchoredPosition = seatPos[i];
        seats.emplace_back(p);
    }
    PlayerProfilesManager::Instance->SetPlayerProfiles(seats, false, true);
    CardGameClientTurnIndicationManager* pointer =
        BuildClientTurnPointer(canvas, {0, seatPos[0].y + 225});

    SceneObject* tablePanels = Make("TablePanels", nullptr);
    tablePanels->transform().Stretch();
    Panels::PanelAnimations* registry = BuildPanelAnimations(tablePanels, {});
    Panels::BasicPanel* panel = BuildBasicPanel(canvas, "LeavePanel");
    // The registry's overlay darkens the table here; the popup's own backdrop stays clear.
    panel->mPopupBgCanvasGroup->GetComponent<Image>()->color.a = 0;

    SceneObject* emojiLayer = Make("EmojiAnchors", nullptr);
    emojiLayer->transform().Stretch();
    auto* emojis = emojiLayer->AddComponent<Utilities::GameEmojisData>();
    for (int i = 0; i < 4; ++i) {
        SceneObject* anchor = Make(Cat("EmojiAnchor ", i), emojiLayer);
        anchor->transform().anchoredPosition = seatPos[i] + Vec2{95, 110};
        emojis->mPlayerIEmojiHolderTrans.emplace_back(&anchor->transform());
    }
    CoinAnimationController* coins = BuildCoinController(canvas, seatPos[1] + Vec2{0, 30});
    CoinAnimationController* winner = BuildCoinController(canvas, seatPos[3] + Vec2{0, 30});
    ToastPanelManager* toast = BuildToast(canvas);

    SceneObject* overlayCanvas = SceneObject::Create("OverlayCanvas");
    overlayCanvas->AddComponent<Canvas>()->sortingOrder = 10;
    Utilities::EmojiManager* emojiManager = BuildEmojiManager(overlayCanvas);
    rt->Frame(0);  // starts: the anchors register, the seats settle

    seats[1]->ToggleIndication(true, true, false);
    for (int i : {0, 2, 3}) seats[static_cast<size_t>(i)]->ToggleIndication(false, true, false);
    pointer->ToggleIndication(true, true);
    registry->SetDarkBackgroundState(true);
    panel->ShowPanel("Lobby?", "Are you sure you want to\ngo back to the lobby?", nullptr, nullptr);
    emojiManager->ShowEmoji(Utilities::Emoji::LAUGH, 2, 100, false);
    toast->TogglePanel("Seat 2 wins the hand!", 3, nullptr);
    coins->InitGamesCoinMove(winner->initCoinTrans.get(), 500);
    Advance(1.8);  // the quickest coins are on their way, the emoji still up

    std::filesystem::create_directories("screenshots");
    const std::string path = "screenshots/table_overlays.png";
    ASSERT_TRUE(sdl::SaveScreenshot(path));
    EXPECT_TRUE(std::filesystem::exists(path));

    const sdl::Capture shot = sdl::CaptureFrame();
    // The popup's cream card sits in the middle, brighter than the darkened table around it.
    const Color middle = shot.At(360, 600);
    const Color corner = shot.At(20, 20);
    EXPECT_GT(middle.r + middle.g + middle.b, 2.4f);
    EXPECT_LT(corner.r + corner.g + corner.b, 0.9f);
    int flying = 0;
    for (const auto& c : coins->coinTransforms()) flying += c->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(flying, 10);
    EXPECT_TRUE(
        emojiManager->GetEmojiTransform(2, Utilities::Emoji::LAUGH)->gameObject().activeSelf());
}

}  // namespace
