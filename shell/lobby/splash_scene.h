// The splash scene: the persistent services, and the logo on the table felt.
#pragma once

namespace engine {
class Scene;
}

namespace Commons {
void BuildSplashScene(engine::Scene& scene);
}  // namespace Commons
