#include "app/run.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/scenes.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/runtime.h"
#include "engine/store.h"

namespace app {

int Run(const Options& o) {
    if (o.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (o.version) {
        std::printf("cardroom %s\n", engine::Application::version().c_str());
        return 0;
    }
    if (!o.logFile.empty() && !engine::Log::SetFile(o.logFile)) {
        std::fprintf(stderr, "cardroom: cannot write the log file '%s'\n", o.logFile.c_str());
        return 2;
    }
    const std::string dataDir = o.dataDir.empty() ? DefaultDataDir() : o.dataDir;

    engine::RuntimeOptions ro;
    ro.seed = o.seed;
    ro.store = engine::Store::OpenFile(std::filesystem::path(dataDir) / "settings.sqlite");
    engine::Runtime rt(std::move(ro));
    rt.dataPath = dataDir;
    RegisterScenes(rt.scenes());

    const std::string first = o.scene.empty() ? "SplashScene" : o.scene;
    if (!rt.scenes().IsRegistered(first)) {
        std::fprintf(stderr, "cardroom: no scene named '%s'. Known scenes:\n", first.c_str());
        for (const std::string& name : rt.scenes().RegisteredNames()) {
            std::fprintf(stderr, "  %s\n", name.c_str());
        }
        return 2;
    }
    engine::Log::Info(engine::Cat("cardroom ", engine::Application::version(), " starting at ",
                                  first, o.seed ? engine::Cat(" with seed ", *o.seed) : ""));
    rt.scenes().LoadSceneNow(first);

    if (o.headless) {
        const double seconds = o.seconds.value_or(10.0);
        rt.AdvanceBy(seconds);
    } else {
        std::fprintf(stderr, "cardroom: the window is not built yet; use --headless\n");
        return 1;
    }
    rt.NotifyQuit();
    return 0;
}

}  // namespace app
