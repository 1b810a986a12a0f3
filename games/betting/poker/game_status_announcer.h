// The status banner: one short message at a time (each seat's move, the match's phases), popped
// in and hidden again after a moment; a new message replaces the current one at once.
#pragma once

#include <string>

#include "engine/handle.h"
#include "engine/object.h"
#include "engine/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "games/betting/poker/rules/betting_rules.h"

namespace Poker {

class PlayerAndAI;

class GameStatusAnnouncer : public engine::Component {
public:
    static inline engine::Handle<GameStatusAnnouncer> mInstance;

    engine::Handle<engine::CanvasGroup> mStatusHolderCg;
    engine::Handle<engine::Text> mStatusText;
    float mStatusShowDur = 1;
    float mStatusAnimDur = 0.35f;

    void Awake() override { mInstance = this; }
    void ShowMessage(const std::string& statusMessageStr);
    void ShowTurnGiveStatus(TurnGiveWay turnGiveWay, const PlayerAndAI& turnGivingPlayer,
                            int playerBetAmount, int latestRaise);
    // The move's words, as the banner shows them.
    static std::string TurnGiveStatus(TurnGiveWay turnGiveWay, int playerIndex,
                                      const std::string& name, bool isAllIn, int playerBetAmount,
                                      int latestRaise);
    const std::string& lastMessage() const { return _lastMessage; }

private:
    void Hide();
    engine::TweenerPtr _statusHideDelayTween;
    std::string _lastMessage;
};

}  // namespace Poker
