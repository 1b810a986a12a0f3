// A table laid out in Start reads the screen it is shown on: a landscape game's components start
// after the screen has turned, and a portrait one after it has turned back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/application.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/runtime.h"
#include "engine/screen.h"
#include "engine/sdl/fonts.h"
#include "engine/ui/canvas.h"
#include "shell/helper_scene_manager.h"
#include "shell/mini_game_descriptor.h"
#include "shell/scene_handler.h"
#include "shell/shell_scenes.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using Commons::HelperSceneManager;
using Commons::SceneHandler;
using engine::SceneObject;
using engine::Vec2;

// Each string serves as both the registered scene name and the descriptor's game name, so the two
// must stay distinct.
constexpr const char* kLandscapeTable = "LandscapeTableScene";
constexpr const char* kPortraitTable = "PortraitTableScene";

// What a table's layout sees when it starts.
struct Seen {
    bool started = false;
    // Starts as the opposite of what the landscape case expects, so that check cannot pass on an
    // untouched value. The portrait case leans on started instead.
    bool screenIsPortrait = true;
    Vec2 screen, board;
};

class TableLayout : public engine::Component {
public:
    // The component keeps a plain pointer and does not own the record, so the record has to
    // outlive the scene's start.
    explicit TableLayout(Seen* seen) : _seen(seen) {}
    void Start() override {
        _seen->started = true;
        _seen->screenIsPortrait = engine::Screen::IsPortrait();
        _seen->screen = {static_cast<float>(engine::Screen::width()),
                         static_cast<float>(engine::Screen::height())};
        // The board's laid-out size at the moment of Start, which tells whether the canvas had
        // already taken the new orientation.
        _seen->board = transform().size();
    }

private:
    Seen* _seen;
};

// A table of a canvas with a board stretched over it.
engine::SceneBuilder Table(Seen* seen) {
    // The builder keeps the pointer, not a copy of the record, so what the component writes is
    // visible to the test.
    return [seen](engine::Scene& scene) {
        SceneObject* root = SceneObject::CreateIn("TableCanvas", scene);
        root->AddComponent<engine::Canvas>();
        SceneObject* board = SceneObject::Create("Board", root);
        // Stretching makes the board as large as its canvas, so its size can stand for the canvas
        // size in the checks.
        board->transform().Stretch();
        board->AddComponent<TableLayout>(seen);
    };
}

std::shared_ptr<Commons::MiniGameDescriptor> Descriptor(const char* scene, bool portrait) {
    auto d = std::make_shared<Commons::MiniGameDescriptor>();
    d->mSceneName = scene;
    d->mGameName = scene;
    d->mIsPortrait = portrait;
    return d;
}

class LandscapeStartTest : public testing_support::EngineTest {
protected:
    LandscapeStartTest() {
        engine::Application::SetDataPath(dir.str());
        engine::sdl::InstallFonts();
        Commons::RegisterShellScenes(rt->scenes());
        rt->scenes().Register(kLandscapeTable, Table(&landscape));
        rt->scenes().Register(kPortraitTable, Table(&portrait));
        // The scenes are registered first, since loading goes by name. The splash then has two
        // seconds to give way to the lobby, which the test asserts before it opens a table.
        rt->scenes().LoadSceneNow(Commons::SplashSceneName);
        rt->Frame(0);
        Advance(2);
    }
    // As a lobby tile opens a game.
    void Open(const char* scene, bool isPortrait) {
        SceneHandler::mInstance->LoadScene(scene);
        // The orientation travels in the descriptor, handed over after the scene change has been
        // asked for. The table must therefore not start until both calls have taken effect.
        HelperSceneManager::Instance->SetGame(Descriptor(scene, isPortrait));
        Advance(1);
        // A failed assertion leaves just this helper and not the test, so the caller also checks
        // that its table started.
        ASSERT_EQ(SceneHandler::GetActiveSceneName(), scene);
    }

    testing_support::TempDir dir;
    // The registered builders point at these two, one for each table, so that neither start
    // overwrites the other's record.
    Seen landscape, portrait;
};

TEST_F(LandscapeStartTest, ATableStartsAtTheSizeOfTheScreenItIsShownOn) {
    ASSERT_EQ(SceneHandler::GetActiveSceneName(), Commons::LobbySceneName);
    // Starting from portrait makes the first table a real turn of the screen and the second a turn
    // back.
    ASSERT_TRUE(engine::Screen::IsPortrait());

    Open(kLandscapeTable, false);
    ASSERT_TRUE(landscape.started);
    EXPECT_FALSE(landscape.screenIsPortrait);
    EXPECT_GT(landscape.screen.x, landscape.screen.y);
    // Checks the layout as well as the screen: the screen could have turned while the canvas still
    // had its old size.
    EXPECT_EQ(landscape.board, engine::kLandscapeCanvas) << "the canvas was laid out landscape";

    Open(kPortraitTable, true);
    ASSERT_TRUE(portrait.started);
    EXPECT_TRUE(portrait.screenIsPortrait);
    EXPECT_LT(portrait.screen.x, portrait.screen.y);
    EXPECT_EQ(portrait.board, engine::kPortraitCanvas);
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

}  // namespace
