#include "games/trick/twenty_nine/team_points_ui_manager.h"

namespace TwentyNine {

void TeamPointsUIManager::Awake() {}
void TeamPointsUIManager::RemapReferences(const engine::CloneMap&) {}
void TeamPointsUIManager::InitScoreText(int, int) {}
void TeamPointsUIManager::ResetScoreTexts() {}
void TeamPointsUIManager::SetRoundTypeText(bool, const std::string&) {}
void TeamPointsUIManager::HideRoundTypeText() {}
void TeamPointsUIManager::IncrementScore(const std::vector<std::optional<TwentyNineCard>>&, int,
                                         int, std::function<void()>) {}
void TeamPointsUIManager::MoveCardTypeToScore(engine::Vec3, std::function<void()>, float, float,
                                              float, float) {}
float TeamPointsUIManager::IncrementScoreCount(engine::Text*, int, int, bool) {
    return 0;
}
float TeamPointsUIManager::GetRandomFloat(float min, float) {
    return min;
}
GameData& TeamPointsUIManager::Data() {
    return _ownData;
}

}  // namespace TwentyNine
