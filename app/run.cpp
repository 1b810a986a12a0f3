#include "app/run.h"

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/paths.h"
#include "app/scenes.h"
#include "engine/application.h"
#include "engine/art_cache.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/sdl/device_services.h"
#include "engine/sdl/fonts.h"
#include "engine/sdl/mixer_audio.h"
#include "engine/sdl/screenshot.h"
#include "engine/sdl/window.h"
#include "engine/store.h"
#include "platform/worker_pool.h"
#include "shell/art/prepare_art.h"
#include "shell/art/ui_art.h"
#include "shell/lobby/direct_start.h"
#include "shell/services/autoplay.h"
#include "shell/services/game_descriptors.h"
#include "shell/services/service_art.h"

namespace app {
namespace {
// Headless runs keep the silent backend, which records what played; a windowed run opens the
// sound device and stays silent, with one error line, when there is none.
void InstallAudio(bool headless) {
    if (!headless) engine::sdl::InstallMixerAudio();
}

// The art workers make and free large buffers all through the start. Kept in one shared pool
// and handed back to the system when freed (not held by the allocator for reuse), they do not
// add up to the start's peak memory.
void TuneAllocator() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 2);
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace

int Run(const Options& o) {
    TuneAllocator();
    if (o.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (o.version) {
        std::printf("cardroom %s\n", engine::Application::version().c_str());
        return 0;
    }
    // A path that cannot be used stops the run before it starts, not after it.
    if (const std::string bad = CheckPaths(o); !bad.empty()) {
        std::fprintf(stderr, "cardroom: %s\n", bad.c_str());
        return 2;
    }
    if (!o.logFile.empty() && !engine::Log::SetFile(o.logFile)) {
        std::fprintf(stderr, "cardroom: cannot write the log file '%s'\n",
                     engine::Excerpt(o.logFile).c_str());
        return 2;
    }
    engine::sdl::InstallFonts();
    const std::string dataDir = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;

    engine::RuntimeOptions ro;
    ro.seed = o.seed;
    ro.store = engine::Store::OpenFile(std::filesystem::path(dataDir) / "settings.sqlite");
    engine::Runtime rt(std::move(ro));
    rt.dataPath = dataDir;
    engine::sdl::InstallDeviceServices();
    Commons::UseShellArtForServices();
    InstallAudio(o.headless);
    RegisterScenes(rt.scenes());
    // Before any art is asked for: finding a --game tile draws every tile's logo.
    engine::ArtCache::SetFolder(engine::ArtCache::DefaultFolder());

    std::string first = o.scene.empty() ? "SplashScene" : o.scene;
    if (!o.game.empty()) {
        // The named tile's scene; with --scene, that tile must open it.
        Commons::MiniGameDescriptorPtr tile;
        for (const Commons::MiniGameDescriptorPtr& d : Commons::GameDescriptors()) {
            if (d && d->mGameName == o.game && (o.scene.empty() || d->mSceneName == o.scene)) {
                tile = d;
                break;
            }
        }
        if (!tile) {
            std::fprintf(stderr, "cardroom: no lobby tile named '%s'%s. Tiles:\n",
                         engine::Excerpt(o.game).c_str(),
                         o.scene.empty() ? "" : (" opens " + engine::Excerpt(o.scene)).c_str());
            for (const Commons::MiniGameDescriptorPtr& d : Commons::GameDescriptors()) {
                if (d)
                    std::fprintf(stderr, "  %s (%s)\n", d->mGameName.c_str(),
                                 d->mSceneName.c_str());
            }
            return 2;
        }
        first = tile->mSceneName;
    }
    if (first == "HelperScene") {
        std::fprintf(stderr, "cardroom: HelperScene is the overlay; it opens beside every scene\n");
        return 2;
    }
    if (!rt.scenes().IsRegistered(first)) {
        std::fprintf(stderr, "cardroom: no scene named '%s'. Known scenes:\n",
                     engine::Excerpt(first).c_str());
        for (const std::string& name : rt.scenes().RegisteredNames()) {
            std::fprintf(stderr, "  %s\n", name.c_str());
        }
        return 2;
    }
    engine::Log::Info(engine::Cat("cardroom ", engine::Application::version(), " starting at ",
                                  first, o.seed ? engine::Cat(" with seed ", *o.seed) : ""));
    // A log file that takes no line stops the run before it starts; later, the run ends at the
    // first line that cannot be written.
    if (engine::Log::FileFailed()) return 2;

    // Art is drawn (or loaded from the cache) on the workers, the first scene's while the window
    // opens, the rest while the splash shows; what is drawn is kept for the next start.
    platform::WorkerPool workers;
    struct StopArtWork {
        ~StopArtWork() { engine::ArtCache::SetWorkers(nullptr); }
    } stopArtWork;
    engine::ArtCache::SetWorkers(
        [&workers](std::function<void()> task) { return workers.Post(std::move(task)); });
    if (first == "SplashScene") workers.Post([] { Commons::UiArt::Get(); });

    std::unique_ptr<engine::sdl::Window> window;
    if (!o.headless) {
        std::string error;
        window = engine::sdl::Window::Open(&error);
        if (!window) {
            std::fprintf(stderr,
                         "cardroom: cannot open a window (%s); use --headless to run without one\n",
                         error.c_str());
            return 1;
        }
        // The splash stands on the felt: its colour shows while the first frame is made.
        window->ShowColor(first == "SplashScene" ? Commons::kFeltColor : engine::Color::Black());
    }
    Commons::AutoplaySeat::SetOn(o.autoplay);
    if (o.autoplay && first == "SplashScene") {
        engine::Log::Info("__Autoplay: SplashScene has no autoplay; name a game with --scene");
    }
    rt.AddLateHook([&rt] {
        if (engine::Log::FileFailed()) rt.RequestQuit();
    });
    Commons::StartInScene(rt.scenes(), first, o.game);
    Commons::PrepareArt(Commons::GameDescriptorJobs());

    int status = 0;
    auto screenshotFailed = [&o] {
        std::fprintf(stderr, "cardroom: cannot write the screenshot '%s'\n",
                     engine::Excerpt(o.screenshot).c_str());
        return 1;
    };
    if (o.headless) {
        const double seconds = o.seconds.value_or(10.0);
        rt.AdvanceBy(seconds);
        if (!o.screenshot.empty() && !engine::sdl::SaveScreenshot(o.screenshot)) {
            status = screenshotFailed();
        }
    } else {
        window->Run(rt, o.seconds);
        if (!o.screenshot.empty() && !window->SaveScreenshot(o.screenshot)) {
            status = screenshotFailed();
        }
        // Closed now: it would not answer while the settings are saved.
        window.reset();
    }
    rt.NotifyQuit();
    // What the run changed is on disk before it ends; a store that cannot take it says so.
    if (!rt.store().SaveAll(std::chrono::seconds(5)) && status == 0) status = 1;
    if ((engine::Log::FileFailed() || engine::Application::anyWriteFailed()) && status == 0) {
        status = 1;
    }
    return status;
}

}  // namespace app
