#include "games/trick/twenty_nine/bid_ui_controller.h"

namespace TwentyNine {

void BidUIController::Awake() {}
void BidUIController::RemapReferences(const engine::CloneMap&) {}
void BidUIController::ShowUI() {}
void BidUIController::ShowUI(int, int, bool, engine::SpritePtr, const std::string&) {}
void BidUIController::OnClick_BidButton(engine::SceneObject&) {}
void BidUIController::SetPlayerBid(int) {}
void BidUIController::ResetRoundData() {
    hasPlayerBid = false;
}
bool BidUIController::IsBidAvailable(int) const {
    return false;
}
void BidUIController::ToggleBidI(int, bool) {}

}  // namespace TwentyNine
