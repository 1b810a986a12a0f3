#include "games/trick/twenty_nine/game_animations.h"

namespace TwentyNine {

void GameAnimations::Awake() {
    _instances.Add(this, instance);
}
void GameAnimations::OnDestroy() {
    _instances.Remove(this, instance);
}
void GameAnimations::RemapReferences(const engine::CloneMap&) {}
void GameAnimations::PlayerPlayedCardsAnimation(engine::SceneObject&, int, int,
                                                std::function<void(int)>) {}
void GameAnimations::HandWinnerCardsAnimation(const std::vector<engine::RectTransform*>&,
                                              const CardList&, const std::vector<int>&,
                                              engine::RectTransform*, int, std::function<void()>) {}
void GameAnimations::AnimateShine(engine::RectTransform&, float) {}
engine::SequencePtr GameAnimations::DoShineOnCard(engine::RectTransform&, float) {
    return nullptr;
}
void GameAnimations::ShowMarriagePanel(TNCardType, int, bool) {}
void GameAnimations::TogglePanel(engine::CanvasGroup*, bool, float) {}
void GameAnimations::RevealTrump() {}
void GameAnimations::FlipTrumpCard(bool) {}
void GameAnimations::FlipHideTrumpCard() {}
void GameAnimations::ShowTrumpOnResume(const GameData&) {}
void GameAnimations::HideTrumpCard() {}
void GameAnimations::RevealSeventhCardTrump(const TwentyNineCard&) {}
void GameAnimations::ShowDoubleRedoublePanel(bool, std::function<void()>) {}
void GameAnimations::SetDarkBackgroundState(bool) {}
void GameAnimations::ToggleSingleHandResultPanel(bool) {}
void GameAnimations::TogglePanelForDuration(engine::CanvasGroup*, float) {}
void GameAnimations::HideLastHandPanel() {}
void GameAnimations::HideGameElements() {}
engine::RectTransform* GameAnimations::TrumpFace() const {
    return nullptr;
}
void GameAnimations::Panel(engine::CanvasGroup*, bool) {}
void GameAnimations::After(float, std::function<void()>) {}

}  // namespace TwentyNine
