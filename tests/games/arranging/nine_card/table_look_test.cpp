// The Nine-Card table while arranging, during a hand (with its lights) and at the win banner.
// The pictures are saved for a look; the checks make sure cards, lights and the banner show.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/screen.h"
#include "engine/sdl/screenshot.h"
#include "games/arranging/nine_card/nine_card_game.h"
#include "games/arranging/nine_card/nine_card_scene.h"
#include "tests/support/whole_match.h"

namespace {

using namespace NineCard;
using engine::Color;

float Brightness(Color c) {
    return c.r + c.g + c.b;
}

class NineCardLook : public testing_support::WholeMatchTest {
protected:
    NineCardLook() {
        engine::Screen::SetSize(1280, 720);
        registerGame = [](engine::SceneManager& scenes) { RegisterNineCard(scenes); };
        MatchCount() = 0;
    }
    static void Save(const std::string& name) {
        std::filesystem::create_directories("screenshots");
        EXPECT_TRUE(engine::sdl::SaveScreenshot("screenshots/" + name + ".png"));
    }
    static Color At(const engine::sdl::Capture& shot, const engine::RectTransform& t, float dx = 0,
                    float dy = 0) {
        const engine::Vec3 p = t.position();
        return shot.At(static_cast<int>(p.x + dx), static_cast<int>(p.y + dy));
    }
};

TEST_F(NineCardLook, ArrangingHandAndBanner) {
    ASSERT_TRUE(StartMatch(kSceneName, 5));
    NinecardGame* game = nullptr;
    ASSERT_TRUE(PlayUntil(
        [&] {
            game = NinecardGame::instance.get();
            return game && game->playerPool->Seat(0)->isDragable;
        },
        200000));
    for (int i = 0; i < 40; ++i) Step();
    Save("nine_card_arranging");
    Arranging::PlayerCards* human = game->playerPool->Seat(0);
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        EXPECT_GT(Brightness(At(shot, *human->ViewAt(8), -38, -45)), 2.4f);
        ASSERT_EQ(human->comboNames.size(), 3u);
    }
    // The first hand's winner: sparks fly out of the winning group.
    int handWinner = -1;
    game->onHandWon = [&](int, int winner) { handWinner = winner; };
    ASSERT_TRUE(PlayUntil([&] { return handWinner >= 0; }, 200000));
    for (int i = 0; i < 15; ++i) rt->Frame(1.0 / 60);
    Save("nine_card_hand_win");
    {
        const auto& effect = NinecardScore::instance->handWinParticles;
        ASSERT_EQ(effect.size(), 4u);
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(effect[static_cast<std::size_t>(s)]->isPlaying(), s == handWinner);
        // Drawn above the played cards: some pieces light the felt around the group.
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        const engine::RectTransform& area =
            effect[static_cast<std::size_t>(handWinner)]->transform();
        int gold = 0;
        for (int dx = -300; dx <= 300; dx += 4) {
            for (int dy = -200; dy <= 200; dy += 4) {
                const Color c = At(shot, area, static_cast<float>(dx), static_cast<float>(dy));
                gold += c.r > 0.9f && c.g > 0.7f && c.b < 0.6f;
            }
        }
        EXPECT_GT(gold, 20);
    }
    ASSERT_TRUE(PlayUntil([&] { return game->playedThisDeal.size() >= 6; }, 200000));
    for (int i = 0; i < 40; ++i) Step();
    Save("nine_card_hand");
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        // After the first hand, one row lights green and the others red.
        int green = 0, red = 0;
        for (const auto& b : NinecardScore::instance->playerScoreBulbs) {
            const Color c = At(shot, b->scorebulbs[0]->transform());
            if (c.g > 0.8f && c.r < 0.3f) ++green;
            if (c.r > 0.8f && c.g < 0.3f) ++red;
        }
        EXPECT_EQ(green, 1);
        EXPECT_EQ(red, 3);
    }
    UiManager* ui = UiManager::instance.get();
    ASSERT_TRUE(PlayUntil(
        [&] {
            return (ui->mWinnerCoinCountHolderCg->gameObject().activeSelf() &&
                    ui->mWinnerCoinCountHolderCg->alpha > 0.99f) ||
                   MatchCount() >= 6;
        },
        800000));
    ASSERT_LT(MatchCount(), 6) << "no match was won";
    Save("nine_card_banner");
    // Confetti and stars over the match's winner only.
    int playing = 0;
    for (const auto& p : ui->playerWinParticle) playing += p->isPlaying();
    EXPECT_EQ(playing, 1);
    EXPECT_NE(ui->mWinnerCoinCountText->text.find(" Coins!"), std::string::npos);
}

}  // namespace
