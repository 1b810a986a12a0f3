// Four seat widgets drawn off screen, one on turn, and the avatar and frame tables in a grid. The
// pictures are saved for a look.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/screen.h"
#include "engine/sdl/screenshot.h"
#include "engine/ui/graphic.h"
#include "shell/art/avatar_art.h"
#include "shell/art/ui_art.h"
#include "shell/table/profile_widgets.h"
#include "tests/shell/shell_fixture.h"

namespace {

using namespace engine;
using namespace Commons;

class SeatWidgetsScreenshot : public shell_testing::ShellTest {
protected:
    // Call this before building anything else on the canvas: siblings are drawn in order, so the
    // felt lies under what is added later.
    void Felt() {
        SceneObject* felt = SceneObject::Create("Felt", canvas);
        felt->transform().Stretch();
        felt->AddComponent<Image>()->sprite = UiArt::Get().tableFelt;
    }
    // The sum runs from 0 for black to 3 for white and leaves alpha out.
    static float Brightness(Color c) { return c.r + c.g + c.b; }
};

TEST_F(SeatWidgetsScreenshot, FourSeatsShowAvatarsInFramesWithNames) {
    Screen::SetSize(720, 1280);
    Felt();
    PlayerProfilesManager* store = BuildPlayerProfilesManager();
    store->SetClientName("Mira");
    store->SetClientAvatarIndex(9);
    store->SetClientFrameIndex(1);
    // Positions are canvas units from the centre, which the pixel checks below turn into screen
    // pixels.
    const Vec2 seatPos[4] = {{0, -560}, {-300, 0}, {0, 560}, {300, 0}};
    std::vector<Handle<PlayerProfile>> seats;
    for (int i = 0; i < 4; ++i) {
        PlayerProfile* p =
            BuildSeatWidget(canvas, i, i == 0 ? ProfileType::Client : ProfileType::OtherPlayer);
        p->mIsSettingOwnProfile = false;
        p->transform().anchoredPosition = seatPos[i];
        seats.emplace_back(p);
    }
    // One frame runs before the profiles are handed over, so the new widgets have started by then.
    rt->Frame(1.0 / 60);
    store->SetPlayerProfiles(seats, false, true);
    // Seat 2 is lit and the other three are put out, so the picture shows both looks.
    for (int i = 0; i < 4; ++i) seats[static_cast<std::size_t>(i)]->ToggleIndication(i == 2, true);
    Advance(0.5);

    // The folder has to exist before the picture is saved; an existing folder is no error here.
    std::filesystem::create_directories("screenshots");
    ASSERT_TRUE(sdl::SaveScreenshot("screenshots/seat_widgets.png"));
    const sdl::Capture shot = sdl::CaptureFrame();
    // Each avatar's face is painted over the felt, and each name plate is dark under it.
    const float scale = 720.0f / 1080;
    // Canvas units shrink by 720 / 1080 = 2/3, and y is added without a flip. Seat 1 at (-300, 0)
    // has its centre at pixel (160, 640), so its face is sampled at (160, 660) and its plate at
    // (220, 576), the fractions being cut off.
    for (const Vec2& p : seatPos) {
        const Vec2 centre{360 + p.x * scale, 640 + p.y * scale};
        const Color face =
            shot.At(static_cast<int>(centre.x), static_cast<int>(centre.y + 30 * scale));
        const Color plate = shot.At(static_cast<int>(centre.x + 90 * scale),
                                    static_cast<int>(centre.y - 95 * scale));
        EXPECT_GT(Brightness(face), 1.2f) << p.x << "," << p.y;
        EXPECT_LT(Brightness(plate), 0.8f) << p.x << "," << p.y;
    }
}

TEST_F(SeatWidgetsScreenshot, EveryAvatarAndFrame) {
    Screen::SetSize(720, 1280);
    Felt();
    const AvatarArt& art = AvatarArt::Get();
    // This is a copy, since the shared art is const; the bots follow the players in the grid.
    std::vector<SpritePtr> all = art.playerAvatars;
    all.insert(all.end(), art.botAvatars.begin(), art.botAvatars.end());
    int n = 0;
    for (const SpritePtr& s : all) {
        SceneObject* o = SceneObject::Create(s->name, canvas);
        // Five columns run from x -400 to 400 and the rows go down by 200. For n = 7 the column is
        // 2 and the row 1, which gives (0, 600).
        o->transform().anchoredPosition = {-400.0f + 200 * static_cast<float>(n % 5),
                                           800.0f - 200 * static_cast<float>(n / 5)};
        o->transform().sizeDelta = {170, 170};
        o->AddComponent<Image>()->sprite = art.disc;
        // The disc is on the parent, and Face and then Frame are its children, so they are drawn
        // over it in that order. The frame is 16 units larger than the face, which leaves a rim of
        // 8 on each side.
        SceneObject* face = SceneObject::Create("Face", o);
        face->transform().sizeDelta = {170, 170};
        face->AddComponent<Image>()->sprite = s;
        SceneObject* frame = SceneObject::Create("Frame", o);
        frame->transform().sizeDelta = {186, 186};
        frame->AddComponent<Image>()->sprite =
            art.frames[static_cast<std::size_t>(n) % art.frames.size()];
        ++n;
    }
    Advance(0.1);
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(sdl::SaveScreenshot("screenshots/avatars.png"));
}

}  // namespace
