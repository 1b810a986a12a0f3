// The Hazari table: the shared arranging table with each seat's "N / 1000" score line and its
// flying "+N" badge, the glows behind a winning group, and the scoreboard panel.
#pragma once

#include <array>

#include "games/arranging/hazari/hazari_scoreboard.h"
#include "games/arranging/shared/arranging_table.h"

namespace Hazari {

struct HazariTableView {
    Arranging::ArrangingTableView base;
    std::array<engine::Text*, 4> scoreTexts{};
    std::array<engine::RectTransform*, 4> badges{};
    std::array<engine::Text*, 4> badgeTexts{};
    std::array<engine::SceneObject*, 4> glows3{}, glows4{};
    // Sparks over a seat's won group of three and of four, and at its score line.
    std::array<Arranging::WinParticles*, 4> handWin3{}, handWin4{}, scoreWin{}, lastScoreWin{};
    HazariScoreboardUiManager* scoreboard = nullptr;
};

HazariTableView BuildHazariTable(engine::SceneObject* root);

}  // namespace Hazari
