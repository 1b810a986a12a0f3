/*
 * Checks what the end of a game sets off, first at the hook alone and then through the whole
 * result panels. The hook tests pass flags straight to the manager and look at sounds, confetti,
 * the stored win, the analytics event and the advert. The panel tests build the real panels on an
 * overlay canvas, feed them results through data holders, and close them again by hide calls or
 * buttons. The fixture supplies the game scene, ready analytics and loaded adverts. Many delays
 * are checked from both sides, with one look just before and one just after.
 */
#include "shell/overlay/game_over_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input_driver.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/time.h"
#include "shell/overlay/avatar_game_over_manager.h"
#include "shell/overlay/game_over_panels.h"
#include "shell/overlay/glow_rotation_manager.h"
#include "shell/overlay/helper_scene_manager.h"
#include "shell/overlay/score_count_holder.h"
#include "shell/overlay/scoreboard_manager.h"
#include "tests/shell/overlay/game_over_fixture.h"

namespace {

using namespace Commons;
using engine::Log;
using engine::SceneObject;
using table_testing::PlaysOf;

// Holds 1 after a win. Reads fall back to 0, so an absent key counts as no win, and tests that
// need a clean start delete it first.
constexpr const char* kWonKey = "RatingPanel_IsAnyGameWon";

// Counts how often its object becomes active.
struct EnableCounter : engine::Component {
    // Switching an object off and on within one call leaves it looking unchanged afterwards, so
    // only this count can reveal the replay.
    int enables = 0;
    void OnEnable() override { ++enables; }
};

// ---- The hook --------------------------------------------------------------------------------

struct HookCase {
    // A name other than "CrazyEightsScene" makes the test unload the fixture's game scene and load
    // this one in its place.
    const char* scene;
    // In the same order as the parameters of OnGameOver, to which they are passed unchanged.
    bool isClientWinner, shouldPlayAudio, shouldShowAd, shouldLogEvent;
};

class OnGameOverTest : public game_over_testing::GameOverTest,
                       public testing::WithParamInterface<HookCase> {};

// Each expectation is worked out from the flags of the case, so a new case needs only a new row. A
// win always replays the confetti and stores the flag, while sound, advert and event each need
// their own flag too.
TEST_P(OnGameOverTest, EachFlagAddsItsEffectAndOnlyAWinStoresTheWonFlag) {
    const HookCase c = GetParam();
    if (std::string(c.scene) != "CrazyEightsScene") {
        rt->scenes().UnloadSceneAsync("CrazyEightsScene");
        rt->scenes().LoadSceneNow(c.scene, engine::LoadSceneMode::Additive);
        // The unload is asynchronous, so some time must pass before the other scene is the only
        // one of the two left.
        Advance(0.1);
    }
    auto* manager = SceneObject::Create("GameOver")->AddComponent<GameOverManager>();
    manager->mGameWinAudioComplete.mClip = table_testing::TestSound("win");
    manager->mGameLoseAudioComplete.mClip = table_testing::TestSound("lose");
    SceneObject* confetti = SceneObject::Create("Confetti");
    auto* counter = confetti->AddComponent<EnableCounter>();
    manager->mConfettiHolderGo = confetti;
    ASSERT_EQ(GameOverManager::Instance.get(), manager);
    // Drops the lines written during setup, so that the counts below belong to the hook alone.
    Log::ClearLines();

    engine::Time::SetTimeScale(0);  // the advert waits on real time
    manager->OnGameOver(c.isClientWinner, c.shouldPlayAudio, c.shouldShowAd, c.shouldLogEvent);

    EXPECT_TRUE(Log::Contains("__OnGameOver: "));
    EXPECT_TRUE(Log::Contains(engine::Cat("__OnGameOver: isClientWinner = ", c.isClientWinner)));
    EXPECT_EQ(engine::Prefs::GetInt(kWonKey, 0), c.isClientWinner ? 1 : 0);
    // The first enable comes from adding the counter to an active object. A win switches the
    // confetti off and on, which makes two, and a loss leaves it at one.
    EXPECT_EQ(counter->enables, 1 + (c.isClientWinner ? 1 : 0)) << "off and on replays it";
    EXPECT_TRUE(confetti->activeSelf());
    EXPECT_EQ(PlaysOf("win"), c.shouldPlayAudio && c.isClientWinner ? 1 : 0);
    EXPECT_EQ(PlaysOf("lose"), c.shouldPlayAudio && !c.isClientWinner ? 1 : 0);
    // The event is sent only from the game scene. The lobby case asks for it and still expects an
    // empty list.
    const bool inGame = std::string(c.scene) == "CrazyEightsScene";
    const int events = c.shouldLogEvent && inGame ? 1 : 0;
    EXPECT_EQ(Log::Count("__Events: gameName = CrazyEights"), events);
    EXPECT_EQ(Sent(),
              events ? std::vector<std::string>{"CrazyEightsGameEnd"} : std::vector<std::string>{});

    // Looks at 0.95 s and again at 1.05 s, one on each side of the 1 s delay.
    Advance(0.95);
    EXPECT_FALSE(AdvertShowing());
    Advance(0.1);
    EXPECT_EQ(AdvertShowing(), c.shouldShowAd) << "asked for 1 s later on real time";
    EXPECT_EQ(Log::ErrorCount(), 0);
    engine::Time::SetTimeScale(1);
}

// The first row turns everything on, the third is a silent win, the fifth asks for nothing but the
// advert, and the last moves the hook out of the game scene.
INSTANTIATE_TEST_SUITE_P(Flags, OnGameOverTest,
                         testing::Values(HookCase{"CrazyEightsScene", true, true, true, true},
                                         HookCase{"CrazyEightsScene", false, true, false, true},
                                         HookCase{"CrazyEightsScene", true, false, false, false},
                                         HookCase{"CrazyEightsScene", false, false, false, false},
                                         HookCase{"CrazyEightsScene", false, false, true, false},
                                         HookCase{"LobbyScene", true, true, false, true}));

// ---- The overlay's panels --------------------------------------------------------------------

class GameOverPanelsTest : public game_over_testing::GameOverTest {
protected:
    GameOverPanelsTest() {
        SceneObject* overlayGo = Make("HelperSceneManager", nullptr, false);
        overlay = overlayGo->AddComponent<HelperSceneManager>();
        backButton = Make("BackButton", nullptr);
        // Needed because opening a result hides this button, and the tests read its active state
        // to see that it happened.
        overlay->mBackButtonGo = backButton;
        SceneObject* overlayCanvas = SceneObject::Create("OverlayCanvas");
        // A higher order than the table's canvas, so that the panels are drawn over the table.
        overlayCanvas->AddComponent<engine::Canvas>()->sortingOrder = 10;
        manager = BuildGameOverPanels(*overlayCanvas, *overlay);
        manager->mGameWinAudioComplete.mClip = table_testing::TestSound("win");
        manager->mGameLoseAudioComplete.mClip = table_testing::TestSound("lose");
        manager->mLevelWinAudioComplete.mClip = table_testing::TestSound("level");
        // Lets the new objects start before a test uses them; the lines they log on the way are
        // then dropped.
        rt->Frame(0);
        Log::ClearLines();
    }

    // Both accessors dereference what the builder has wired into the manager, so they hold from
    // the end of the constructor on.
    HelperScene::ScoreboardManager& board() { return *manager->mPortraitScoreboardManager; }
    AvatarGameOverManager& avatar() { return *manager->mAvatarGameOverManager; }

    HelperSceneManager* overlay = nullptr;
    SceneObject* backButton = nullptr;
    GameOverManager* manager = nullptr;
};

// With no ranks given, the manager fills the list in the holder itself. Only a loss with two seats
// puts the other player first, as {1, 0}; a loss with three seats says nothing about who won, so
// the seat order {0, 1, 2} stays.
TEST_F(GameOverPanelsTest, ScoreboardResultRanksAnEmptyListByTheResult) {
    struct Case {
        int seats;
        MatchResult result;
        std::vector<int> ranks;
    };
    const Case cases[] = {
        {2, MatchResult::LOSE, {1, 0}},    {2, MatchResult::DRAW, {0, 1}},
        {2, MatchResult::WIN, {0, 1}},     {2, MatchResult::NONE, {0, 1}},
        {3, MatchResult::LOSE, {0, 1, 2}}, {4, MatchResult::WIN, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Cat(c.seats, " seats, ", MatchResultName(c.result)));
        // Each case gets a fresh holder, because a result changes its seats: they are marked as
        // over and lose their names.
        GameOverPvpDataHolder* holder = MakeHolder(c.seats);
        // Sends the result to the ranked scoreboard; left unset, the same call opens the avatar
        // panel instead.
        holder->mIsScoreboardGameEnd = true;
        // Seat i scores 10 times i, so a row's score reveals which seat it came from. After a
        // two-seat loss the first row is seat 1 and must read 10.
        for (int i = 0; i < c.seats; ++i) holder->mPlayerIScore.push_back(10.0f * i);
        // The play counts run on over all cases, so each case compares against its own starting
        // point.
        const int winsBefore = PlaysOf("win"), losesBefore = PlaysOf("lose");

        manager->GameOver(*holder, c.result);

        EXPECT_EQ(holder->mRankIPlayerIndex, c.ranks);
        EXPECT_TRUE(manager->mIsWindowOpen);
        EXPECT_FALSE(backButton->activeSelf());
        for (int k = 0; k < c.seats; ++k) {
            const auto& row = board().scoreboardPlayers()[static_cast<size_t>(k)];
            EXPECT_TRUE(row->gameObject().activeSelf());
            EXPECT_EQ(row->mRankNumberText->text, engine::Cat("0", k + 1, "."));
            EXPECT_EQ(row->mPlayerProfile->GetPlayerName(), engine::Cat("Seat ", c.ranks[k]))
                << "the row copies the seat before the seat's own end look clears its name";
            EXPECT_EQ(row->mScoreCountText->text, engine::Cat(10 * c.ranks[k]));
        }
        for (const auto& seat : holder->mPlayerProfiles) EXPECT_TRUE(seat->mIsGameOver);
        // A draw and an unset result both play the losing sound; only a real win plays the other.
        const bool won = c.result == MatchResult::WIN;
        EXPECT_EQ(PlaysOf("win") - winsBefore, won ? 1 : 0);
        EXPECT_EQ(PlaysOf("lose") - losesBefore, won ? 0 : 1);

        // Null is accepted here and means that nobody needs to hear when the panel has closed.
        manager->HideGameOverPvpPanel(nullptr);
        EXPECT_FALSE(manager->mIsWindowOpen) << "false as soon as the hide starts";
        Advance(0.4);
        EXPECT_FALSE(board().mScoreboardHolderCg->gameObject().activeSelf());
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(GameOverPanelsTest, AvatarPanelFeaturesTheWinnerAndNamesTheResult) {
    struct Case {
        MatchResult result;
        int featured;
        const char* text;
        bool crown;
    };
    const Case cases[] = {
        {MatchResult::WIN, 0, "You Won!", true},
        {MatchResult::DRAW, 0, "Match Draw", false},
        {MatchResult::LOSE, 1, "Bot 1 Won!", false},
        {MatchResult::NONE, 1, "Bot 1 Won!", false},
    };
    // Only the first case can watch an advert arrive. It stays on screen afterwards, so in later
    // cases the check for no advert before the buttons would fail.
    bool firstAdvert = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(MatchResultName(c.result));
        GameOverPvpDataHolder* holder = MakeHolder(2);
        // Taken before the result moves this object out of its seat. It is a handle, which turns
        // empty when the object is destroyed, and the last check of the loop depends on that.
        engine::Handle<engine::RectTransform> featuredHolder =
            holder->mPlayerProfiles[static_cast<size_t>(c.featured)]->mPlayerProfileHolderTrans;

        manager->GameOver(*holder, c.result);

        EXPECT_EQ(avatar().featuredProfile(),
                  holder->mPlayerProfiles[static_cast<size_t>(c.featured)].get());
        EXPECT_EQ(avatar().mPvpGameOverResultText->text, c.text);
        EXPECT_EQ(avatar().mPanelImage->sprite, c.result == MatchResult::WIN
                                                    ? avatar().mWinPanelSprite
                                                    : avatar().mLosePanelSprite);
        EXPECT_FALSE(board().mScoreboardHolderCg->gameObject().activeSelf());
        Advance(0.4);  // the avatar has landed
        const engine::RectTransform& place = *avatar().mPvpGameOverProfileTrans;
        // The avatar now sits under the same parent as its target place, so the two local scales
        // can be compared directly.
        EXPECT_EQ(featuredHolder->gameObject().parent(), place.gameObject().parent());
        EXPECT_NEAR(featuredHolder->position().x, place.position().x, 0.5f);
        EXPECT_NEAR(featuredHolder->position().y, place.position().y, 0.5f);
        EXPECT_NEAR(featuredHolder->localScale.x, place.localScale.x, 1e-3f);
        EXPECT_EQ(avatar().mPvpGameOverCrownTrans->gameObject().activeSelf(), c.crown);
        EXPECT_FLOAT_EQ(avatar().mPvpGameOverButtonsHolderCg->alpha, 0);
        Advance(1.0);
        if (firstAdvert) {
            EXPECT_FALSE(AdvertShowing());
        }
        Advance(0.1);  // 1.5 s: the buttons come with an interstitial
        if (firstAdvert) {
            EXPECT_TRUE(AdvertShowing());
        }
        firstAdvert = false;  // it stays up; later ones wait for the 120 s spacing anyway
        Advance(0.4);
        EXPECT_FLOAT_EQ(avatar().mPvpGameOverButtonsHolderCg->alpha, 1);

        // A counter instead of a flag, so that a callback run twice would be noticed.
        int closed = 0;
        manager->HideGameOverPvpPanel([&closed] { ++closed; });
        Advance(0.5);
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(avatar().mPvpGameOverPanelHolderGo->activeSelf());
        EXPECT_FALSE(featuredHolder) << "the avatar taken from the table is gone";
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

// The panel must still open, show its result area and close when there is nobody to feature. It
// then logs the missing profile and leaves the text empty, whereas a single seat that wins has all
// it needs.
TEST_F(GameOverPanelsTest, AvatarPanelWithTooFewSeatsShowsWhatItCan) {
    struct Case {
        int seats;
        MatchResult result;
        const char* text;
    };
    // One seat on a loss: no second seat to feature and no second winner's words.
    const Case cases[] = {
        {1, MatchResult::LOSE, ""}, {0, MatchResult::WIN, ""}, {1, MatchResult::WIN, "You Won!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Cat(c.seats, " seats, ", MatchResultName(c.result)));
        // Otherwise the missing-profile line of an earlier case would still be found in the last
        // one, which expects none.
        Log::ClearLines();
        GameOverPvpDataHolder* holder = MakeHolder(c.seats);
        manager->GameOver(*holder, c.result);
        // A loss looks for the second seat, so one seat is as bad as none; a win needs only the
        // first.
        const bool missing = c.seats == 0 || c.result == MatchResult::LOSE;
        EXPECT_EQ(Log::Contains("__ShowPanel: no profile"), missing);
        EXPECT_EQ(avatar().featuredProfile() == nullptr, missing);
        EXPECT_EQ(avatar().mPvpGameOverResultText->text, c.text);
        Advance(0.8);  // a flying avatar lands first
        EXPECT_FLOAT_EQ(avatar().mPvpGameOverResultHolderCg->alpha, 1) << "the result still shows";
        EXPECT_TRUE(manager->mIsWindowOpen);
        int closed = 0;
        manager->HideGameOverPvpPanel([&closed] { ++closed; });
        Advance(0.5);
        EXPECT_EQ(closed, 1);
    }
}

TEST_F(GameOverPanelsTest, ATappedButtonActsOnceAndOnlyWhileItsPanelIsOpen) {
    SceneObject::DestroyImmediate(&ads->gameObject());  // its interstitial would cover the panel
    GameOverPvpDataHolder* holder = MakeHolder(2);
    manager->GameOver(*holder, MatchResult::WIN);
    // The buttons start to come in at 1.5 s, so an earlier click would not find them ready.
    Advance(2);  // the buttons are in
    SceneObject* lobby = avatar().mPvpGameOverButtonsHolderCg->gameObject().Find("LobbyButton");
    ASSERT_NE(lobby, nullptr);
    Log::ClearLines();
    engine::InputDriver input(*rt);
    input.Click(*lobby);
    // This click arrives while the first one is still closing the panel. If it were acted on, the
    // scene load would be logged twice.
    input.Click(*lobby);  // the panel is closing
    Advance(0.5);
    EXPECT_EQ(Log::Count("__LoadScene: activeSceneName = CrazyEightsScene"), 1);
    // The scene change takes time of its own after the panel has gone, so the active scene is read
    // only now.
    Advance(2);
    EXPECT_EQ(handler->GetActiveSceneName(), "LobbyScene");
}

// The window counts as closed at once, but the load is held back until the panel has finished
// hiding. It is not yet logged at 0.29 s and is there at 0.34 s.
TEST_F(GameOverPanelsTest, PlayAgainHidesThePanelThenReloadsTheScene) {
    GameOverPvpDataHolder* holder = MakeHolder(3);
    holder->mIsScoreboardGameEnd = true;
    manager->GameOver(*holder, MatchResult::DRAW);
    Advance(2);
    Log::ClearLines();
    manager->OnPlayAgainButtonClick();
    EXPECT_FALSE(manager->mIsWindowOpen);
    Advance(0.29);
    EXPECT_FALSE(Log::Contains("__LoadScene:")) << "the scene waits for the panel to close";
    Advance(0.05);
    EXPECT_TRUE(Log::Contains("__LoadScene: activeSceneName = CrazyEightsScene"));
}

// A single player has no opponent, so beating the best score takes the place of winning: it alone
// plays the sound, stores the flag and turns on the glow. The numbers are copied as text from the
// score widget, so "120" becomes "NEW BEST - 120" or "BEST - 120".
TEST_F(GameOverPanelsTest, SinglePlayerResultShowsTheScoresOrTheNewBest) {
    for (const bool isNewBest : {false, true}) {
        SCOPED_TRACE(isNewBest ? "new best" : "no new best");
        // Removes a win stored earlier, because the case without a new best expects to read 0.
        engine::Prefs::DeleteKey(kWonKey);
        SceneObject* widgetGo = Make("ScoreWidget", nullptr);
        auto* widget = widgetGo->AddComponent<ScoreCountHolder>();
        widget->mScoreCountText = Make("Score", widgetGo)->AddComponent<engine::Text>();
        widget->mBestScoreCountText = Make("Best", widgetGo)->AddComponent<engine::Text>();
        widget->mScoreCountText->text = "80";
        widget->mBestScoreCountText->text = "120";
        auto* holder = Make("PveHolder", nullptr)->AddComponent<GameOverPveDataHolder>();
        holder->mScoreCountHolder = widget;
        holder->mIsNewBest = isNewBest;
        Log::ClearLines();
        const int winsBefore = PlaysOf("win");

        manager->GameOver(*holder);

        EXPECT_TRUE(manager->mIsWindowOpen);
        EXPECT_FALSE(backButton->activeSelf());
        EXPECT_EQ(manager->mPveNewBestScoreHolderGo->activeSelf(), isNewBest);
        EXPECT_EQ(manager->mPveNormalScoreHolderGo->activeSelf(), !isNewBest);
        EXPECT_EQ(manager->mPveGameOverGlowRotationManager->gameObject().activeSelf(), isNewBest);
        if (isNewBest) {
            EXPECT_EQ(manager->mPveNewBestScoreCountText->text, "NEW BEST - 120");
        } else {
            EXPECT_EQ(manager->mPveScoreCountText->text, "SCORE - 80");
            EXPECT_EQ(manager->mPveBestScoreCountText->text, "BEST - 120");
        }
        // The panel plays the winning sound and the hook is run as well, so two plays here would
        // mean that both had done it.
        EXPECT_EQ(PlaysOf("win") - winsBefore, isNewBest ? 1 : 0) << "the hook adds no sound";
        EXPECT_TRUE(Log::Contains(engine::Cat("__OnGameOver: isClientWinner = ", isNewBest)));
        EXPECT_EQ(engine::Prefs::GetInt(kWonKey, 0), isNewBest ? 1 : 0);

        int closed = 0;
        manager->HideGameOverPvePanel([&closed] { ++closed; });
        EXPECT_FALSE(manager->mIsWindowOpen);
        Advance(0.4);
        EXPECT_EQ(closed, 1);
        // The next round makes a widget of the same name, and this lookup could not tell the two
        // apart if the old one stayed.
        EXPECT_EQ(SceneObject::FindByName("ScoreWidget"), nullptr) << "the widget is destroyed";
        EXPECT_FALSE(manager->mPveGameOverPanelHolderGo->activeSelf());
    }
}

TEST_F(GameOverPanelsTest, LevelCompleteShowsItsResultAndRefusesDuringASceneChange) {
    // Set by hand to imitate a change in progress; no scene is loaded here. The refused call must
    // leave the panel closed.
    handler->mIsChangingScenes = true;
    manager->LevelComplete(true, nullptr, "");
    EXPECT_FALSE(manager->mIsWindowOpen);
    EXPECT_FALSE(manager->mLevelCompleteHolderGo->activeSelf());
    handler->mIsChangingScenes = false;

    // The callback given to LevelComplete is what the button runs, here as a retry after a failed
    // level.
    int again = 0;
    manager->LevelComplete(
        false, [&again] { ++again; }, "Out of moves");
    EXPECT_TRUE(manager->mIsWindowOpen);
    EXPECT_FALSE(backButton->activeSelf());
    EXPECT_EQ(manager->mLevelCompleteResultText->text, "Level Failed");
    EXPECT_EQ(manager->mLevelCompleteNextButtonText->text, "Try Again");
    EXPECT_EQ(manager->mLevelFailedReasonText->text, "Out of moves");
    EXPECT_EQ(manager->mLevelCompleteEmojiImage->sprite, manager->mLevelFailedEmojiSprite);
    EXPECT_FALSE(manager->mLevelCompleteConfettiGo->activeSelf());
    // Exactly one event, so the call refused during the scene change sent none.
    EXPECT_EQ(Sent(), std::vector<std::string>{"CrazyEightsGameEnd"});
    Advance(0.4);
    manager->OnPlayAgainButtonClick();
    // The back button returns as soon as the hide starts, while the panel itself needs the wait
    // below to disappear.
    EXPECT_TRUE(backButton->activeSelf());
    EXPECT_FALSE(manager->mIsWindowOpen);
    Advance(0.4);
    EXPECT_EQ(again, 1);
    EXPECT_FALSE(manager->mLevelCompleteHolderGo->activeSelf());

    // Clears the key so that the 1 read below can come only from the call that follows.
    engine::Prefs::DeleteKey(kWonKey);
    manager->LevelComplete(true, nullptr, "");
    EXPECT_EQ(manager->mLevelCompleteResultText->text, "Level Complete");
    EXPECT_EQ(manager->mLevelCompleteNextButtonText->text, "Next Level");
    EXPECT_TRUE(manager->mLevelCompleteConfettiGo->activeSelf());
    // Counts over the whole test, so neither the refused win nor the failed level has played this
    // sound.
    EXPECT_EQ(PlaysOf("level"), 1);
    EXPECT_EQ(engine::Prefs::GetInt(kWonKey), 1);
    EXPECT_TRUE(manager->mLevelOverGlowRotationManager->mIsGoldenGlow);
}

}  // namespace
