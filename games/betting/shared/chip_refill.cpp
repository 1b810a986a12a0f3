/*
 * Keeps one offer moving from open, to closed, to answered. Open stores the continuation and Close
 * must come before Answer, which reads neither flag itself. A yes leaves the continuation in place
 * for the refilled callback to collect through TakeThen; a no discards it.
 */
#include "games/betting/shared/chip_refill.h"

#include "engine/log.h"
#include "shell/services/ad_manager.h"
#include "shell/services/scene_handler.h"

namespace Betting {

bool ChipRefill::Open(std::function<void()> then) {
    // Replaced even when the offer is already open, so the latest caller wins while the opening
    // count stays put.
    _then = std::move(then);
    if (_open) return false;
    _open = true;
    ++_openings;
    return true;
}

bool ChipRefill::Close() {
    if (!_open) return false;
    _open = false;
    return true;
}

void ChipRefill::Answer(engine::Component& owner, bool yes, std::function<void()> refilled,
                        std::function<void()> unpaid, std::string unpaidLine) {
    if (!yes) {
        _then = nullptr;
        if (Commons::SceneHandler* scenes = Commons::SceneHandler::mInstance.get())
            scenes->LoadLobbyScene();
        return;
    }
    Commons::AdManager* ads = Commons::AdManager::Instance.get();
    if (!ads || !ads->CanShowRewardedAd()) {
        refilled();
        return;
    }
    // Set before the advert starts, so a callback that ran at once would still leave it false.
    _awaitingReward = true;
    engine::Handle<engine::Component> alive(&owner);
    ads->ShowRewardedAd(owner,
                        [this, alive, refilled = std::move(refilled), unpaid = std::move(unpaid),
                         unpaidLine = std::move(unpaidLine)](bool earned) {
                            // The offer lives in its owner.
                            if (!alive) return;
                            _awaitingReward = false;
                            if (earned) {
                                refilled();
                                return;
                            }
                            engine::Log::Info(unpaidLine);
                            unpaid();
                        });
}

}  // namespace Betting
