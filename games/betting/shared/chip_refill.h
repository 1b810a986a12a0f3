// The out-of-chips offer every betting table makes: a panel asking the player to watch an advert
// for chips or to leave. Each opening asks for one answer; what the offer was opened for runs
// once the chips are back. The table shows and hides the panel; this keeps the offer's state and
// plays the advert.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/ui/canvas_group.h"
#include "shell/services/autoplay.h"

namespace Betting {

class ChipRefill {
public:
    bool isOpen() const { return _open; }
    // The rewarded advert is on; the panel is closed meanwhile.
    bool isAwaitingReward() const { return _awaitingReward; }
    // How many times the offer has opened.
    int openings() const { return _openings; }

    // Opens the offer for then; an offer already open stands for then instead, as the same
    // opening. False when it was open already.
    bool Open(std::function<void()> then);
    // Closes the offer to take the player's answer; false when none is open.
    bool Close();
    // The answer, after Close: no drops the offer and goes back to the lobby; yes plays owner's
    // rewarded advert, then refilled() once it pays out (at once when none can be shown), or
    // logs unpaidLine and calls unpaid() when it closes without paying; both only while owner
    // lives.
    void Answer(engine::Component& owner, bool yes, std::function<void()> refilled,
                std::function<void()> unpaid, std::string unpaidLine);
    // What the offer was opened for, handed over once.
    std::function<void()> TakeThen() { return std::exchange(_then, nullptr); }

private:
    std::function<void()> _then;
    bool _open = false;
    bool _awaitingReward = false;
    int _openings = 0;
};

// Autoplay's answer to owner's open offer, pressing watchAdvert (or, when the seat explores, the
// button of owner's refill panel named declineButton, the way back to the lobby): one per
// opening, answered counting the openings answered. False when no offer is open.
template <class Owner>
bool AnswerRefillForHuman(Commons::AutoplaySeat& seat, engine::Handle<Owner> owner,
                          const ChipRefill& refill, int& answered,
                          Commons::AutoplayAction watchAdvert, std::string declineButton) {
    if (!refill.isOpen()) return false;
    if (answered == refill.openings()) return true;
    answered = refill.openings();
    Commons::AutoplayChoice c = Commons::RefillChoice(
        std::move(watchAdvert), [owner] { return !owner || !owner->chipRefill().isOpen(); },
        [owner] {
            if (owner) owner->OnWatchAdForCoinsButtonClick(true);
        });
    c.others = [owner, declineButton]() -> std::vector<Commons::AutoplayChoice> {
        Commons::AutoplayAction decline =
            Commons::AutoplayAction::TapWhenStill([owner, declineButton]() -> engine::SceneObject* {
                engine::CanvasGroup* panel = owner ? owner->mWatchAdForCoinsPanelCg.get() : nullptr;
                return panel ? panel->gameObject().Find(declineButton) : nullptr;
            });
        return {Commons::DeclineRefillChoice(std::move(decline), [owner] {
            if (owner) owner->OnWatchAdForCoinsButtonClick(false);
        })};
    };
    seat.Play(std::move(c));
    return true;
}

}  // namespace Betting
