// A game test's surroundings: the app started in the game's scene as `--scene` starts it, with
// the persistent services (scene handler, audio, adverts, profiles) and the overlay scene made
// exactly as the splash makes them. The test names its scenes in RegisterScenes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/application.h"
#include "engine/runtime.h"
#include "engine/sdl/fonts.h"
#include "platform/vibration.h"
#include "shell/lobby/direct_start.h"
#include "shell/lobby/shell_scenes.h"
#include "shell/services/autoplay.h"
#include "shell/services/game_descriptors.h"
#include "shell/services/game_registration.h"
#include "shell/services/scene_handler.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

class GameSceneTest : public EngineTest {
protected:
    GameSceneTest() {
        engine::Application::SetDataPath(dataDir.str());
        engine::sdl::InstallFonts();
        // The motor only counts here.
        platform::Haptics::SetTestHook([this](std::int64_t, std::string&) {
            ++vibrations;
            return true;
        });
        ForgetGames();
    }
    ~GameSceneTest() override {
        ForgetGames();
        platform::Haptics::SetTestHook(nullptr);
    }

    // The app's scenes for this test: the shell's, then the game's Register entry.
    std::function<void(engine::SceneManager&)> registerGame;

    // Starts the app in sceneName and runs until it is open and its change has finished. The
    // overlay gets the descriptor of the tile of gameName when it is set (two tiles may open
    // one scene), else of the first tile that opens the scene.
    bool OpenScene(const std::string& sceneName, double limitSeconds = 10) {
        RegisterAll();
        if (!Commons::StartInScene(rt->scenes(), sceneName, gameName)) return false;
        return rt->RunUntil([&sceneName] { return Commons::IsSceneOpen(sceneName); }, limitSeconds);
    }

    // A fresh runtime and store, as a new run of the program gets.
    void Restart() {
        rt.reset();
        ForgetGames();
        engine::Log::ClearLines();
        engine::RuntimeOptions o;
        o.seed = 1234;
        rt = std::make_unique<engine::Runtime>(std::move(o));
        engine::Application::SetDataPath(dataDir.str());
        rt->Frame(0);
    }

    TempDir dataDir;
    int vibrations = 0;
    std::string gameName;

private:
    void RegisterAll() {
        if (registered_) return;
        registered_ = true;
        Commons::RegisterShellScenes(rt->scenes());
        if (registerGame) registerGame(rt->scenes());
    }
    void ForgetGames() {
        registered_ = false;
        Commons::ClearGameDescriptors();
        Commons::SetBeforeTableHook(nullptr);
        Commons::AutoplaySeat::SetOn(false);
        Commons::AutoplaySeat::SetChooser(nullptr);
        Commons::AutoplaySeat::SetExploring(Commons::AutoplaySeat::kExploreChance);
    }
    bool registered_ = false;
};

}  // namespace testing_support
