// The art and sounds one test process draws, loaded by the next from a cache in the build
// folder, as the program keeps them in the user's cache folder: a game's scene tests then spend
// their time on the game, not on drawing the same pictures again in every process. Tests of the
// drawing itself keep the cache off.
#pragma once

#include <filesystem>

#include "engine/art_cache.h"

namespace testing_support {

inline void UseSharedArtCache() {
    engine::ArtCache::SetFolder(std::filesystem::current_path() / "test-art-cache");
}

}  // namespace testing_support
