#include "shell/services/game_descriptors.h"

#include <memory>
#include <utility>

#include "engine/art_cache.h"

namespace Commons {
namespace {

struct Registry {
    std::vector<MiniGameDescriptorMaker> makers;
    std::vector<MiniGameDescriptorPtr> made;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void AddGameDescriptor(MiniGameDescriptorMaker make) {
    if (make) TheRegistry().makers.push_back(std::move(make));
}

const std::vector<MiniGameDescriptorPtr>& GameDescriptors() {
    Registry& r = TheRegistry();
    while (r.made.size() < r.makers.size()) {
        r.made.push_back(std::make_shared<const MiniGameDescriptor>(r.makers[r.made.size()]()));
    }
    return r.made;
}

void PrepareGameDescriptors() {
    const engine::ArtCache::Post post = engine::ArtCache::Workers();
    if (!post) return;
    // The makers only look up art, which the workers make anyway.
    post([makers = TheRegistry().makers] {
        for (const MiniGameDescriptorMaker& make : makers) make();
    });
}

void ClearGameDescriptors() {
    Registry& r = TheRegistry();
    r.makers.clear();
    r.made.clear();
}

}  // namespace Commons
