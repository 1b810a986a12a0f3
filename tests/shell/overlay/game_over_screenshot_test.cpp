// The result screens drawn off screen over a table: the two-player panel after a win, and the
// ranked scoreboard with four rows. The pictures are saved for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/screen.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/screenshot.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "shell/art/ui_art.h"
#include "shell/overlay/avatar_game_over_manager.h"
#include "shell/overlay/game_over_panels.h"
#include "shell/overlay/helper_scene_manager.h"
#include "shell/table/profile_widgets.h"
#include "tests/shell/table/table_fixture.h"

using namespace engine;
using namespace Commons;

namespace {

// Draws a felt and a vignette behind the panels, so that the pixel checks see the result over a
// real background. A test first fills the holder through Seat and then passes it to a panel.
class GameOverScreenshot : public table_testing::TableTest {
protected:
    GameOverScreenshot() {
        sdl::InstallFonts();
        // The pixel checks use fixed coordinates, so they hold only at this size.
        Screen::SetSize(720, 1280);
        BuildPlayerProfilesManager();
        const UiArt& ui = UiArt::Get();
        SceneObject* felt = Make("Felt", nullptr);
        felt->transform().Stretch();
        felt->AddComponent<Image>()->sprite = ui.tableFelt;
        SceneObject* vignette = Make("Vignette", nullptr);
        vignette->transform().Stretch();
        vignette->AddComponent<Image>()->sprite = ui.tableVignette;
        holder = Make("Result", nullptr)->AddComponent<GameOverPvpDataHolder>();
    }

    // Appends to the holder, so calls must go in seat order from 0; otherwise a seat's index would
    // no longer match its place in the list that ranks and scores refer to.
    void Seat(int i, Vec2 pos, ProfileType type) {
        PlayerProfile* p = BuildSeatWidget(canvas, i, type);
        p->mIsSettingOwnProfile = false;
        p->transform().anchoredPosition = pos;
        holder->mPlayerProfiles.emplace_back(p);
    }

    void Save(const std::string& name) {
        std::filesystem::create_directories("screenshots");
        const std::string path = "screenshots/" + name;
        // A failed assertion here leaves only this helper. The test goes on with its other checks
        // and is still reported as failed.
        ASSERT_TRUE(sdl::SaveScreenshot(path));
        EXPECT_TRUE(std::filesystem::exists(path));
    }

    // Runs from 0 for black to 3 for white, so a limit of 0.6 means an average of 0.2 per channel.
    static float Brightness(Color c) { return c.r + c.g + c.b; }

    GameOverPvpDataHolder* holder = nullptr;
};

TEST_F(GameOverScreenshot, TwoPlayerWinCrownsTheFeaturedAvatar) {
    Seat(0, {0, -700}, ProfileType::Client);
    Seat(1, {0, 700}, ProfileType::OtherPlayer);
    PlayerProfilesManager::Instance->SetPlayerProfiles(holder->mPlayerProfiles, false, true);
    // Read after the profiles have been handed out, so the words carry the name the seat has by
    // then.
    holder->mPlayerIWinnerDeclarationStr = {"You", holder->mPlayerProfiles[1]->GetPlayerName()};

    SceneObject* overlayGo = Make("HelperSceneManager", nullptr, false);
    auto* overlay = overlayGo->AddComponent<HelperSceneManager>();
    SceneObject* overlayCanvas = SceneObject::Create("OverlayCanvas");
    overlayCanvas->AddComponent<Canvas>()->sortingOrder = 10;
    GameOverManager* manager = BuildGameOverPanels(*overlayCanvas, *overlay);
    rt->Frame(0);

    manager->GameOver(*holder, MatchResult::WIN);
    Advance(1.95);  // landed, crowned, the buttons in and the confetti in the air
    Save("game_over_two_player.png");

    AvatarGameOverManager& panel = *manager->mAvatarGameOverManager;
    EXPECT_EQ(panel.mPvpGameOverResultText->text, "You Won!");
    EXPECT_TRUE(panel.mPvpGameOverCrownTrans->gameObject().activeSelf());
    const sdl::Capture shot = sdl::CaptureFrame();
    // The violet card in the middle is darker than the cream-white avatar disc above it, and the
    // table around is dimmed.
    const Color corner = shot.At(20, 20);
    EXPECT_LT(Brightness(corner), 0.6f);
    // Converts 400 canvas units to pixels by 1280 / 1920, which gives 266 in whole numbers. The
    // sampled row is 640 + 266 - 20 = 886, in the middle column.
    const Color crown = shot.At(360, 1280 / 2 + 400 * 1280 / 1920 - 20);
    // Gold has far more red than blue, while a white or grey pixel would have about the same of
    // both and fail.
    EXPECT_GT(crown.r, crown.b + 0.2f) << "a gold crown above the avatar";
}

TEST_F(GameOverScreenshot, ScoreboardWithFourRowsHighlightsTheHuman) {
    const Vec2 seatPos[4] = {{0, -700}, {-370, 300}, {0, 740}, {370, 300}};
    for (int i = 0; i < 4; ++i) {
        Seat(i, seatPos[i], i == 0 ? ProfileType::Client : ProfileType::OtherPlayer);
    }
    PlayerProfilesManager::Instance->SetPlayerProfiles(holder->mPlayerProfiles, false, true);
    holder->mPlayerIScore = {152, 97, 188, 64.5f};
    // Seats from the highest score down: 188, 152, 97, 64.5. The human is seat 0 and so lands in
    // the second row, index 1, which the checks below look at.
    holder->mRankIPlayerIndex = {2, 0, 1, 3};
    holder->mScoreboardLastColumnName = "Points";

    SceneObject* layer = Make("ScoreboardLayer", nullptr);
    layer->transform().Stretch();
    // Built without the manager, so the buttons are added by hand and the panel is opened
    // directly.
    HelperScene::ScoreboardManager* board = BuildScoreboard(*layer);
    AddResultButton(*board->mButtonsHolderCg, "Lobby", false);
    AddResultButton(*board->mButtonsHolderCg, "Next Round", true);
    rt->Frame(0);

    board->ShowPanel(*holder, MatchResult::WIN);
    Advance(2.2);
    Save("game_over_scoreboard.png");

    EXPECT_EQ(board->scoreboardPlayers()[1]->mHolderImage->sprite,
              board->mClientPlayerInfoHolderSprite);
    const sdl::Capture shot = sdl::CaptureFrame();
    // The human's row (second) is green; the first row is a faint band on navy.
    const auto& second = board->scoreboardPlayers()[1]->transform();
    Vec3 c[4];
    // The corners serve directly as pixel positions. The sample lies 12 pixels in from the first
    // corner and halfway up to the second, near the row's edge and away from its texts.
    second.GetWorldCorners(c);
    const Color human =
        shot.At(static_cast<int>(c[0].x + 12), static_cast<int>((c[0].y + c[1].y) / 2));
    // Green must lead both red and blue by a clear margin, which the navy behind the other rows
    // would not do.
    EXPECT_GT(human.g, human.r + 0.2f);
    EXPECT_GT(human.g, human.b + 0.2f);
}

}  // namespace
