// The app's scene flow on the real shell scenes, checked by the clock: the splash, the overlay
// beside it, the lobby, two stub games (one landscape), the curtain and every step of a change.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/application.h"
#include "engine/art_cache.h"
#include "engine/input_driver.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/prefs.h"
#include "engine/runtime.h"
#include "engine/screen.h"
#include "engine/sdl/fonts.h"
#include "engine/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "shell/art/prepare_art.h"
#include "shell/lobby/shell_scenes.h"
#include "shell/overlay/back_panel_manager.h"
#include "shell/overlay/game_over_manager.h"
#include "shell/overlay/helper_scene_manager.h"
#include "shell/overlay/mode_selection_manager.h"
#include "shell/overlay/settings_manager.h"
#include "shell/services/ad_manager.h"
#include "shell/services/analytics_manager.h"
#include "shell/services/audio_manager.h"
#include "shell/services/mini_game_descriptor.h"
#include "shell/services/scene_handler.h"
#include "shell/ui/basic_panel.h"
#include "shell/ui/button_animation.h"
#include "tests/shell/shell_fixture.h"
#include "tests/shell/shell_state.h"
#include "tests/support/screen_rects.h"
#include "tests/support/temp_dir.h"

namespace {

using Commons::AdManager;
using Commons::HelperSceneManager;
using Commons::MiniGameDescriptor;
using Commons::SceneHandler;
using engine::Log;
using engine::SceneObject;

// Scene names double as the source of the game name: "StubGameScene" without "Scene" is
// "StubGame", which the events and log lines checked below contain.
constexpr const char* kGame = "StubGameScene";
constexpr const char* kLandscapeGame = "StubLandscapeGameScene";

// A game scene as plain as can be: a canvas with a label.
engine::SceneBuilder StubTable(const char* label) {
    // Captures the bare pointer, so the label must live as long as the registered builder; the
    // callers pass literals.
    return [label](engine::Scene& scene) {
        SceneObject* root = SceneObject::CreateIn("StubCanvas", scene);
        root->AddComponent<engine::Canvas>();
        root->AddComponent<engine::Text>()->text = label;
    };
}

// A table whose flow runs on a delayed call and a delay-only sequence, noting each load's steps.
constexpr const char* kTimedGame = "TimedGameScene";
// Filled by the timers of TimedFlow and emptied by the fixture, since globals outlive a single
// test.
std::vector<std::string> gSteps;
// Each start takes the next number and tags its two timers with it, so the second load yields
// "deal2" and "bot2", and a leftover of the first would show as "deal1" or "bot1".
struct TimedFlow : engine::Component {
    void Start() override {
        // Kept in a local and captured by value, because loads has moved on by the time a timer of
        // an earlier load could fire.
        const std::string load = std::to_string(++loads);
        engine::tw::DelayedCall(2, [load] { gSteps.push_back("deal" + load); });
        engine::tw::Seq()->AppendInterval(2)->OnComplete(
            [load] { gSteps.push_back("bot" + load); });
    }
    static inline int loads = 0;
};

// What a table's layout sees when it starts: the screen and a board stretched over its canvas.
struct SeenAtStart {
    // Stays false if Start did not run, so default values are not mistaken for a reading.
    bool started = false;
    bool screenIsPortrait = true;
    engine::Vec2 screen, board;
};

// Writes what Start finds through a pointer to the test's own struct, which therefore has to
// outlive the scene's start. Start is the moment under test: a screen that turned later would
// leave the wrong size recorded.
class TableLayout : public engine::Component {
public:
    explicit TableLayout(SeenAtStart* seen) : _seen(seen) {}
    void Start() override {
        _seen->started = true;
        _seen->screenIsPortrait = engine::Screen::IsPortrait();
        _seen->screen = {static_cast<float>(engine::Screen::width()),
                         static_cast<float>(engine::Screen::height())};
        _seen->board = transform().size();
    }

private:
    SeenAtStart* _seen;
};

engine::SceneBuilder LaidOutTable(SeenAtStart* seen) {
    return [seen](engine::Scene& scene) {
        SceneObject* root = SceneObject::CreateIn("TableCanvas", scene);
        root->AddComponent<engine::Canvas>();
        SceneObject* board = SceneObject::Create("Board", root);
        // Gives the board the canvas's own size, which makes it comparable with the engine's
        // canvas constants.
        board->transform().Stretch();
        board->AddComponent<TableLayout>(seen);
    };
}

std::shared_ptr<MiniGameDescriptor> Descriptor(const char* scene, bool portrait) {
    auto d = std::make_shared<MiniGameDescriptor>();
    d->mSceneName = scene;
    d->mGameName = portrait ? "Stub Game" : "Stub Landscape Game";
    d->mIsNavbarEmojiButtonEnabled = true;
    // The screen is turned to match this during the change to the game.
    d->mIsPortrait = portrait;
    return d;
}

int Sent(const std::string& event) {
    // Before the manager exists nothing has been sent, so the count is zero rather than a crash.
    if (!Commons::AnalyticsManager::Instance) return 0;
    const auto& sent = Commons::AnalyticsManager::Instance->service()->sent();
    return static_cast<int>(std::count(sent.begin(), sent.end(), event));
}

class SceneFlowTest : public shell_testing::ShellStateTest {
protected:
    // Registers scenes without loading one; a test picks its own start with StartApp or
    // StartInLobby. The data path is set first so that saved data lands in the temporary folder.
    SceneFlowTest() {
        engine::Application::SetDataPath(dir.str());
        engine::sdl::InstallFonts();
        Commons::RegisterShellScenes(rt->scenes());
        rt->scenes().Register(kGame, StubTable("Stub game"));
        rt->scenes().Register(kLandscapeGame, StubTable("Stub landscape game"));
        rt->scenes().Register(kTimedGame, [](engine::Scene& scene) {
            SceneObject::CreateIn("Flow", scene)->AddComponent<TimedFlow>();
        });
        gSteps.clear();
        TimedFlow::loads = 0;
    }

    // The splash, started at the current time.
    void StartApp() {
        rt->scenes().LoadSceneNow(Commons::SplashSceneName);
        // A frame of zero length starts the splash without moving the clock, so later waits count
        // from its start.
        rt->Frame(0);
    }
    // Two seconds cover the splash's request at 1.15 s and the change after it. The assertions end
    // just this helper, so a test goes on even if they fail.
    void StartInLobby() {
        StartApp();
        Advance(2);
        ASSERT_EQ(SceneHandler::GetActiveSceneName(), Commons::LobbySceneName);
        ASSERT_FALSE(handler()->mIsChangingScenes);
    }
    // Asks for a scene and lets the change run to its end.
    void ChangeTo(const std::string& scene) {
        // Passes no descriptor to the overlay; tests that need one call LoadScene and SetGame
        // themselves.
        handler()->LoadScene(scene);
        Advance(1);
    }

    // Looked up afresh at each call, as is the overlay, which does not exist until its scene is
    // loaded; a pointer stored early would miss it.
    static SceneHandler* handler() { return SceneHandler::mInstance.get(); }
    static HelperSceneManager* overlay() { return HelperSceneManager::Instance.get(); }
    static bool CurtainUp() {
        return overlay()->mSceneTransitionCg->gameObject().activeInHierarchy();
    }
    static bool Loaded(const std::string& scene) {
        return SceneHandler::IsSceneAlreadyLoaded(scene);
    }
    static Commons::Panels::BasicPanel& backPanel() { return *overlay()->mBackPanel; }
    static std::string BackTitle() { return backPanel().mTitleText->text; }
    // The press of a panel's own button, as a player's tap makes it.
    void Press(Commons::Panels::BasicPanel& panel, const char* button) {
        // Searches below this panel's popup alone, so the same button name in another panel cannot
        // be hit.
        SceneObject* b = panel.mPopupCanvasGroup->gameObject().Find(button);
        ASSERT_NE(b, nullptr) << button;
        input.Click(*b);
    }

    testing_support::TempDir dir;
    engine::InputDriver input{*rt};
};

TEST_F(SceneFlowTest, TheSplashLoadsTheOverlayAndChangesToTheLobbyAfterOneAndAQuarterSeconds) {
    // A notch above and a home bar below the safe area.
    engine::Screen::SetSafeArea({0, 40, 540, 860});
    // The safe area is set before this, so that the overlay is laid out with it from the start.
    StartApp();
    EXPECT_EQ(engine::Application::targetFrameRate(), 300);
    EXPECT_TRUE(Log::Contains("__LoadUtilityScene: Load HelperScene in additive"));
    Advance(0.1);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_TRUE(Loaded(Commons::HelperSceneName));
    EXPECT_EQ(SceneHandler::GetActiveSceneName(), Commons::SplashSceneName);
    EXPECT_FALSE(overlay()->mUiButtonsHolder->activeSelf()) << "no bar over the splash";

    // The strip covers the band above the safe area's top, not its height from the bottom.
    EXPECT_FLOAT_EQ(overlay()->mNotchTrans->anchorMin.y, 900.0f / 960.0f);
    EXPECT_FLOAT_EQ(overlay()->mNotchTrans->anchorMax.y, 1.0f);
    EXPECT_TRUE(overlay()->mNotchTrans->gameObject().activeSelf());
    // The area starts at y = 40 and is 860 high, so it ends at 900 of 960. The bar's parent spans
    // 40 to 900 and the strip takes 900 to 960.
    const SceneObject* safeArea = overlay()->mNavbarTrans->gameObject().parent();
    EXPECT_FLOAT_EQ(safeArea->transform().anchorMin.y, 40.0f / 960.0f) << "the bar's safe area";
    EXPECT_FLOAT_EQ(safeArea->transform().anchorMax.y, 900.0f / 960.0f);

    // Brings the clock to 1.14 s and the next step to 1.15 s, which pins the request to that
    // hundredth of a second.
    Advance(1.04);
    EXPECT_FALSE(Log::Contains("__LoadScene: activeSceneName = SplashScene"));
    Advance(0.01);
    EXPECT_TRUE(Log::Contains("__LoadScene: activeSceneName = SplashScene")) << "at 1.15 s";
    EXPECT_TRUE(handler()->mIsChangingScenes);
    bool curtainSeen = false;
    // Looks after every one of 30 frames, half a second in all, because a curtain that rose and
    // fell in between would slip past a single check at the end.
    for (int i = 0; i < 30; ++i) {
        Advance(1.0 / 60);
        curtainSeen = curtainSeen || CurtainUp();
    }
    EXPECT_FALSE(curtainSeen) << "leaving the splash runs no curtain";

    EXPECT_EQ(SceneHandler::GetActiveSceneName(), Commons::LobbySceneName);
    EXPECT_FALSE(Loaded(Commons::SplashSceneName));
    EXPECT_FALSE(handler()->mIsChangingScenes);
    EXPECT_TRUE(Log::Contains("__OnSceneChange: currSceneName = LobbyScene"));
    EXPECT_TRUE(engine::Screen::IsPortrait());
    ASSERT_EQ(AdManager::Instance->bannerViews().size(), 1u);
    EXPECT_EQ(AdManager::Instance->bannerViews()[0]->position(), platform::AdPosition::Bottom);
    EXPECT_EQ(BackTitle(), "Quit Game?");
    EXPECT_FALSE(overlay()->mBackButtonGo->activeSelf());
    EXPECT_EQ(overlay()->mMiniGameDescriptor, nullptr);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(SceneFlowTest, ATileClosesThePanelsAndRunsTheCurtainBeforeTheGameLoads) {
    StartInLobby();
    auto* audio = Commons::AudioManager::Instance.get();
    // Looped, so that silence in the later check means that the music was stopped and not that a
    // two second clip ran out.
    audio->PlayAudioClip(shell_testing::Silence("lobbyMusic", 2), 1, true);
    ASSERT_TRUE(audio->musicSources().at(0)->isPlaying());
    Commons::SettingsManager::mInstance->TogglePanel(true);
    Advance(0.5);
    Commons::Panels::BasicPanel& settings = *Commons::SettingsManager::mInstance->mBasicPanel;
    ASSERT_TRUE(settings.IsPanelOpen());
    Advance(1);  // the banner has loaded
    ASSERT_FALSE(AdManager::Instance->bannerViews().empty());

    const double start = Now();
    handler()->LoadScene(kGame);
    overlay()->SetGame(Descriptor(kGame, true));
    EXPECT_TRUE(handler()->mIsChangingScenes);
    EXPECT_TRUE(AdManager::Instance->bannerViews().empty()) << "banners go at once";
    EXPECT_TRUE(CurtainUp());
    EXPECT_TRUE(overlay()->mUiButtonsHolder->activeSelf()) << "the tile's bar";
    EXPECT_FALSE(overlay()->mEmojiButtonHolderGo->activeSelf()) << "waits for the scene";

    Advance(0.2);
    EXPECT_LT(settings.mPopupCanvasGroup->alpha, 1) << "closing";
    // Adds up to 0.349 s; the last millisecond reaches 0.35 s, when the unload begins. Up to then
    // the lobby stays loaded behind the curtain.
    Advance(0.149);
    EXPECT_TRUE(Loaded(Commons::LobbySceneName));
    EXPECT_FALSE(Log::Contains("__LoadSceneRoutine: Unload LobbyScene"));
    Advance(0.001);
    EXPECT_TRUE(Log::Contains("__LoadSceneRoutine: Unload LobbyScene")) << Now() - start;
    EXPECT_TRUE(audio->musicSources().at(0)->isPlaying()) << "music plays until the unload ends";
    // Enough for the unload, the load of the game and the handling of the scene change, all
    // checked together below.
    Advance(0.05);
    EXPECT_FALSE(Loaded(Commons::LobbySceneName));
    EXPECT_FALSE(settings.IsPanelOpen());
    EXPECT_FALSE(audio->musicSources().at(0)->isPlaying());
    EXPECT_EQ(SceneHandler::GetActiveSceneName(), kGame);
    EXPECT_EQ(Sent("StubGameGameStart"), 1);
    EXPECT_EQ(Log::Count("__Events: gameName = StubGame"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("RatingPanel_IsAnyGameOpened"), 1);
    EXPECT_FALSE(handler()->mIsChangingScenes);
    EXPECT_TRUE(overlay()->mEmojiButtonHolderGo->activeSelf());
    EXPECT_TRUE(overlay()->mBackButtonGo->activeSelf());
    EXPECT_EQ(BackTitle(), "Lobby?");
    // The change is over at 0.4 s while the curtain is still fading, so mIsChangingScenes and
    // CurtainUp do not end together.
    EXPECT_TRUE(CurtainUp()) << "fading out";
    Advance(0.45);
    EXPECT_FALSE(CurtainUp());
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(SceneFlowTest, ALandscapeGameTurnsTheScreenKeepsItsDescriptorOnReplayAndTheLobbyTurnsBack) {
    StartInLobby();
    const auto game = Descriptor(kLandscapeGame, false);
    // Noted before the turn, because the landscape layout moves the logo to {0, 0} and the lobby
    // has to bring this very position back.
    const engine::Vec2 logoInPortrait = overlay()->mTransitionAnimTextLogoTrans->anchoredPosition;
    handler()->LoadScene(kLandscapeGame);
    overlay()->SetGame(game);
    Advance(1);

    EXPECT_FALSE(engine::Screen::IsPortrait());
    EXPECT_GT(engine::Screen::width(), engine::Screen::height()) << "the window turned";
    EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
    // Exactly one, so the lobby's bottom banner is gone and has not piled up with this one.
    ASSERT_EQ(AdManager::Instance->bannerViews().size(), 1u);
    EXPECT_EQ(AdManager::Instance->bannerViews()[0]->position(), platform::AdPosition::Top);
    EXPECT_FLOAT_EQ(overlay()->mNavbarTrans->anchoredPosition.y, -190);
    for (const auto& button : overlay()->mNavbarUiButtonAnimations) {
        EXPECT_FLOAT_EQ(button->transform().localScale.x, 1.3f);
    }
    EXPECT_FALSE(overlay()->mNotchTrans->gameObject().activeSelf());
    EXPECT_EQ(overlay()->mTransitionAnimTextLogoTrans->anchoredPosition, (engine::Vec2{0, 0}));

    // No SetGame follows; the descriptor has to survive from the first load, as does the landscape
    // turn.
    handler()->ReloadCurrentScene();
    Advance(1);
    EXPECT_EQ(SceneHandler::GetActiveSceneName(), kLandscapeGame);
    EXPECT_EQ(overlay()->mMiniGameDescriptor, game) << "a replay keeps the descriptor";
    // The replay counts as a new start.
    EXPECT_EQ(Sent("StubLandscapeGameGameStart"), 2);
    EXPECT_FALSE(engine::Screen::IsPortrait());

    handler()->LoadLobbyScene();
    // Checked with no time passed: the descriptor goes with the request itself, while the screen
    // waits for the change to go through.
    EXPECT_EQ(overlay()->mMiniGameDescriptor, nullptr) << "cleared before the wait";
    EXPECT_FALSE(engine::Screen::IsPortrait()) << "turns only once the lobby is in";
    Advance(1);
    EXPECT_EQ(SceneHandler::GetActiveSceneName(), Commons::LobbySceneName);
    EXPECT_TRUE(engine::Screen::IsPortrait());
    EXPECT_LT(engine::Screen::width(), engine::Screen::height());
    ASSERT_EQ(AdManager::Instance->bannerViews().size(), 1u);
    EXPECT_EQ(AdManager::Instance->bannerViews()[0]->position(), platform::AdPosition::Bottom);
    EXPECT_FLOAT_EQ(overlay()->mNavbarTrans->anchoredPosition.y, -100);
    EXPECT_FLOAT_EQ(overlay()->mNavbarUiButtonAnimations.at(0)->transform().localScale.x, 1);
    EXPECT_TRUE(overlay()->mNotchTrans->gameObject().activeSelf());
    EXPECT_EQ(overlay()->mTransitionAnimTextLogoTrans->anchoredPosition, logoInPortrait);
    EXPECT_FALSE(overlay()->mUiButtonsHolder->activeSelf()) << "the lobby hides the bar";
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(SceneFlowTest, PlayAgainLeavesNoTimerOfTheOldTableBehind) {
    StartInLobby();
    ChangeTo(kTimedGame);
    ASSERT_EQ(TimedFlow::loads, 1);
    // After one second the first table's two second timers are still pending, which is the state
    // the test is about.
    handler()->ReloadCurrentScene();  // mid-deal
    // Outlasts the timers of both tables, so one that survived the reload would have added its
    // step by now.
    Advance(4);
    EXPECT_EQ(TimedFlow::loads, 2);
    // Both timers fall due at the same moment, so their order is not part of the check.
    std::sort(gSteps.begin(), gSteps.end());
    EXPECT_EQ(gSteps, (std::vector<std::string>{"bot2", "deal2"}));
    EXPECT_FALSE(CurtainUp()) << "the overlay's own fades outlive the old table";
    EXPECT_EQ(Log::ErrorCount(), 0);
}

// A table that lays itself out in Start reads the screen it is shown on, both ways round.
TEST_F(SceneFlowTest, ATableStartsAtTheSizeOfTheScreenItIsShownOn) {
    SeenAtStart landscape, portrait;
    // The builders keep pointers to these locals; both tables start before the test ends.
    rt->scenes().Register("LaidOutLandscapeScene", LaidOutTable(&landscape));
    rt->scenes().Register("LaidOutPortraitScene", LaidOutTable(&portrait));
    StartInLobby();

    handler()->LoadScene("LaidOutLandscapeScene");
    overlay()->SetGame(Descriptor("LaidOutLandscapeScene", false));
    Advance(1);
    ASSERT_TRUE(landscape.started);
    EXPECT_FALSE(landscape.screenIsPortrait);
    EXPECT_GT(landscape.screen.x, landscape.screen.y);
    EXPECT_EQ(landscape.board, engine::kLandscapeCanvas) << "the canvas was laid out landscape";

    // Goes straight from a landscape table to a portrait one, with no lobby between, so the turn
    // back must also come before Start.
    handler()->LoadScene("LaidOutPortraitScene");
    overlay()->SetGame(Descriptor("LaidOutPortraitScene", true));
    Advance(1);
    ASSERT_TRUE(portrait.started);
    EXPECT_TRUE(portrait.screenIsPortrait);
    EXPECT_LT(portrait.screen.x, portrait.screen.y);
    EXPECT_EQ(portrait.board, engine::kPortraitCanvas);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(SceneFlowTest, ABurstOfRequestsMakesOneChangeAndTheBackKeyWaitsForItsEnd) {
    StartInLobby();
    // A double tap on a tile, and a second tile's tap a moment later.
    handler()->LoadScene(kGame);
    handler()->LoadScene(kGame);
    Advance(0.1);
    // Both the repeated request and this one for another scene are dropped while a change runs,
    // which makes the two "is ignored" lines.
    handler()->LoadScene(kLandscapeGame);
    input.TapKey(engine::Key::Escape);
    EXPECT_FALSE(backPanel().IsPanelOpen());
    Advance(1);

    EXPECT_EQ(SceneHandler::GetActiveSceneName(), kGame);
    EXPECT_FALSE(Loaded(kLandscapeGame));
    EXPECT_EQ(Log::Count("__LoadSceneRoutine: Load StubGameScene in additive"), 1);
    EXPECT_EQ(Log::Count("is ignored"), 2);
    EXPECT_EQ(Log::Count("__Update: back key during a scene change; ignored"), 1);
    EXPECT_FALSE(backPanel().IsPanelOpen());

    // Held, the key opens the panel once: closed with no, it stays closed.
    input.PressKey(engine::Key::Escape);
    // Ten frames with the key down count as one press; otherwise the panel, closed with no, would
    // open again while the key is held.
    for (int i = 0; i < 10; ++i) rt->Frame(1.0 / 60);
    EXPECT_TRUE(backPanel().IsPanelOpen());
    Advance(0.5);
    Press(backPanel(), "NegativeButton");
    Advance(1);
    EXPECT_FALSE(backPanel().IsPanelOpen());
    EXPECT_EQ(Sent("BackButtonClick"), 1);
    input.ReleaseKey(engine::Key::Escape);

    // A double tap on the yes goes to the lobby once.
    input.TapKey(engine::Key::Escape);
    Advance(0.5);
    ASSERT_TRUE(backPanel().IsPanelOpen());
    // A double tap on yes: the second lands on a closing panel.
    backPanel().OnPositiveActionClick();
    // If it acted twice, the log would hold a second request to leave StubGameScene.
    backPanel().OnPositiveActionClick();
    Advance(1);
    EXPECT_EQ(SceneHandler::GetActiveSceneName(), Commons::LobbySceneName);
    EXPECT_EQ(Log::Count("__LoadSceneRoutine: Load LobbyScene in additive"), 2)
        << "the splash's change and this one";
    EXPECT_EQ(Log::Count("__LoadScene: activeSceneName = StubGameScene"), 1);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(SceneFlowTest, AFailedUnloadIsLoggedAndTheChangeStillEndsInTheNewScene) {
    StartInLobby();
    // Makes the lobby's next unload fail. The change carries on, logs one error and drops the
    // lobby after the game is in.
    rt->scenes().FailNextUnload(Commons::LobbySceneName);
    ChangeTo(kGame);

    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_TRUE(Log::Contains(
        "Failed Unloading Scene, oldSceneName = LobbyScene, newSceneName = StubGameScene"));
    EXPECT_EQ(SceneHandler::GetActiveSceneName(), kGame);
    EXPECT_FALSE(Loaded(Commons::LobbySceneName)) << "the lobby goes once the game is in";
    EXPECT_FALSE(handler()->mIsChangingScenes);
    EXPECT_FALSE(CurtainUp());
    EXPECT_EQ(BackTitle(), "Lobby?");

    // Shows that the failure left nothing behind that would block later requests.
    ChangeTo(Commons::LobbySceneName);
    EXPECT_EQ(SceneHandler::GetActiveSceneName(), Commons::LobbySceneName)
        << "the next change runs";
}

TEST_F(SceneFlowTest, WhenTheSplashAsksBeforeTheOverlayIsInTheChangeWaitsForIt) {
    StartApp();
    ASSERT_EQ(overlay(), nullptr);
    // Asked in the splash's first moment, with the overlay still not loaded, which the assertion
    // above makes sure of.
    handler()->LoadLobbyScene();
    EXPECT_TRUE(handler()->mIsChangingScenes);
    Advance(1);

    EXPECT_TRUE(Log::Contains("__LoadSceneRoutine: waiting for HelperScene to load"));
    // The word's absence from the log means that the lobby did not open without the overlay.
    EXPECT_FALSE(Log::Contains("alone"));
    ASSERT_NE(overlay(), nullptr) << "the overlay survived the change";
    EXPECT_TRUE(Loaded(Commons::HelperSceneName));
    EXPECT_EQ(SceneHandler::GetActiveSceneName(), Commons::LobbySceneName);
    EXPECT_TRUE(Log::Contains("__OnSceneChange: currSceneName = LobbyScene"));
    EXPECT_FALSE(handler()->mIsChangingScenes);
    Advance(1);  // the splash's own request comes to nothing: the splash is gone
    EXPECT_EQ(Log::Count("__LoadScene: activeSceneName"), 1);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(SceneFlowTest, InAWindowTheOverlayWaitsForItsArtFromTheWorkersAndTheLobbyForTheOverlay) {
    // Workers that hold the start's art jobs until the test runs them one by one.
    std::vector<std::function<void()>> held;
    // Loads the splash without running a frame, unlike StartApp, so that the workers and the art
    // jobs are in place before it starts.
    rt->scenes().LoadSceneNow(Commons::SplashSceneName);
    // Returning true counts as accepting the job, which then runs when the test calls it. The
    // lambda holds a reference to a local, so the workers are reset right after PrepareArt.
    engine::ArtCache::SetWorkers([&held](std::function<void()> job) {
        held.push_back(std::move(job));
        return true;
    });
    Commons::PrepareArt();
    engine::ArtCache::SetWorkers(nullptr);
    ASSERT_FALSE(Commons::OverlayArtReady());
    // Set before the first frame, so that the splash starts as it does in a window.
    rt->realTime = true;
    rt->Frame(0);

    Advance(1.5);  // past the splash's own wait
    EXPECT_EQ(overlay(), nullptr) << "the overlay is not built before its art is made";
    EXPECT_FALSE(Log::Contains("__LoadUtilityScene: Load HelperScene in additive"));
    EXPECT_TRUE(Log::Contains("__LoadSceneRoutine: waiting for HelperScene to load"));
    EXPECT_EQ(SceneHandler::GetActiveSceneName(), Commons::SplashSceneName);

    // Runs the held jobs in order and stops once the overlay's art is made. Running out of jobs
    // ends the loop too, and the assertion after it then reports the failure.
    size_t next = 0;
    while (!Commons::OverlayArtReady() && next < held.size()) held[next++]();
    ASSERT_TRUE(Commons::OverlayArtReady());
    // Time for the waiting change to go on by itself; no new request is made.
    Advance(1);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(SceneHandler::GetActiveSceneName(), Commons::LobbySceneName);
    EXPECT_FALSE(Log::Contains("alone")) << "the lobby opened beside the overlay";
    EXPECT_FALSE(handler()->mIsChangingScenes);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(SceneFlowTest, TheBackPanelQuitsFromTheLobbyAndLeavesAGameForTheLobby) {
    StartInLobby();
    Advance(3);  // interstitials have loaded
    input.TapKey(engine::Key::Escape);
    Advance(0.5);
    ASSERT_TRUE(backPanel().IsPanelOpen());
    EXPECT_EQ(BackTitle(), "Quit Game?");
    EXPECT_EQ(backPanel().mDescriptionText->text, "Are you sure you want to\nquit the game?");
    EXPECT_EQ(Sent("BackButtonClick"), 1);
    Press(backPanel(), "NegativeButton");
    Advance(0.5);
    EXPECT_FALSE(backPanel().IsPanelOpen());
    EXPECT_FALSE(engine::Application::isQuitting());

    handler()->LoadScene(kGame);
    overlay()->SetGame(Descriptor(kGame, true));
    Advance(1);
    input.TapKey(engine::Key::Escape);
    Advance(0.5);
    ASSERT_TRUE(backPanel().IsPanelOpen());
    EXPECT_EQ(BackTitle(), "Lobby?");
    EXPECT_EQ(backPanel().mDescriptionText->text,
              "Are you sure you want to\ngo back to the lobby?");
    EXPECT_EQ(Sent("BackButtonClick"), 2);
    Press(backPanel(), "NegativeButton");
    Advance(0.5);
    EXPECT_FALSE(backPanel().IsPanelOpen()) << "no closes it";
    EXPECT_EQ(SceneHandler::GetActiveSceneName(), kGame);

    // The bar's back button opens the same panel.
    input.Click(*overlay()->mBackButtonGo);
    Advance(0.5);
    ASSERT_TRUE(backPanel().IsPanelOpen());
    EXPECT_EQ(Sent("BackButtonClick"), 3);
    Press(backPanel(), "PositiveButton");
    // Counted with no time passed: the advert comes up with the press, and the change to the lobby
    // runs while it shows.
    EXPECT_EQ(Log::Count("__InterstitialAd: __ShowInterstitialAd: Show Interstitial Ad"), 1);
    EXPECT_TRUE(handler()->mIsChangingScenes);
    Advance(1);
    EXPECT_EQ(SceneHandler::GetActiveSceneName(), Commons::LobbySceneName);
    Advance(3);  // the advert may close now
    // The advert is still up after the change, so the test closes it; while it shows, the back key
    // acts on it and not on the back panel.
    ASSERT_TRUE(AdManager::Instance->service()->showing());
    AdManager::Instance->service()->showing()->Close();
    Advance(1);

    input.TapKey(engine::Key::Escape);
    Advance(0.5);
    ASSERT_TRUE(backPanel().IsPanelOpen());
    Press(backPanel(), "PositiveButton");
    EXPECT_TRUE(engine::Application::isQuitting());
    EXPECT_EQ(engine::Prefs::GetInt(HelperSceneManager::IsAppFirstLaunchedKey), 1);
    EXPECT_TRUE(Log::Contains("__OnPositiveActionClick: Quit application"));
    EXPECT_EQ(Log::Count("__InterstitialAd: __ShowInterstitialAd: Show Interstitial Ad"), 1)
        << "no advert on the way out";
    EXPECT_EQ(Log::ErrorCount(), 0);
}

// An advert shown as a landscape table is left stays up in the portrait lobby: it takes the
// lobby's shape, and the back key acts on it, the topmost panel, instead of the back panel.
TEST_F(SceneFlowTest, AnAdvertLeftOverFromALandscapeTableFitsThePortraitLobbyAndTakesTheBackKey) {
    StartInLobby();
    handler()->LoadScene(kLandscapeGame);
    overlay()->SetGame(Descriptor(kLandscapeGame, false));
    Advance(4);  // in, and the interstitials have loaded
    ASSERT_FALSE(engine::Screen::IsPortrait());
    input.TapKey(engine::Key::Escape);
    Advance(0.5);
    Press(backPanel(), "PositiveButton");
    Advance(1);
    ASSERT_EQ(SceneHandler::GetActiveSceneName(), Commons::LobbySceneName);
    ASSERT_TRUE(engine::Screen::IsPortrait());
    platform::HouseAdvert* advert = AdManager::Instance->service()->showing();
    ASSERT_TRUE(advert);
    // Lays the advert out for the turned screen before its corners are measured.
    rt->Frame(0);
    const testing_support::ScreenRect screen{0, 0, static_cast<float>(engine::Screen::width()),
                                             static_cast<float>(engine::Screen::height())};
    // A part that is missing counts as not inside, so a renamed path fails the check instead of
    // passing unseen. Touching the edge counts as inside.
    auto inside = [&](const char* path) {
        const engine::SceneObject* o = advert->gameObject().Find(path);
        if (!o) return false;
        const testing_support::ScreenRect r = testing_support::RectOf(o->transform());
        return r.x0 >= screen.x0 && r.y0 >= screen.y0 && r.x1 <= screen.x1 && r.y1 <= screen.y1;
    };
    EXPECT_TRUE(inside("Panel"));
    EXPECT_TRUE(inside("Panel/Badge"));
    EXPECT_TRUE(inside("Panel/Corner"));

    input.TapKey(engine::Key::Escape);  // not yet closable: nothing
    Advance(0.5);
    EXPECT_EQ(AdManager::Instance->service()->showing(), advert);
    EXPECT_FALSE(backPanel().IsPanelOpen());
    Advance(3);
    ASSERT_TRUE(advert->canClose());
    EXPECT_FALSE(advert->gameObject().Find("Panel/Corner/Countdown")->activeSelf())
        << "no dark square left behind the close button";
    input.TapKey(engine::Key::Escape);
    Advance(0.5);
    EXPECT_EQ(AdManager::Instance->service()->showing(), nullptr) << "the key closed it";
    EXPECT_FALSE(backPanel().IsPanelOpen());
    input.TapKey(engine::Key::Escape);
    Advance(0.5);
    EXPECT_TRUE(backPanel().IsPanelOpen()) << "with no advert up, the key asks again";
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(SceneFlowTest, NothingHappensOnTheBackKeyWhileAResultWindowIsOpen) {
    StartInLobby();
    ChangeTo(kGame);
    ASSERT_TRUE(Commons::GameOverManager::Instance);
    // Set by hand instead of playing a round; the flag alone is what silences the back key.
    Commons::GameOverManager::Instance->mIsWindowOpen = true;
    input.TapKey(engine::Key::Escape);
    Advance(0.5);
    EXPECT_FALSE(backPanel().IsPanelOpen());
    // The press leaves no event either, so ignored presses do not count as clicks on back.
    EXPECT_EQ(Sent("BackButtonClick"), 0);

    Commons::GameOverManager::Instance->mIsWindowOpen = false;
    input.TapKey(engine::Key::Escape);
    Advance(0.5);
    EXPECT_TRUE(backPanel().IsPanelOpen());
}

TEST_F(SceneFlowTest, WhileAModePickIsPendingTheBackKeyGoesStraightToTheLobby) {
    StartInLobby();
    Advance(3);  // interstitials have loaded
    ChangeTo(kGame);
    // Made at run time, the picker belongs to the game's scene and goes with it.
    auto* picker =
        SceneObject::Create("ModeSelection")->AddComponent<Commons::ModeSelectionManager>();
    // If it lived in another scene it would not go with the game, and the last check of the test
    // would mean nothing.
    ASSERT_EQ(picker->gameObject().scene()->name(), kGame);

    // Held down for a while, the key still asks once.
    input.PressKey(engine::Key::Escape);
    for (int i = 0; i < 10; ++i) rt->Frame(1.0 / 60);
    input.ReleaseKey(engine::Key::Escape);
    EXPECT_FALSE(backPanel().IsPanelOpen());
    EXPECT_TRUE(handler()->mIsChangingScenes);
    EXPECT_EQ(Log::Count("__LoadScene: activeSceneName = StubGameScene"), 1);
    // Zero shows that holding the key sent a single request, not several of which the rest were
    // dropped.
    EXPECT_EQ(Log::Count("is ignored"), 0);
    EXPECT_EQ(Sent("BackButtonClick"), 0);
    EXPECT_EQ(Log::Count("Show Interstitial Ad"), 0) << "no advert while the pick is pending";
    Advance(1);
    EXPECT_EQ(SceneHandler::GetActiveSceneName(), Commons::LobbySceneName);
    EXPECT_FALSE(Commons::ModeSelectionManager::Instance);
}

// ---- names, no scenes built ----

TEST(SceneNames, TheGameNameIsTheSceneNameWithEverySceneRemoved) {
    // In "SceneOfScenesScene" the word goes three times and the pieces "Of" and "s" join to "Ofs".
    // A name without the word and an empty name come back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"HazariGameScene", "HazariGame"},
        {"TwentyNineScene", "TwentyNine"},
        {"SceneOfScenesScene", "Ofs"},
        {"Solitaire", "Solitaire"},
        {"", ""},
    };
    for (const auto& [scene, game] : cases) {
        EXPECT_EQ(SceneHandler::GameNameOf(scene), game) << scene;
    }
}

// Registers empty scenes under the real names, so the name rules are checked without building the
// shell.
class SceneNamesInScenes : public shell_testing::ShellStateTest {
protected:
    SceneNamesInScenes() {
        for (const char* name : {"SplashScene", "LobbyScene", "HelperScene", "HazariGameScene"}) {
            rt->scenes().Register(name, [](engine::Scene&) {});
        }
    }
};

TEST_F(SceneNamesInScenes, OnlyTheLobbyAndTheSplashAreNoGames) {
    // The match is on the whole name and on case: "Lobby" and "lobbyscene" both count as games.
    const std::pair<const char*, bool> cases[] = {
        {"LobbyScene", false}, {"SplashScene", false}, {"HazariGameScene", true},
        {"Lobby", true},       {"lobbyscene", true},
    };
    for (const auto& [scene, isGame] : cases) {
        EXPECT_EQ(SceneHandler::IsGameScene(scene), isGame) << scene;
    }

    // The current scene is the first loaded one that is not the overlay.
    rt->scenes().LoadSceneNow("SplashScene");
    rt->scenes().LoadSceneNow("HelperScene", engine::LoadSceneMode::Additive);
    EXPECT_EQ(SceneHandler::GetActiveSceneName(), "SplashScene");
    EXPECT_FALSE(SceneHandler::IsGameScene());
    EXPECT_EQ(SceneHandler::GetGameName(), "");

    // Without the additive mode this replaces what was loaded, which leaves the overlay by itself.
    rt->scenes().LoadSceneNow("HelperScene");
    EXPECT_EQ(SceneHandler::GetActiveSceneName(), "") << "the overlay alone is no scene";
    // The lobby comes second in load order and is still the current scene, because the overlay is
    // passed over.
    rt->scenes().LoadSceneNow("LobbyScene", engine::LoadSceneMode::Additive);
    EXPECT_EQ(SceneHandler::GetGameName(), "");
    // Replaces both earlier scenes, so the lobby no longer counts as loaded at the end.
    rt->scenes().LoadSceneNow("HazariGameScene");
    EXPECT_TRUE(SceneHandler::IsGameScene());
    EXPECT_EQ(SceneHandler::GetGameName(), "HazariGame");
    EXPECT_TRUE(SceneHandler::IsSceneAlreadyLoaded("HazariGameScene"));
    EXPECT_FALSE(SceneHandler::IsSceneAlreadyLoaded("LobbyScene"));
}

}  // namespace
