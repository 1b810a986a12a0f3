#include "app/scenes.h"

#include "card_kit/playing_card_demo.h"
#include "engine/object.h"
#include "engine/scene.h"
#include "engine/ui/canvas.h"

namespace app {

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.Register("SplashScene", [](engine::Scene& scene) {
        engine::SceneObject* root = engine::SceneObject::CreateIn("Canvas", scene);
        root->AddComponent<engine::Canvas>();
    });
    Commons::RegisterCardKitScenes(scenes);
}

}  // namespace app
