// The games the lobby offers, one descriptor per built game in tile order. Each game adds its
// own when the app starts; the descriptors (and the logos they draw) are made when the lobby
// first lists them, so a run that never opens the lobby draws no logo.
#pragma once

#include <functional>
#include <vector>

#include "shell/services/mini_game_descriptor.h"

namespace Commons {

using MiniGameDescriptorMaker = std::function<MiniGameDescriptor()>;

// Adds a game after the ones added before it.
void AddGameDescriptor(MiniGameDescriptorMaker make);
// Every added game's descriptor, each made once, in the order they were added.
const std::vector<MiniGameDescriptorPtr>& GameDescriptors();
// One job per added game that makes its descriptor and lets it go: run on the art workers while
// the splash shows, the logos land in the art cache, so the lobby loads them instead of drawing
// them while it is built.
std::vector<std::function<void()>> GameDescriptorJobs();
// Forgets every game (tests).
void ClearGameDescriptors();

}  // namespace Commons
