// The Hazari table at the moments a player looks at most: arranging, a hand being played and the
// scoreboard. The pictures are saved for a look; the checks make sure cards, labels and the
// panel are drawn where they belong.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/screen.h"
#include "engine/sdl/screenshot.h"
#include "games/arranging/hazari/hazari_game.h"
#include "games/arranging/hazari/hazari_scene.h"
#include "games/arranging/hazari/hazari_scoreboard.h"
#include "tests/support/whole_match.h"

namespace {

using namespace Hazari;
using engine::Color;

float Brightness(Color c) {
    return c.r + c.g + c.b;
}

class HazariLook : public testing_support::WholeMatchTest {
protected:
    HazariLook() {
        engine::Screen::SetSize(1280, 720);
        registerGame = [](engine::SceneManager& scenes) { RegisterHazari(scenes); };
        MatchCount() = 0;
    }
    static void Save(const std::string& name) {
        std::filesystem::create_directories("screenshots");
        EXPECT_TRUE(engine::sdl::SaveScreenshot("screenshots/" + name + ".png"));
    }
    // Brightness at a little below the top-left of a card's centre, where a face is white.
    static float CardFace(const engine::sdl::Capture& shot, const engine::RectTransform& card) {
        const engine::Vec3 p = card.position();
        return Brightness(shot.At(static_cast<int>(p.x) - 38, static_cast<int>(p.y) - 45));
    }
};

TEST_F(HazariLook, ArrangingPlayAndScoreboard) {
    bool arranging = false;
    PlaySeat0([&] {
        HazariGame* g = HazariGame::instance.get();
        auto* board = HazariScore::instance->scoreboardUiManager.get();
        if (board->isShown()) return;
        if (!arranging) {
            arranging = true;
            return;
        }
        g->PlayForHuman();
    });
    ASSERT_TRUE(StartMatch(kSceneName, 1));
    ASSERT_TRUE(PlayUntil([&] { return arranging; }, 200000));
    for (int i = 0; i < 40; ++i) Step();
    Save("hazari_arranging");
    Arranging::PlayerCards* human = HazariGame::instance->playerPool->Seat(0);
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        // The last card of the row lies on top and shows its face.
        EXPECT_GT(CardFace(shot, *human->ViewAt(12)), 2.4f);
        for (const auto& label : human->comboNames) EXPECT_FALSE(label->text.empty());
        EXPECT_TRUE(human->combo->activeInHierarchy());
        EXPECT_TRUE(Arranging::UserInputs::instance->playButtonHolder->activeInHierarchy());
    }
    // Seat 0 arranges and plays on its next turn.
    int handWinner = -1, hand = -1;
    HazariGame::instance->onHandWon = [&](int h, int winner, int) {
        hand = h;
        handWinner = winner;
    };
    Commons::AutoplaySeat::Instance->OnHumanTurn();
    // A won hand throws sparks out of the winning group and at the winner's score.
    ASSERT_TRUE(PlayUntil([&] { return hand == 0; }, 200000));
    for (int i = 0; i < 15; ++i) rt->Frame(1.0 / 60);
    Save("hazari_hand_win");
    for (int s = 0; s < 4; ++s) {
        const auto at = static_cast<std::size_t>(s);
        EXPECT_EQ(HazariGame::instance->threeCardsHandWinParticles[at]->isPlaying(),
                  s == handWinner);
        EXPECT_EQ(HazariScore::instance->handwinParticles[at]->isPlaying(), s == handWinner);
        EXPECT_FALSE(HazariGame::instance->fourCardsHandWinParticles[at]->isPlaying());
    }
    ASSERT_TRUE(PlayUntil([] { return HazariGame::instance->playedThisDeal.size() >= 7; }, 200000));
    for (int i = 0; i < 40; ++i) Step();
    Save("hazari_hand");
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        const auto& last = HazariGame::instance->playedThisDeal.back();
        Arranging::PlayerCards* seat = HazariGame::instance->playerPool->Seat(last.seat);
        engine::RectTransform* card = seat->ViewOf(last.cards.back());
        ASSERT_NE(card, nullptr);
        EXPECT_GT(CardFace(shot, *card), 2.4f);
        EXPECT_FALSE(human->combo->activeInHierarchy());
        EXPECT_FALSE(Arranging::UserInputs::instance->playButtonHolder->activeInHierarchy());
    }
    auto* board = HazariScore::instance->scoreboardUiManager.get();
    ASSERT_TRUE(PlayUntil([&] { return board->isShown(); }, 400000));
    for (int i = 0; i < 80; ++i) Step();
    Save("hazari_scoreboard");
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        const engine::Vec3 p = board->mPanelHolderTrans->position();
        // The panel sits in the middle, dark blue over the dimmed felt; its rows carry scores.
        const Color c = shot.At(static_cast<int>(p.x) - 265, static_cast<int>(p.y) - 170);
        EXPECT_GT(c.b, c.g);
        EXPECT_TRUE(board->mNextRoundButton->gameObject().activeInHierarchy());
        int total = 0;
        for (const auto& t : board->mPlayerIScoreText) total += std::stoi(t->text);
        EXPECT_EQ(total, 360);
    }
}

}  // namespace
