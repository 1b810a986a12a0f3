/*
 * Holds the makers in the order they were added and turns them into shared descriptors when the
 * list is read; made[i] comes from makers[i].
 */
#include "shell/services/game_descriptors.h"

#include <memory>
#include <utility>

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
    // Makes just the missing tail: with 5 makers and 3 made, it calls makers[3] and makers[4].
    while (r.made.size() < r.makers.size()) {
        r.made.push_back(std::make_shared<const MiniGameDescriptor>(r.makers[r.made.size()]()));
    }
    return r.made;
}

std::vector<std::function<void()>> GameDescriptorJobs() {
    // The makers only look up art, so each can run on a worker of its own.
    std::vector<std::function<void()>> jobs;
    for (const MiniGameDescriptorMaker& make : TheRegistry().makers) {
        // The job holds its own copy of the maker, so clearing the registry does not invalidate
        // it.
        jobs.emplace_back([make] { make(); });
    }
    return jobs;
}

void ClearGameDescriptors() {
    Registry& r = TheRegistry();
    r.makers.clear();
    r.made.clear();
}

}  // namespace Commons
