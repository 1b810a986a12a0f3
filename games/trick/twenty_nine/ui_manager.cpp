#include "games/trick/twenty_nine/ui_manager.h"

namespace TwentyNine {

void UIManager::Awake() {
    _instances.Add(this, instance);
}
void UIManager::Start() {
    _isEmojiButtonClickable = true;
}
void UIManager::OnDestroy() {
    _instances.Remove(this, instance);
}
void UIManager::RemapReferences(const engine::CloneMap&) {}
void UIManager::OnSkipButtonClick() {}
void UIManager::OnCloseButtonPress() {}
void UIManager::MoveInitShuffleTrans() {}
void UIManager::RepositionShuffleCardsPosition() {}
void UIManager::SetPlayerGlowState(int) {}
void UIManager::SetTrumpLightState(bool) {}
void UIManager::ShakeScreen() {}
float UIManager::AnimateScoreCountChange(engine::Text*, int, int, bool) {
    return 0;
}
float UIManager::ChangeScoreCountAnim(engine::Text*, int, int) {
    return 0;
}
engine::Vec2 UIManager::ShuffleStackPosition(int) const {
    return {0, 0};
}
int UIManager::DealerIndex() const {
    return 0;
}
int UIManager::CurrRoundCount() const {
    return 0;
}

}  // namespace TwentyNine
