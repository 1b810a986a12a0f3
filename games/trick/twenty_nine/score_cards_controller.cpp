#include "games/trick/twenty_nine/score_cards_controller.h"

namespace TwentyNine {

void ScoreCardsController::Start() {}
void ScoreCardsController::RemapReferences(const engine::CloneMap&) {}
void ScoreCardsController::UpdateScoreCards(int, bool, bool, std::function<void()>) {}
void ScoreCardsController::SetResumeScore(int, bool) {}
void ScoreCardsController::EnableCardScale(bool) {}
void ScoreCardsController::ResetCardScale(bool) {}
void ScoreCardsController::SetBackCardSixPointsPos(engine::RectTransform&, std::function<void()>) {}
void ScoreCardsController::RecordInitialLayout() {}
void ScoreCardsController::After(float, std::function<void()>) {}

}  // namespace TwentyNine
