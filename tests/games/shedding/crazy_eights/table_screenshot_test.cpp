// The table at the moments a player looks at most: the human's turn with the cards that cannot
// be played dimmed, a penalty, the suit picker and its toast, and the ranked scoreboard. The
// pictures are saved for a look; the checks make sure what they show is drawn where it belongs.
#include "engine/screen.h"
#include "engine/sdl/screenshot.h"
#include "shell/ui/widgets.h"
#include "tests/games/shedding/crazy_eights/human_seat_fixture.h"
#include "tests/support/screen_checks.h"

namespace crazy_eights_testing {
namespace {

using testing_support::LightShare;

class TableScreenshot : public HumanSeat {
protected:
    TableScreenshot() { engine::Screen::SetSize(720, 1280); }

    static void Save(const std::string& name) { EXPECT_TRUE(testing_support::SaveForALook(name)); }
    static float LightAt(const engine::SceneObject& o, engine::Vec2 at = {0.5f, 0.35f}) {
        const engine::sdl::Capture shot = engine::sdl::CaptureFrame();
        return LightShare(shot, Commons::AutoplaySeat::PointOn(o, at), 6);
    }
};

TEST_F(TableScreenshot, TurnPenaltySuitPickerAndScoreboard) {
    expectOneCardCalls = false;
    HumanHolds({{H, 5}, {C, 6}, {H, 9}, {C, 13}});
    HumanTurnWithSuit(H);
    Save("crazy_eights_your_turn");
    EXPECT_GT(LightAt(InHand({H, 9})->gameObject(), {0.18f, 0.75f}), 0.5f)
        << "a playable card shows bright";
    EXPECT_LT(LightAt(InHand({C, 13})->gameObject()), 0.2f) << "an unplayable one is dimmed";

    // Down to one card without the call: the penalty toast.
    HumanHolds({{H, 4}, {C, 7}});
    HumanTurnWithSuit(H);
    InHand({H, 4})->mCardButton->onClick.Invoke();
    Wait(0.9);
    Save("crazy_eights_penalty");
    const Commons::ToastPanelManager* toast =
        Loop()->mPenaltyManager->mPenaltyCardPickUpToast.get();
    ASSERT_TRUE(toast->mToastHolderCg->gameObject().activeInHierarchy());
    EXPECT_GT(LightAt(toast->mText->gameObject(), {0.5f, 0.5f}), 0.02f) << "the toast's words";
    PlayUntil([] { return Human()->IsAwaitingPlay(); }, 20000);
    Human()->EndTurn();

    // The suit picker after the human's eight, then the toast and the badge.
    HumanHolds({{S, 8}, {H, 5}, {C, 6}});
    HumanTurnWithSuit(S);
    InHand({S, 8})->mCardButton->onClick.Invoke();
    ASSERT_TRUE(PlayUntil([] { return Loop()->mPlayerUIManager->IsAwaitingSuit(); }, 2000));
    Wait(0.6);
    Save("crazy_eights_suit_picker");
    PlayerUIManager* ui = Loop()->mPlayerUIManager;
    EXPECT_GT(LightAt(ui->mTrumpSelectionPanelCg->gameObject(), {0.06f, 0.5f}), 0.9f)
        << "the cream panel";
    ui->OnCardTypeSelect(1);
    Wait(0.5);
    Save("crazy_eights_suit_toast");
    EXPECT_TRUE(ui->mCardTypeSelectedToast->mToastHolderCg->gameObject().activeInHierarchy());

    // The ranked scoreboard between rounds.
    Game()->mScoreboardManager->ShowScoreboard({-12, -140, -40, -75});
    Wait(2);
    Save("crazy_eights_scoreboard");
    const Commons::GameOverPvpDataHolder& holder = *Game()->mGameOverPvpDataHolder;
    EXPECT_EQ(holder.mRankIPlayerIndex, (std::vector<int>{0, 2, 3, 1}));
    EXPECT_EQ(Game()->mScoreboardManager->lastResult(), Commons::MatchResult::NONE);
    EXPECT_TRUE(Game()->mScoreboardManager->mNextRoundButtonGo->activeInHierarchy());
}

// The lobby tile's logo, laid over the table for a look.
TEST_F(TableScreenshot, TheLobbyLogo) {
    const Commons::MiniGameDescriptor tile = CrazyEightsDescriptor();
    ASSERT_TRUE(tile.mGameLogoSprite);
    EXPECT_EQ(tile.mSceneName, kSceneName);
    EXPECT_EQ(tile.mGameName, "Crazy Eights");
    engine::SceneObject* table = engine::SceneObject::FindByName("Table");
    ASSERT_TRUE(table);
    engine::SceneObject* logo = Commons::Widgets::Child("Logo", table, {0, 0}, {840, 740});
    Commons::Widgets::AddImage(logo, tile.mGameLogoSprite);
    Wait(0.1);
    Save("crazy_eights_logo");
    EXPECT_GT(LightAt(*logo, {0.5f, 0.5f}), 0.05f);
}

}  // namespace
}  // namespace crazy_eights_testing
