// The table at the moments a player sees most: the dealt hand, the game under way with its
// groups labelled, and the scoreboard. The pictures are saved for a look; the checks make sure
// cards and labels are drawn where they belong.
#include <filesystem>

#include "engine/sdl/screenshot.h"
#include "games/rummy/indian_rummy/card_combos_manager.h"
#include "tests/games/rummy/indian_rummy/flow_fixture.h"

namespace indian_rummy_testing {
namespace {

using engine::Color;

float Brightness(Color c) {
    return c.r + c.g + c.b;
}

class TableScreenshot : public RummyFlowTest {
protected:
    std::string Save(const std::string& name) {
        std::filesystem::create_directories("screenshots");
        const std::string path = "screenshots/" + name + ".png";
        EXPECT_TRUE(engine::sdl::SaveScreenshot(path));
        return path;
    }
    // Seat 0 waits while the table settles: no advert covers it and the cards stand still.
    void Settle(int frames = 60) {
        humanPlays = false;
        for (int i = 0; i < frames; ++i) {
            CloseHouseAdverts();
            rt->FrameMicros(engine::ToMicros(1.0 / 30));
        }
    }
    void Resume() {
        humanPlays = true;
        Human()->PlayForHuman();
    }
    // A card's face shows: somewhere inside it is the light face, which the orange back never
    // is.
    static void ExpectFaceUpAt(const engine::sdl::Capture& shot,
                               const engine::RectTransform& card) {
        const engine::Vec3 p = card.position();
        const float w = card.sizeDelta.x * card.localScale.x * 0.3f;
        const float h = card.sizeDelta.y * card.localScale.y * 0.3f;
        float best = 0;
        for (int i = -2; i <= 2; ++i) {
            for (int j = -2; j <= 2; ++j) {
                const Color c = shot.At(static_cast<int>(p.x + w * static_cast<float>(i) / 2),
                                        static_cast<int>(p.y + h * static_cast<float>(j) / 2));
                best = std::max(best, Brightness(c));
            }
        }
        EXPECT_GT(best, 2.6f) << card.gameObject().name << " at " << p.x << "," << p.y << " of "
                              << shot.width << "x" << shot.height;
    }
    bool humanPlays = true;
};

TEST_F(TableScreenshot, DealtMidGameAndScoreboard) {
    GameManager::SetForcedPlayerCount(3);
    PlaySeat0([this] {
        if (humanPlays && Human()) Human()->PlayForHuman();
    });
    ASSERT_TRUE(StartMatch(kSceneName, 26));
    // The board stays up for the picture.
    Game()->mScoreboardManager->playAgainDelay = 600;
    ASSERT_TRUE(PlayUntil([] { return Human() && Human()->mIsTakingCard; }, 100000));
    Settle();
    Save("ir_dealt");
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        ASSERT_EQ(Human()->handCount(), 13);
        // The last card of the row lies on top of its neighbours: its middle is its face.
        ExpectFaceUpAt(shot, *Human()->playerCardTransToCardList.back().View());
        ExpectFaceUpAt(shot, *Board()->_discardedDeckCardTransforms.back());
    }
    Resume();

    ASSERT_TRUE(PlayUntil(
        [this] {
            return Human() && ((turns >= 4 && Human()->mIsTakingCard) ||
                               Game()->_gameStatus != GameStatus::PLAYING);
        },
        200000));
    ASSERT_EQ(Game()->_gameStatus, GameStatus::PLAYING) << "the game ended before its middle";
    Settle();
    Save("ir_mid_game");
    {
        // Every group with three or more cards carries its label, over the group.
        const CardCombosManager& combos = *InputHandler::instance->mCardCombosManager;
        const CardGroups& groups = Human()->groupICardTransToCard;
        int labelled = 0;
        for (std::size_t k = 0; k < groups.size(); ++k) {
            const CardComboUIManager& label = *combos.mComboList[k];
            if (groups[k].size() < 3) continue;
            EXPECT_TRUE(label.IsShown());
            EXPECT_FALSE(label.text().empty());
            const float first = Human()->ViewOf(groups[k].front())->anchoredPosition.x;
            const float last = Human()->ViewOf(groups[k].back())->anchoredPosition.x;
            EXPECT_NEAR(label.transform().anchoredPosition.x, (first + last) / 2, 1.0f);
            ++labelled;
        }
        EXPECT_GT(labelled, 0);
    }
    Resume();

    ASSERT_TRUE(PlayUntil([] { return Game()->mScoreboardManager->IsShown(); }, 200000));
    // The interstitial advert the board asks for may be closed after a few seconds.
    Settle(200);
    Save("ir_scoreboard");
    {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        const ScoreboardManager& board = *Game()->mScoreboardManager;
        for (std::size_t r = 0; r < board.mScoreboardPlayerManagers.size(); ++r)
            EXPECT_EQ(board.mScoreboardPlayerManagers[r]->gameObject().activeSelf(), r < 3);
        // Each shown row shows its seat's cards face up.
        for (std::size_t r = 0; r < 3; ++r) {
            const engine::RectTransform& holder =
                *board.mScoreboardPlayerManagers[r]->mCardsHolderTrans;
            ASSERT_GT(holder.gameObject().childCount(), 0);
            const engine::RectTransform& last =
                holder.gameObject().GetChild(holder.gameObject().childCount() - 1)->transform();
            ExpectFaceUpAt(shot, last);
        }
    }
    {
        // The board is opaque: taking the table away behind it changes none of its pixels.
        const engine::sdl::Capture before = engine::sdl::CaptureFrame();
        engine::SceneObject* table = Game()->mScoreboardManager->gameObject().parent();
        ASSERT_TRUE(table);
        for (int i = 0; i < table->childCount(); ++i) {
            engine::SceneObject* part = table->GetChild(i);
            if (part != &Game()->mScoreboardManager->gameObject()) part->SetActive(false);
        }
        const engine::sdl::Capture after = engine::sdl::CaptureFrame();
        ASSERT_EQ(before.pixels.size(), after.pixels.size());
        int changed = 0;
        for (std::size_t i = 0; i < before.pixels.size(); ++i)
            changed += before.pixels[i] != after.pixels[i] ? 1 : 0;
        EXPECT_EQ(changed, 0) << "pixels of the board that let the table show through";
    }
}

}  // namespace
}  // namespace indian_rummy_testing
