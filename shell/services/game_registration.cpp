#include "shell/services/game_registration.h"

#include <memory>
#include <utility>

#include "engine/log.h"

namespace Commons {
namespace {

BeforeTableHook& TheHook() {
    static BeforeTableHook hook;
    return hook;
}

}  // namespace

void RegisterGame(engine::SceneManager& scenes, const std::string& sceneName,
                  engine::SceneBuilder buildTable, MiniGameDescriptorMaker descriptor) {
    if (sceneName.empty() || !buildTable) {
        engine::Log::Error(engine::Cat("__RegisterGame: '", sceneName,
                                       "' needs a scene name and a table builder; not added"));
        return;
    }
    scenes.Register(sceneName, [sceneName, build = std::move(buildTable)](engine::Scene& scene) {
        // A copy: the hook may replace itself.
        if (BeforeTableHook hook = TheHook()) hook(sceneName);
        build(scene);
    });
    // A game without its tile yet is reached only by name (--scene).
    if (descriptor) AddGameDescriptor(std::move(descriptor));
}

void SetBeforeTableHook(BeforeTableHook hook) {
    TheHook() = std::move(hook);
}

}  // namespace Commons
