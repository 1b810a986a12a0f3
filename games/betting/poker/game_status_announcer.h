// The status banner: one short message at a time (each seat's move, the match's phases), popped
// in and hidden again after a moment; a new message replaces the current one at once.
#pragma once

#include <string>

#include "engine/handle.h"
#include "games/betting/poker/rules/betting_rules.h"
#include "games/betting/shared/status_banner.h"

namespace Poker {

class PlayerAndAI;

class GameStatusAnnouncer : public Betting::StatusBanner {
public:
    static inline engine::Handle<GameStatusAnnouncer> mInstance;

    void Awake() override { mInstance = this; }
    void ShowMessage(const std::string& statusMessageStr);
    void ShowTurnGiveStatus(TurnGiveWay turnGiveWay, const PlayerAndAI& turnGivingPlayer,
                            int playerBetAmount, int latestRaise);
    // The move's words, as the banner shows them.
    static std::string TurnGiveStatus(TurnGiveWay turnGiveWay, int playerIndex,
                                      const std::string& name, bool isAllIn, int playerBetAmount,
                                      int latestRaise);

private:
    void Hide() override;
};

}  // namespace Poker
