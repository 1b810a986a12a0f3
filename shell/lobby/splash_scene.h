// The splash scene: the persistent services, and the logo on the table felt.
#pragma once

namespace engine {
class Scene;
}

namespace Commons {
void BuildSplashScene(engine::Scene& scene);
// The services that outlive every scene, as the splash makes them (each keeps itself across
// scene changes); a run that starts in another scene makes them with this.
void BuildPersistentServices(engine::Scene& scene);
}  // namespace Commons
